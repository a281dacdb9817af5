#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/media/limiter.h"

class AudioClip;
class OpusReader;

/// Sound that arrives as it plays, such as a video's. Read on the mixer's thread.
class AudioFeed {
public:
    virtual ~AudioFeed() = default;
    /// Writes up to `frames` 48 kHz stereo frames, interleaved, and returns how many; fewer than asked leaves a gap of
    /// silence (the sound has not arrived yet).
    virtual int ReadStereo(float* out, int frames) = 0;
    /// No more will come; the voice ends once it has read everything.
    virtual bool ended() const = 0;
};

/// Sums the voices that are sounding into one 48 kHz stereo stream, through a soft limiter. Calls may come from any
/// thread; the mix runs on the audio device's thread, or on the main one in step with game time.
class Mixer {
public:
    /// 0 is no voice. A stale id is harmless.
    using VoiceId = uint64_t;

    struct Start {
        float volume = 1;
        /// 1 plays as recorded; 2 an octave up.
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        double from = 0;  // seconds into the clip
    };

    /// The one that the device or game time drives.
    static Mixer& Instance();

    Mixer();
    ~Mixer();

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const Start& start);
    /// Plays what the feed gives until it ends; pitch, loop and start time do not apply.
    VoiceId PlayFeed(std::shared_ptr<AudioFeed> feed, const Start& start);
    /// Ends the voice at once, with a few milliseconds of fade so that it does not click.
    void Stop(VoiceId voice);
    void StopAll();
    /// Drops every voice at once, for when nothing is listening.
    void Clear();
    void SetPaused(VoiceId voice, bool paused);
    /// Ramps the volume linearly over `seconds`.
    void SetVolume(VoiceId voice, float volume, float seconds = 0);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    void Seek(VoiceId voice, double seconds);

    /// Started and neither stopped nor at its end; paused counts.
    bool Exists(VoiceId voice) const;
    bool IsPlaying(VoiceId voice) const;
    /// Seconds into the clip; 0 once the voice has ended.
    double Time(VoiceId voice) const;
    float Volume(VoiceId voice) const;
    int voices() const;

    /// Scales the whole mix, before the limiter.
    void SetMasterVolume(float volume);
    /// Writes `frames` stereo frames, interleaved.
    void Mix(float* out, int frames);
    /// Frames mixed since the mixer was made.
    int64_t mixed() const;
    /// Frames decoded from streamed clips since the mixer was made.
    int64_t decoded() const;

private:
    struct Voice;

    static void SeekVoice(Voice& voice, double seconds);
    bool FillStream(Voice& voice);
    void MixVoice(Voice& voice, float* out, int frames);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex m_mutex;
    std::unordered_map<VoiceId, std::unique_ptr<Voice>> m_voices;
    VoiceId m_nextId = 1;
    float m_master = 1;
    int64_t m_mixed = 0, m_decoded = 0;
    SoftLimiter m_limiter;
};
