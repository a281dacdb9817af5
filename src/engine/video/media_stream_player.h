#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/content/asset.h"

class RawImage;
class Texture;

/// Plays a video with its sound from a file, an HTTP(S) address (a single file or an HLS playlist) or a clip in the
/// pack ("pack:" and its address). Reading and decoding run on threads of their own; the picture follows the sound's
/// clock, so the two stay together however the stream arrives. Closing never waits on the network.
class MediaStreamPlayer : public Component {
public:
    enum class MediaEvent { ReadyToPlay, FirstFrameReady, Started, FinishedPlaying, Error, ResolutionChanged };

    /// Raised on the main thread.
    Event<MediaEvent> Event_Media;

    MediaStreamPlayer();
    ~MediaStreamPlayer() override;
    void Bind(Fields& fields) override;

    /// Starts opening; false, with nothing opened, when the address is of no kind that it plays. The outcome comes as
    /// events: ready and the picture size, then the first frame; or an error.
    bool OpenMedia(const std::string& address, bool autoPlay);
    /// Stops at once and forgets the address.
    void CloseMedia();
    /// The protocols that a stream from the network address may open on its way, redirects and a playlist's parts
    /// included: a stream that begins on https stays on it.
    static const char* NetworkProtocols(const std::string& address);
    void Play();
    void Pause();

    /// Playing and not paused; a media still opening with automatic start counts.
    bool isPlaying() const;
    bool hasMedia() const { return m_pipeline != nullptr; }
    const std::string& address() const { return m_address; }
    /// Why the last error happened, for the log.
    const std::string& problem() const { return m_problem; }
    int videoWidth() const { return m_width; }
    int videoHeight() const { return m_height; }
    /// Seconds: the stamp of the picture on show, and where the sound has got to.
    double pictureTime() const { return m_pictureTime; }
    double soundTime() const;
    double duration() const;
    /// Pictures put on show since the player was made.
    int frameNumber() const { return m_frameNumber; }

    /// Whether an address reaches the network; only those may come from a server.
    static bool IsNetworkAddress(const std::string& address);

    /// Where the picture goes; a raw image on the same object when not set.
    Ref<RawImage> m_display;
    /// Seconds without data before a stream counts as stalled.
    float m_networkTimeout = 10;
    float m_volume = 1;

    /// The threads' shared state; known only to the player's own file.
    struct Pipeline;

private:

    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start(std::shared_ptr<Pipeline> pipeline);
    void Fail(std::string why);
    void Show(int width, int height, std::vector<uint8_t>& pixels);
    void StartSound();
    void StopSound();

    std::shared_ptr<Pipeline> m_pipeline;
    std::string m_address, m_problem;
    bool m_autoPlay = false, m_playing = false, m_ready = false, m_firstFrame = false, m_started = false;
    uint64_t m_voice = 0;
    double m_clock = 0, m_pictureTime = 0;
    int m_width = 0, m_height = 0, m_frameNumber = 0;
    Shared<Texture> m_texture;
};
