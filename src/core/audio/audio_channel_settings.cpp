#include "core/audio/audio_channel_settings.h"

#include <utility>

namespace FernWick::Audio {

AudioChannelSettings::AudioChannelSettings(AssetReference config, float delay, Callback<> complete,
                                           Callback<AudioChannel&> start)
    : playStartCallback(std::move(start)), _audioConfigAssetReference(std::move(config)), _playDelay(delay) {
    if (complete) playCompleteCallback.push_back(std::move(complete));
}

void AudioChannelSettings::UpdateUsingAudioConfig(const AudioConfig& config) {
    _volumeScale = config.volumeScale();
    _group = config.group();
    _loop = config.loop();
    _cannotOverride = config.cannotOverride();
    _audioReference = config.GetAudioReference();
    _configKey = config.configName();
}

void AudioChannelSettings::Complete() {
    if (_completed) return;
    _completed = true;
    // A callback may start a new request, or add to this one; the list is taken as it stands.
    const auto callbacks = std::exchange(playCompleteCallback, {});
    for (const auto& callback : callbacks) callback();
}

}  // namespace FernWick::Audio
