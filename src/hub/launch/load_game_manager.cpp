/*
 * Carries one activity from launch to return. LoadGame stores the record, the level and the debug
 * flag, and the later calls rely on them: Finished and Exit report the stored record, and Return
 * picks the destination by the flag. Finished also marks the activity completed before it returns.
 */
#include "hub/launch/load_game_manager.h"

#include "core/audio/audio_manager.h"
#include "core/online/analytics_helper.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"

namespace Hub {
namespace {

/// The game's name in the reports comes from its kind and, for counting and rides, its theme.
AnalyticsHelper::GameSummary Summary(const Shared<ActivityData::ActivityConfigBase>& config) {
    // Finished and Exit may be called before any launch, when the stored record is still null.
    if (!config) return {};
    // Stays empty for the other kinds, which are then reported by kind and numbers alone.
    std::string_view theme;
    if (const auto* counting = dynamic_cast<const ActivityData::ActivityConfigCounting*>(config.get())) {
        theme = EnumName(counting->Theme());
    } else if (const auto* ride = dynamic_cast<const ActivityData::ActivityConfigSideScroller*>(config.get())) {
        theme = EnumName(ride->Theme());
    }
    return AnalyticsHelper::Summarise(EnumName(config->type()), theme, config->FeaturedNumbers());
}

void StopAllSound() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll();
}

}  // namespace

void LoadGameManager::Bind(Fields& fields) { FIELDS(_dontDestroyOnLoad); }

void LoadGameManager::LoadGame(Shared<ActivityData::ActivityConfigBase> config, HubGlobals::MenuType menuType,
                               bool debug) {
    // Refused before anything is stored, so the previous record and menu stay in force.
    if (!config) {
        Log::Error("[LoadGameManager] LoadGame was given no record");
        return;
    }
    // The parameter is empty after the move, so the rest reads m_config. It must be set before the
    // scene is loaded, since the activity scene reads it through Config.
    m_config = std::move(config);
    m_config->SetViewed(true);
    m_debugging = debug;
    m_level = m_config->level();
    HubGlobals::SetCurrentMenu(menuType);
    Log::Info("[LoadGameManager] Loading {} ({})", m_config->displayName(), m_config->scene());
    HubGlobals::LoadScene(m_config->scene());
    AnalyticsHelper::LogGameStarted(Summary(m_config));
}

void LoadGameManager::Finished() {
    AnalyticsHelper::LogGameFinished(Summary(m_config), true);
    HubGlobals::ActivityCompleted();
    Return();
}

void LoadGameManager::Exit() {
    AnalyticsHelper::LogGameFinished(Summary(m_config), false);
    Return();
}

void LoadGameManager::Return() {
    StopAllSound();
    if (m_debugging) {
        // Straight back to the list, without the overlay, so that a developer can try the next one at once.
        Scenes::Load(kDebugScene);
        return;
    }
    HubGlobals::BackToMenu(true);
}

}  // namespace Hub
