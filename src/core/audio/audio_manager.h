#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_bus.h"
#include "core/audio/audio_channel.h"
#include "core/service.h"

namespace FernWick::Audio {
class AudioConfigLoader;
}

/// The game's one audio service. Callers hand it an audio configuration; it routes the request by its group (music
/// cross-fades, one voice line at a time, effects freely), lends it a pooled channel, and keeps the three sound
/// switches in stored settings.
class AudioManager : public Service<AudioManager> {
public:
    static constexpr int AUDIO_ON = 1;
    static constexpr int AUDIO_OFF = 0;
    static constexpr const char* kMusicKey = "AudioMusicOn";
    static constexpr const char* kSfxKey = "AudioSfxOn";
    static constexpr const char* kVoKey = "AudioVoOn";

    void Bind(Fields& fields) override;

    /// `completeCallback` runs once when the sound ends by itself or by a fade-out, and at once when nothing can play;
    /// not when it is stopped, nor for music that was playing already. `startCallback` receives the channel that
    /// serves it.
    void Play(const AssetReference& asset, float delay = 0, Callback<> completeCallback = {},
              Callback<AudioChannel&> startCallback = {});
    void PlaySFX(const AssetReference& asset, float delay = 0, Callback<> completeCallback = {},
                 Callback<AudioChannel&> startCallback = {}) {
        Play(asset, delay, std::move(completeCallback), std::move(startCallback));
    }
    void PlayVO(const AssetReference& asset, float delay = 0, Callback<> completeCallback = {},
                Callback<AudioChannel&> startCallback = {}) {
        Play(asset, delay, std::move(completeCallback), std::move(startCallback));
    }
    void PlayMusic(const AssetReference& asset, float delay = 0, Callback<> completeCallback = {},
                   Callback<AudioChannel&> startCallback = {}) {
        Play(asset, delay, std::move(completeCallback), std::move(startCallback));
    }

    void SetMusic(bool on);
    void SetSFX(bool on);
    void SetVO(bool on);
    void ToggleVolume(AudioGroup group, float volume);
    float MusicVolume() const { return _musicOn ? _musicVolume : 0.0f; }
    float SFXVolume() const { return _sfxOn ? _sfxVolume : 0.0f; }
    float VoVolume() const { return _voOn ? _voVolume : 0.0f; }
    float GetVolume(AudioGroup group) const;
    bool musicOn() const { return _musicOn; }
    bool sfxOn() const { return _sfxOn; }
    bool voOn() const { return _voOn; }

    /// Stops at once; no on-complete callback runs.
    void StopAll();
    void StopAll(AudioGroup group);
    void Stop(const std::string& key);
    void Stop(const char* key) { Stop(std::string(key)); }
    void Stop(const AssetReference& asset);
    /// Fades out all but the effects; each faded request completes at the end.
    void FadeOutAll(float duration);
    void FadeOutAll(AudioGroup group, float duration);

    bool IsPlayingAsset(const std::string& key) const;
    bool IsPlaying(const std::string& key) const;
    bool IsPlaying(const char* key) const { return IsPlaying(std::string(key)); }
    bool IsPlaying(const AssetReference& reference) const;
    bool IsPlaying(const std::vector<std::string>& keys) const;
    bool IsPlayingGroup(AudioGroup group) const { return IsPlaying(group); }
    bool IsPlaying(AudioGroup group) const;
    bool IsPlaying(AudioGroup group, Ref<AudioChannel>& channel) const;
    bool IsPlayingVO() const { return IsPlaying(AudioGroup::VO); }
    bool IsPlayingVO(Ref<AudioChannel>& channel) const { return IsPlaying(AudioGroup::VO, channel); }

    /// The keys of the channels that are sounding, in pool order, for tools that watch a run.
    std::vector<std::string> PlayingKeys() const;

    Ref<AudioChannel> GetAvailableChannel();
    const std::vector<Ref<AudioChannel>>& channels() const { return m_channels; }

private:
    void OnWake() override;
    void OnRegister() override;
    void OnEnable() override;
    void OnDisable() override;

    void ReadSwitches();
    void OnConfigLoaded(FernWick::Audio::AudioConfigLoader& loader);
    void OnConfigFailed(Ref<FernWick::Audio::AudioConfigLoader> loader);
    Ref<AudioChannel> Route(const std::shared_ptr<FernWick::Audio::AudioChannelSettings>& settings);
    Ref<AudioChannel> PlayPlain(const std::shared_ptr<FernWick::Audio::AudioChannelSettings>& settings);
    Ref<AudioChannel> FirstWithKey(const std::string& key) const;
    Ref<AudioChannel> FirstOfGroup(AudioGroup group) const;
    void Say(const std::string& what) const;
    void OnBusMute(AudioGroup group, bool on);

    bool _debug = false;
    Shared<AudioBus> _audioBus;
    bool _sfxOn = true;
    bool _musicOn = true;
    bool _voOn = true;
    float _musicVolume = 1;
    float _sfxVolume = 1;
    float _voVolume = 1;
    int32_t m_channelIndex = 0;
    std::vector<Ref<AudioChannel>> m_channels;
};
