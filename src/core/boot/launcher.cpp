#include "core/boot/launcher.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/world.h"

void Launcher::Bind(Fields& fields) {
    FIELDS(m_playerManager, m_analyticsHelper, m_loadGameManager, m_assetManager, m_audioManager, m_remoteConfig);
}

void Launcher::OnWake() {
    for (const Shared<Template>* source : {&m_playerManager, &m_analyticsHelper, &m_loadGameManager, &m_assetManager,
                                           &m_audioManager, &m_remoteConfig}) {
        if (!*source) continue;
        // Services keep themselves across scenes under their template's name, so one of that name there is the
        // registered instance.
        const Data* name = (*source)->data.Find("name");
        if (name && World::keptRoot().Find(name->text)) continue;
        if (source == &m_remoteConfig) Log::Info("[Launcher] Creating Remote Config");
        Instantiate(*source);
    }
}
