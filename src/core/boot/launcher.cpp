#include "core/boot/launcher.h"

#include "core/service.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace {

/// A template's service exists already when any component it holds has a live registered instance.
bool ServiceExists(const Template& source) {
    const Data* components = source.data.Find("components");
    if (!components) return false;
    for (const Data& component : components->items) {
        if (Services::HasInstance(component.key)) return true;
    }
    return false;
}

}  // namespace

void Launcher::Bind(Fields& fields) {
    FIELDS(m_playerManager, m_analyticsHelper, m_loadGameManager, m_assetManager, m_audioManager, m_remoteConfig);
}

void Launcher::OnWake() {
    CreateServices(
        {m_playerManager, m_analyticsHelper, m_loadGameManager, m_assetManager, m_audioManager, m_remoteConfig});
}

void Launcher::CreateServices(const std::vector<Shared<Template>>& templates) {
    for (size_t slot = 0; slot < templates.size(); ++slot) {
        const Shared<Template>& source = templates[slot];
        if (!source || ServiceExists(*source)) continue;
        if (slot == kRemoteConfigSlot) Log::Info("[Launcher] Creating Remote Config");
        // Each service registers as it wakes inside the call, before the next is made.
        Instantiate(source);
    }
}
