#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/scene/per_run.h"

/// How a sound is routed, and which volume it takes. `NONE` is the group of a channel with no request.
enum class AudioGroup { MUSIC, SFX, VO, NONE };

namespace FernWick {

/// One entry of a configuration: its key names the voice line in "AudioTable", and a playing channel by.
struct AudioConfigAudioReference {
    std::string key;
    /// The clip, for every group but voice-over.
    AssetReference assetReference;

    void Bind(Fields& fields);
};

}  // namespace FernWick

namespace FernWick::Audio {

/// Any authored audio configuration.
class AbstractAudioConfig : public DataAsset {};

/// An authored sound: which clip plays for a request, in which group, how loud, and whether it loops.
class AudioConfig : public AbstractAudioConfig {
public:
    void Bind(Fields& fields) override;
    /// A voice-over entry must name a line that every language says; the others, a clip.
    void Validate(std::vector<std::string>& problems) const override;
    /// Read anew for every request, and small.
    bool KeptForScene() const override { return true; }

    /// The entry for one request: the only one, a random one, or the next in turn; none when there are none.
    std::optional<AudioConfigAudioReference> GetAudioReference() const;
    AssetReference GetAssetReference() const;
    std::string GetAssetKey() const;

    float volumeScale() const { return _volumeScale; }
    AudioGroup group() const { return _group; }
    bool loop() const { return _loop; }
    bool cannotOverride() const { return _cannotOverride; }
    /// The configuration's identity: it keys the play counter.
    std::string configName() const { return name(); }

    std::vector<AudioConfigAudioReference> _audioReferences;
    float _volumeScale = 1;
    AudioGroup _group = AudioGroup::MUSIC;
    bool _loop = false;
    bool _cannotOverride = false;
    bool random = false;

private:
    static inline PerRun<std::mt19937> s_random;
};

/// How many requests of each configuration name have started playing, this run.
namespace AudioPlayCounter {
int GetCount(const std::string& key);
void IncreaseCount(const std::string& key);
}  // namespace AudioPlayCounter

/// Voice-over clips come from the selected locale's table, by the entry's key.
namespace AudioLocalizationHelper {
inline constexpr const char* AUDIO_ASSET_TABLE_NAME = "AudioTable";
std::string GetAudioAssetAddress(const std::string& key);
/// Starts loading the asset stored under `key` in the selected locale's table.
template <class T>
Handle<T> GetAudioAssetReference(const std::string& key) {
    return Content::Load<T>(GetAudioAssetAddress(key));
}
}  // namespace AudioLocalizationHelper

}  // namespace FernWick::Audio
