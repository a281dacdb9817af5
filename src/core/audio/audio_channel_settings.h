/*
 * Carries one play request from the caller through configuration loading to the channel that plays
 * it. At first it holds only the configuration's reference, the delay and the callbacks;
 * UpdateUsingAudioConfig fills in the rest, so until then the getters for group, volume scale and
 * loop return plain defaults. The callbacks live here too, so a request can be completed without
 * ever reaching a channel.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/audio/audio_config.h"
#include "engine/scene/event.h"

class AudioChannel;

namespace FernWick::Audio {

/// One play request: what the caller asked, and what its configuration decided once loaded.
class AudioChannelSettings {
public:
    AudioChannelSettings(AssetReference config, float delay, Callback<> complete, Callback<AudioChannel&> start);

    /// Copies the configuration's choices and picks the entry.
    void UpdateUsingAudioConfig(const AudioConfig& config);
    bool HasValidKey() const { return _audioReference && !_audioReference->key.empty(); }
    // Adds to the caller's own delay: 0.2 seconds increased by 0.5 waits 0.7.
    void IncreaseDelay(float seconds) { _playDelay += seconds; }
    /// Runs the on-complete callback and all chained onto it, once.
    void Complete();
    // Must be called before Complete; a callback added afterwards is stored but not run.
    void AddCallback(Callback<> callback) { playCompleteCallback.push_back(std::move(callback)); }

    const AssetReference& audioConfigAssetReference() const { return _audioConfigAssetReference; }
    const std::optional<AudioConfigAudioReference>& audioReference() const { return _audioReference; }
    AssetReference assetReference() const {
        return _audioReference ? _audioReference->assetReference : AssetReference();
    }
    float volumeScale() const { return _volumeScale; }
    float playDelay() const { return _playDelay; }
    bool loop() const { return _loop; }
    bool cannotOverride() const { return _cannotOverride; }
    AudioGroup group() const { return _group; }
    std::string audioKey() const { return _audioReference ? _audioReference->key : ""; }
    const std::string& configKey() const { return _configKey; }

    std::vector<Callback<>> playCompleteCallback;
    Callback<AudioChannel&> playStartCallback;

private:
    AssetReference _audioConfigAssetReference;
    // Stays empty when the configuration lists no entries, which the manager checks before
    // routing.
    std::optional<AudioConfigAudioReference> _audioReference;
    std::string _configKey;
    float _volumeScale = 1;
    float _playDelay = 0;
    bool _loop = false;
    bool _cannotOverride = false;
    AudioGroup _group = AudioGroup::MUSIC;
    bool _completed = false;
};

}  // namespace FernWick::Audio
