#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/maths.h"

class Texture;

/// Plays a short video clip from the pack on game time, decoding it off the main thread, onto a raw image of its
/// object when it has one. A clip that is missing or cannot be decoded counts as played to its end.
class VideoClipPlayer : public Component {
public:
    /// Raised once each time a clip reaches its end, or fails.
    Event<VideoClipPlayer&> Event_Finished;

    VideoClipPlayer();
    ~VideoClipPlayer() override;
    void Bind(Fields& fields) override;

    void Play();
    void Stop();
    /// Holds the clip on the picture it shows; `Resume` goes on from there.
    void Pause();
    void Resume();
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_playing && m_paused; }
    /// Seconds into the clip.
    float time() const { return m_time; }

    /// The frame to show now, as RGBA rows from the bottom up, as textures keep them; empty before the first.
    const std::vector<uint8_t>& framePixels() const;
    int frameWidth() const { return m_width; }
    int frameHeight() const { return m_height; }
    /// Counts the frames shown so far, so that a picture knows when to upload again.
    int frameNumber() const { return m_frameNumber; }
    /// The size a frame of a `clip` of that size is made at for a picture covering `shown` window pixels: the clip's
    /// shape, no larger than the picture needs nor than the clip is; the clip's own for a picture of no known size.
    static Vec2i FrameSize(Vec2i clip, Vec2i shown);

    AssetReference m_clip;
    bool m_playOnAwake = false;

private:
    struct Decoder;

    void OnEnable() override;
    void OnUpdate() override;
    void Finish();
    /// Puts the frame on the texture, and that on a raw image of the same object when there is one.
    void Show(std::vector<uint8_t> pixels);
    /// The window pixels the raw image of this object covers, across and up; 0 without one.
    Vec2i ShownPixels() const;

    std::unique_ptr<Decoder> m_decoder;
    Shared<Texture> m_texture;
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0;
    float m_shownAt = 0;
    int m_width = 0, m_height = 0, m_frameNumber = 0;
};

/// The bytes of a clip as the pack holds them.
class VideoAsset : public Asset {
public:
    std::string bytes;
};

/// Makes the kind "video" known to content.
void RegisterVideoKinds();
