/*
 * Plays one sound at a time on a channel that is used again afterwards. `Play` resets the state
 * and starts the load, `OnClipLoaded` sets up the source and starts it at once or after the delay,
 * and `Complete` ends the sound and frees the channel through `Release`. The end is noticed by
 * both `EndWatch` and `OnUpdate`, and the completion flag lets only the first of them act. Fades
 * run beside this as a routine, and a finished fade-out also completes the sound.
 */
#include "core/audio/audio_channel.h"

#include "core/audio/audio_loaders.h"
#include "core/audio/audio_manager.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/scene/time.h"

using namespace FernWick::Audio;

void AudioChannel::Say(const std::string& what) const {
    if (debug) Log::Info("[AudioChanel] {}", what);
}

void AudioChannel::Rename(const char* state) {
    gameObject().name = fmt::format("Audio Channel | {} | {}", _settings ? _settings->configKey() : "", state);
}

void AudioChannel::Play(std::shared_ptr<AudioChannelSettings> settings) {
    // A fade left from the sound before would go on changing the volume of the new one.
    m_fade.Stop();
    m_fade = {};
    if (_loader) {
        // Unsubscribing first keeps the release of the old clip from reporting into the new sound.
        _loader->Event_LoadComplete.RemoveAll(this);
        _loader->Release();
    }
    _audioClip = nullptr;
    _isChannelAvailable = _isComplete = _isPlaying = _fadingOut = _fadingIn = _released = false;
    _fadeInWhenLoaded = false;
    _didStart = false;
    _settings = std::move(settings);
    _debugKey = _settings->audioKey();
    Rename("Loading");
    Say(_debugKey + " Play");
    if (!_audioSource) _audioSource = gameObject().GetOrAdd<AudioSource>();
    Say(_debugKey + " Do Loading");
    if (!_loader) _loader = gameObject().GetOrAdd<AudioChannelClipLoader>();
    // Subscribed before `Load`, so that a load which finishes within the call is heard too.
    _loader->Event_LoadComplete.Add(this, &AudioChannel::OnClipLoaded);
    _loader->Load(*_settings);
}

void AudioChannel::OnClipLoaded(AudioChannelClipLoader& loader) {
    loader.Event_LoadComplete.RemoveAll(this);
    if (!_settings || _isComplete) return;
    if (!loader.hasLoaded()) {
        Log::Warning("[AudioChanel] {} [ERROR] Audio Clip has not loaded", _debugKey);
        // A clip that fails to load still calls back, so whatever waits for this sound can carry
        // on.
        return Complete(true);
    }
    _audioClip = loader.audioClip();
    _baseVolume = audioManager ? audioManager->GetVolume(_settings->group()) : 1.0f;
    _audioSource->SetClip(_audioClip);
    _audioSource->SetLoop(_settings->loop());
    _audioSource->SetVolume(fullVolume());
    eventLoaded();
    if (_settings->playDelay() > 0) {
        m_delayedPlay = Start(DelayedPlay(_settings->playDelay()));
    } else {
        StartPlay();
    }
}

// The group's volume times the sound's own scale: 0.5 and 0.8 give 0.4. The group's part is read
// when the clip has loaded.
float AudioChannel::fullVolume() const { return _baseVolume * (_settings ? _settings->volumeScale() : 1.0f); }

void AudioChannel::StartPlay() {
    if (!_audioSource->clip()) return Complete(true);
    _isPlaying = true;
    BeginPlay();
    eventPlaying();
}

Routine AudioChannel::DelayedPlay(float seconds) {
    if (!_audioSource->clip()) {
        Complete(true);
        co_return;
    }
    // Already set during the delay. `OnUpdate` does not take the wait for the end, because
    // `_didStart` needs a source time above 0.
    _isPlaying = true;
    co_await Seconds(seconds);
    BeginPlay();
}

void AudioChannel::BeginPlay() {
    if (_fadeInWhenLoaded) FadeIn(_fadeInDuration);
    _audioSource->Play();
    // A sound that fades in must begin silent, whatever volume was set before.
    if (_fadingIn) _audioSource->SetVolume(0);
    Rename("Playing");
    AudioPlayCounter::IncreaseCount(_settings->configKey());
    m_endWatch = Start(EndWatch());
}

Routine AudioChannel::EndWatch() {
    // Gives the source a frame to get going before its silence is taken for the end.
    co_await NextFrame();
    co_await Until([source = _audioSource] { return !source || !source->isPlaying(); });
    Complete(true);
}

void AudioChannel::OnUpdate() {
    if (!_isPlaying || !_audioSource || !_audioClip) return;
    if (_audioSource->time() > 0) _didStart = true;
    if (isDone()) Complete(true);
}

// The source's time is 0 both before the start and after the end, and `_didStart` tells them
// apart: 0, 0.02, 1.5, 0 is done only at the last 0. A looping sound is never done this way.
bool AudioChannel::isDone() const {
    return _audioSource && !_audioSource->loop() && _didStart && _audioSource->time() <= 0;
}

double AudioChannel::length() const { return _audioClip ? _audioClip->length() : 0.0; }

double AudioChannel::time() const { return _audioSource ? _audioSource->time() : 0.0; }

bool AudioChannel::isPlaying() const { return _audioSource && _audioSource->isPlaying(); }

void AudioChannel::SetVolume(float volume) {
    if (_audioSource) _audioSource->SetVolume(volume);
}

void AudioChannel::Stop() { Complete(false); }

void AudioChannel::FadeOut(float duration) {
    if (_fadingOut || !_settings) return;
    if (_fadingIn) {
        m_fade.Stop();
        _fadingIn = false;
    }
    _fadingOut = true;
    m_fade.Stop();
    // Starts from the present volume, so a fade-in broken off at 0.3 falls from 0.3. Unlike
    // `Stop`, a finished fade-out runs the settings' callback.
    m_fade = Start(Ramp(_audioSource ? _audioSource->volume() : 0.0f, 0, duration, true));
}

void AudioChannel::FadeIn(float duration) {
    if (_fadingIn || !_settings) return;
    // Before the clip is there the wish is only noted; `BeginPlay` carries it out.
    if (!_audioClip) {
        _fadeInWhenLoaded = true;
        _fadeInDuration = duration;
        return;
    }
    float from = 0;
    if (_fadingOut) {
        m_fade.Stop();
        _fadingOut = false;
        from = _audioSource->volume();
    }
    _fadingIn = true;
    _fadeInWhenLoaded = false;
    _audioSource->SetVolume(0);
    m_fade.Stop();
    m_fade = Start(Ramp(from, fullVolume(), duration, false));
}

// Moves the volume in a straight line over game time. From 0 to 0.8 in 2 seconds, with frames of
// 0.5, it sets 0.2, 0.4, 0.6 and 0.8, and the next pass finishes. A duration of 0 sets the target
// on the first pass.
Routine AudioChannel::Ramp(float from, float to, float duration, bool fadeOut) {
    if (!_isPlaying) co_await EndOfFrame();
    for (float t = 0;; co_await NextFrame()) {
        if (t >= duration) {
            SetVolume(to);
            if (fadeOut) {
                _fadingOut = false;
                Complete(true);
            } else {
                _fadingIn = false;
            }
            co_return;
        }
        t += Time::delta();
        SetVolume(from + Clamp01(duration > 0 ? t / duration : 1) * (to - from));
    }
}

void AudioChannel::AddCallback(Callback<> callback) {
    // Without a current sound the callback is dropped.
    if (_settings) _settings->AddCallback(std::move(callback));
}

void AudioChannel::Complete(bool invokeCallback) {
    // The first call wins. The flag is set before any callback runs, so a callback that calls
    // `Stop` changes nothing.
    if (_isComplete || !_settings) return;
    _isComplete = true;
    _isPlaying = false;
    m_endWatch.Stop();
    Rename("Complete");
    // The copy keeps the settings alive while their own callback runs.
    const auto settings = _settings;
    if (invokeCallback) settings->Complete();
    // Raised even when the sound was stopped and the settings' callback is skipped. It must come
    // before `Release`, which clears the listeners.
    eventComplete();
    StopRoutines();
    Release();
}

void AudioChannel::Release() {
    if (_released) return;
    Say(_debugKey + " Releasing");
    if (_audioSource) _audioSource->SetClip(nullptr);
    _settings = nullptr;
    _audioClip = nullptr;
    _didStart = false;
    // Listeners belong to one sound; the next user of the channel must not inherit them.
    eventLoaded.Clear();
    eventPlaying.Clear();
    eventComplete.Clear();
    if (_loader) {
        _loader->Event_LoadComplete.RemoveAll(this);
        _loader->Release();
    }
    gameObject().name = "Audio Channel";
    _released = true;
    _isChannelAvailable = true;
    _fadingIn = _fadingOut = false;
}

void AudioChannel::OnDestroy() {
    // Marked complete first, so that no later `Complete` calls back; destroying the channel only
    // releases what it holds.
    _isComplete = true;
    Release();
}
