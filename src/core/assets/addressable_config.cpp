/*
 * Finds the one settings record for the run and answers the static bucket, badge and build
 * questions from it. The getters go through `Instance`, which remembers its find in `found`;
 * `loaded` also keeps hold of a record that came from content, and `made` gathers records as they
 * are constructed, as a last resort. `Forget` clears the first two, so the next getter searches
 * again.
 */
#include "core/assets/addressable_config.h"

#include <vector>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"

namespace {

/// Where this game authors the record: content/core/settings.assets.yaml.
const std::string kSettingsFolder = "core/";

PerRun<Shared<AddressableConfig>> loaded;
PerRun<Ref<AddressableConfig>> found;
/// Every record made in this run, for the last way of finding one.
PerRun<std::vector<Ref<AddressableConfig>>> made;

// An absent address gives null before a load is tried, so `Instance` can go on to the next
// address.
Shared<AddressableConfig> LoadByAddress(const std::string& address) {
    if (!Content::Mounted() || !Content::Exists(address)) return nullptr;
    return Content::LoadNow<AddressableConfig>(address);
}

}  // namespace

AddressableConfig::AddressableConfig() { made->push_back(Ref<AddressableConfig>(this)); }

void AddressableConfig::Bind(Fields& fields) { FIELDS(m_UpdatedAtBuild, m_CCDBucket, m_CCDBadge); }

AddressableConfig* AddressableConfig::Instance() {
    if (AddressableConfig* config = found->get()) return config;
    Log::Info("[AddressableConfig] Getting Instance");
    // The assignment is itself the test: a failed try leaves `loaded` null and control falls to
    // the next way.
    if ((*loaded = LoadByAddress(fileName))) {
        Log::Info("[AddressableConfig] Return Instance 1");
    } else if ((*loaded = LoadByAddress(kSettingsFolder + fileName))) {
        Log::Info("[AddressableConfig] Return Instance 2");
    } else {
        // The first record of `made` that still exists wins. With none, `found` stays empty and
        // the next call searches afresh.
        for (const Ref<AddressableConfig>& each : *made) {
            if (!each) continue;
            *found = each;
            Log::Info("[AddressableConfig] Return Instance 3");
            break;
        }
        Log::Info("[AddressableConfig] Return Instance 4");
        return found->get();
    }
    *found = Ref<AddressableConfig>(loaded->get());
    return found->get();
}

std::string AddressableConfig::CCDBucket() {
    const AddressableConfig* config = Instance();
    // A record with an empty bucket counts as missing, so the warning and the default cover both
    // cases.
    if (!config || config->m_CCDBucket.empty()) {
        Log::Warning(">>>>> [AddressableConfig] Error Getting BUCKET. Instance is Null");
        return Default_CCDBucket;
    }
    Log::Info(">>>>> [AddressableConfig] Getting BUCKET. BUCKET={}", config->m_CCDBucket);
    return config->m_CCDBucket;
}

std::string AddressableConfig::CCDBadge() {
    const AddressableConfig* config = Instance();
    if (!config || config->m_CCDBadge.empty()) {
        Log::Warning(">>>>> [AddressableConfig] Error Getting BADGE. Instance is Null");
        return Default_CCDBadge;
    }
    Log::Info(">>>>> [AddressableConfig] Getting BADGE. Bage={}", config->m_CCDBadge);
    return config->m_CCDBadge;
}

bool AddressableConfig::UpdatedAtBuild() {
    const AddressableConfig* config = Instance();
    return config && config->m_UpdatedAtBuild;
}

void AddressableConfig::Init(const std::string& bucket, const std::string& badge) {
    m_CCDBucket = bucket;
    m_CCDBadge = badge;
    m_UpdatedAtBuild = true;
    // The getters go through `Instance`, so this shows the settings in force beside those passed
    // in; they differ when another record was found first.
    Log::Info(">>>>> [AddressableConfig] Init - CCDBucket: {} ({}) | CCDBadge: {} ({})", CCDBucket(), bucket,
              CCDBadge(), badge);
}

void AddressableConfig::Forget() {
    *loaded = nullptr;
    *found = {};
}
