#pragma once

#include <memory>
#include <string>

#include "core/audio/audio_channel_settings.h"
#include "engine/scene/component.h"

class AudioClip;
class AudioManager;
class AudioSource;

namespace FernWick::Audio {
class AudioChannelClipLoader;
}

/// One pooled playback slot of the audio manager: it loads a request's clip, waits out its delay, plays it, fades it
/// on demand, and completes it once, calling back unless it was stopped.
class AudioChannel : public Component {
public:
    Event<> eventLoaded, eventPlaying, eventComplete;
    bool debug = false;
    Ref<AudioManager> audioManager;

    /// Only the manager calls it, on an available channel.
    void Play(std::shared_ptr<FernWick::Audio::AudioChannelSettings> settings);
    /// Completes the request at once, without its on-complete callback.
    void Stop();
    /// Ramps to silence, then completes the request with its callback.
    void FadeOut(float duration);
    /// Ramps up to the request's volume; asked before the clip has loaded, it waits for the start.
    void FadeIn(float duration);
    /// Runs after the request's own on-complete callback, in the order added.
    void AddCallback(Callback<> callback);
    void SetVolume(float volume);

    double length() const;
    std::string key() const { return _settings ? _settings->audioKey() : ""; }
    double time() const;
    bool isPlaying() const;
    bool isFading() const { return _fadingIn || _fadingOut; }
    Ref<AudioSource> audioSource() const { return _audioSource; }
    AudioGroup group() const { return _settings ? _settings->group() : AudioGroup::NONE; }
    bool isAvailable() const { return _isChannelAvailable; }
    bool isDone() const;
    bool cannotOverride() const { return _settings && _settings->cannotOverride(); }
    const std::shared_ptr<FernWick::Audio::AudioChannelSettings>& settings() const { return _settings; }
    /// Volume at full: the group's volume times the request's scale.
    float fullVolume() const;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void OnClipLoaded(FernWick::Audio::AudioChannelClipLoader& loader);
    void StartPlay();
    Routine DelayedPlay(float seconds);
    void BeginPlay();
    Routine EndWatch();
    Routine Ramp(float from, float to, float duration, bool fadeOut);
    void Complete(bool invokeCallback);
    void Release();
    void Rename(const char* state);
    void Say(const std::string& what) const;

    std::string _debugKey;
    Ref<FernWick::Audio::AudioChannelClipLoader> _loader;
    Ref<AudioSource> _audioSource;
    Shared<AudioClip> _audioClip;
    float _baseVolume = 1;
    bool _didStart = false;
    bool _isChannelAvailable = true;
    bool _isComplete = false;
    bool _isPlaying = false;
    bool _fadingOut = false;
    bool _fadingIn = false;
    bool _released = false;
    bool _fadeInWhenLoaded = false;
    float _fadeInDuration = 0.5f;
    std::shared_ptr<FernWick::Audio::AudioChannelSettings> _settings;
    RoutineHandle m_fade, m_endWatch, m_delayedPlay;
};
