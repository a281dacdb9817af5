#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"
#include "engine/video/media_stream_player.h"

class AspectRatioFitter;
class CanvasGroup;
class HttpClient;
class RawImage;

namespace Hub {

/// The older in-scene player that streams video files from a content-delivery address. After a stream fails it
/// switches the rest of the run to MP4 files at a second address. No scene of the game opens it.
class VideoPlayerManager : public Component {
public:
    /// The close button.
    Event<> Event_VideoExit;
    /// A video that played to its end.
    Event<> Event_VideoFinished;

    /// The MP4 fallback, for the rest of the run.
    static inline PerRun<bool> IsMp4Only{false};

    VideoPlayerManager();
    ~VideoPlayerManager() override;
    void Bind(Fields& fields) override;

    void OpenVideo(const std::string& url);
    void CloseVideo();
    void UE_CloseVideo();
    void UE_TogglePause();

    /// The MP4 file's name for a stream's: the six characters from the seventh go, and the last four become "mp4".
    /// Empty for a name too short for the rule.
    static std::string Mp4Name(const std::string& name);

    const std::string& currentVideo() const { return currentVideoURL; }
    Ref<MediaStreamPlayer> streamPlayer() const { return mediaPlayer; }

    std::string CDN_URL;
    std::string CDN_URL_MP4;
    std::string TEST_URL = "https://example.com/test/stream.m3u8";
    bool useTestUrlInEditor = true;

private:
    using Opened = std::function<void(bool)>;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ResetPlayer();
    Routine PlayVideo(std::string name);
    void OpenFile(const std::string& name, Opened done);
    void OpenMp4(const std::string& name, Opened done);
    void OpenAddress(const std::string& address, Opened done);
    void Stop();
    void ShowPanel(bool show);
    void MediaEvent(MediaStreamPlayer::MediaEvent event);

    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> videoHolder;
    Ref<MediaStreamPlayer> mediaPlayer;
    Ref<RawImage> videoDisplayUGui;
    Ref<GameObject> loadingIcon, pauseIcon;
    Ref<AspectRatioFitter> aspectRatioFitter;

    RoutineHandle m_play;
    std::string currentVideoURL;
    std::unique_ptr<HttpClient> m_http;
    /// Counts the opens, so that the answer of a check that was overtaken is dropped.
    int m_open = 0;
    bool m_openingMp4 = false;
};

}  // namespace Hub
