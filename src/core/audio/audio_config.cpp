#include "core/audio/audio_config.h"

#include "core/locale/localization.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"

void AudioConfigAudioReference::Bind(Fields& fields) { FIELDS(key, assetReference); }

void AudioConfig::Bind(Fields& fields) {
    FIELDS(_audioReferences, _volumeScale, _group, _loop, _cannotOverride, random);
    // An old list of clips that nothing reads; authored files may still carry it.
    if (const Data* legacy = fields.Take("_audioClips")) (void)legacy;
}

std::optional<AudioConfigAudioReference> AudioConfig::GetAudioReference() const {
    const int n = int(_audioReferences.size());
    if (n == 1) return _audioReferences.front();
    if (n == 0) {
        Log::Error("[AudioConfig] No Audio References: {}", configName());
        return std::nullopt;
    }
    const int index =
        random ? std::uniform_int_distribution<int>(0, n - 1)(*s_random) : AudioPlayCounter::GetCount(configName()) % n;
    return _audioReferences[size_t(index)];
}

AssetReference AudioConfig::GetAssetReference() const {
    const auto entry = GetAudioReference();
    return entry ? entry->assetReference : AssetReference();
}

std::string AudioConfig::GetAssetKey() const {
    const auto entry = GetAudioReference();
    return entry ? entry->key : "";
}

namespace AudioPlayCounter {
namespace {
PerRun<std::map<std::string, int>> s_counts;
}

int GetCount(const std::string& key) {
    const auto found = s_counts->find(key);
    return found == s_counts->end() ? 0 : found->second;
}

void IncreaseCount(const std::string& key) { ++(*s_counts)[key]; }

}  // namespace AudioPlayCounter

std::string AudioLocalizationHelper::GetAudioAssetAddress(const std::string& key) {
    return Localization::AudioAddress(key);
}
