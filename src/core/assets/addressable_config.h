#pragma once

#include <string>

#include "engine/content/asset.h"

/// The two content-delivery settings, bucket and badge, from which remote content paths are built; the build step
/// writes them, and a missing one falls back to its default.
class AddressableConfig : public DataAsset {
public:
    static inline const std::string fileName = "AddressableConfig";
    static inline const std::string Default_CCDBucket = "0000000000000-bucket-not-set-0000000000000";
    static inline const std::string Default_CCDBadge = "live";

    AddressableConfig();
    void Bind(Fields& fields) override;

    /// The settings record: by its name, then under the game's own settings folder, then any made in this run; none
    /// when there is none.
    static AddressableConfig* Instance();
    static std::string CCDBucket();
    static std::string CCDBadge();
    static bool UpdatedAtBuild();

    /// For the build step.
    void Init(const std::string& bucket, const std::string& badge);

    /// Forgets the record found, so that the next `Instance` looks again.
    static void Forget();

private:
    bool m_UpdatedAtBuild = false;
    std::string m_CCDBucket;
    std::string m_CCDBadge;
};

/// The content-delivery settings as the content loading asks for them.
namespace AppConfig {

inline std::string CCDBucket() { return AddressableConfig::CCDBucket(); }
inline std::string CCDBadge() { return AddressableConfig::CCDBadge(); }

}  // namespace AppConfig
