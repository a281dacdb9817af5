#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class HttpClient;
class MediaStreamPlayer;

namespace Hub {

/// The client of the video-hosting service: it asks the service for a video's files with the bearer token, picks the
/// rendition nearest the chosen height and opens it in the streaming player. With no service set up, an identifier
/// plays the game's own clip from the media library.
class VimeoPlayer : public Component {
public:
    /// A video that could not be found or opened; the reason is for the log. Raised on the main thread.
    Event<std::string> Event_LoadFailed;

    VimeoPlayer();
    ~VimeoPlayer() override;
    void Bind(Fields& fields) override;

    /// The service's token; never logged, and sent to the service's own address only.
    void Init(std::string token);
    /// Pictures this high, in pixels, are preferred (360 by default).
    void SetResolution(int height) { m_resolution = height; }
    int resolution() const { return m_resolution; }
    /// Starts finding and opening the video; the outcome comes from the streaming player's events or
    /// `Event_LoadFailed`.
    void LoadVideo(const std::string& id, bool autoPlay);
    /// Forgets a request still waiting for the service; it never waits for it.
    void Cancel();
    /// Whether a request to the service is waiting.
    bool loading() const { return m_waiting; }
    /// Whether `Play` starts a video at once when it has loaded.
    bool autoPlay = true;
    void Play(const std::string& id) { LoadVideo(id, autoPlay); }

    /// The link to play from the service's answer about one video, or empty with `why` set. Only http(s) links are
    /// taken; an MP4 file nearest `height` comes before an HLS playlist.
    static std::string ChooseFile(const std::string& answer, int height, std::string& why);
    /// Identifiers are letters and digits only, so that one can never reach another part of the service.
    static bool IsIdentifier(const std::string& id);

    Ref<MediaStreamPlayer> m_mediaPlayer;
    /// The game's own clips by identifier.
    AssetReference m_library = "hub/media/library";

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Fail(const std::string& why);
    void Open(const std::string& address, bool autoPlay);

    std::string m_token;
    int m_resolution = 360;
    std::unique_ptr<HttpClient> m_http;
    int m_request = 0;
    bool m_waiting = false;
};

}  // namespace Hub

namespace Hub {

/// A trial of the hosting client: when it starts it gives the client on its object the service's token from the
/// settings (never one written into the scene).
class TestVideo : public Component {
private:
    void OnStart() override;
};

/// A trial of the hosting client: a second after it starts it plays its video on the client on its object, then
/// turns the client's automatic play off.
class VimeoTest : public Component {
public:
    void Bind(Fields& fields) override;
    std::string m_video;

private:
    void OnStart() override;
    void PlayNow();
};

}  // namespace Hub
