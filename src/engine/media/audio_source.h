#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class AudioClip;

/// Plays one clip at a time into the mixer: volume, pitch, loop, pause, a position to read and a fade to run.
class AudioSource : public Component {
public:
    void Bind(Fields& fields) override;

    const Shared<AudioClip>& clip() const { return m_clip; }
    /// Stops what was playing.
    void SetClip(Shared<AudioClip> clip);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Sounding, not paused, and not yet at the end.
    bool isPlaying() const;
    bool isPaused() const;

    /// Seconds into the clip; 0 when stopped or at the end.
    double time() const;
    void SetTime(double seconds);
    /// Seconds; 0 without a clip.
    double length() const;

    float volume() const { return m_volume; }
    void SetVolume(float volume);
    /// Ramps to `volume` over `seconds` inside the mixer, sample by sample.
    void Fade(float volume, float seconds);
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Shared<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnEnable = false;

    uint64_t m_voice = 0;
    bool m_paused = false;
};
