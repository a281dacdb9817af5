/*
 * Chooses which entry of an authored sound serves a request, and checks those entries when the
 * asset is validated. Taking turns relies on AudioPlayCounter, which counts by configuration name;
 * choosing an entry reads the count but does not advance it.
 */
#include "core/audio/audio_config.h"

#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"

void FernWick::AudioConfigAudioReference::Bind(Fields& fields) { FIELDS(key, assetReference); }

namespace FernWick::Audio {

void AudioConfig::Bind(Fields& fields) {
    FIELDS(_audioReferences, _volumeScale, _group, _loop, _cannotOverride, random);
    // An old list of clips that nothing reads; authored files may still carry it.
    if (const Data* legacy = fields.Take("_audioClips")) (void)legacy;
}

void AudioConfig::Validate(std::vector<std::string>& problems) const {
    for (const auto& entry : _audioReferences) {
        if (_group == AudioGroup::VO) {
            // Every language has every line, or the bake has refused already; English stands for them all.
            if (!Content::Exists("voice/en/" + entry.key)) {
                problems.push_back(fmt::format("there is no voice line '{}'", entry.key));
            }
        } else if (!entry.assetReference) {
            problems.push_back(fmt::format("the entry '{}' names no clip", entry.key));
        }
    }
}

// Each call chooses afresh, so in random mode two calls may return different entries. Take the key
// and the clip reference from one returned entry when they must match.
std::optional<AudioConfigAudioReference> AudioConfig::GetAudioReference() const {
    const int n = int(_audioReferences.size());
    if (n == 1) return _audioReferences.front();
    // Has to come before the choice below, where a count of zero would divide by zero or give the
    // distribution an empty range.
    if (n == 0) {
        Log::Error("[AudioConfig] No Audio References: {}", configName());
        return std::nullopt;
    }
    // Both bounds of the distribution are inclusive, hence n - 1. In turn, three entries and a
    // count of 4 give index 1.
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
    // Uses find rather than the index operator, so asking about an unknown name adds nothing.
    const auto found = s_counts->find(key);
    return found == s_counts->end() ? 0 : found->second;
}

void IncreaseCount(const std::string& key) { ++(*s_counts)[key]; }

}  // namespace AudioPlayCounter

std::string AudioLocalizationHelper::GetAudioAssetAddress(const std::string& key) {
    return Localization::AudioAddress(key);
}

}  // namespace FernWick::Audio
