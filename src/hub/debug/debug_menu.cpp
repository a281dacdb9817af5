/*
 * Builds a list of activity records for one kind and launches games from it. A DebugMenuButton
 * gathers its kind's records and hands them to DebugMenu, which clears its container and fills it
 * with level headers and launch buttons made from templates. Each launch button keeps the record
 * given to it in Setup, and a click passes that record to LoadGameManager once its kind, its scene
 * and the launcher have been checked.
 */
#include "hub/debug/debug_menu.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/activity_data/activity_catalogue.h"
#include "hub/launch/load_game_manager.h"

namespace TCDebugging {

void DebugMenu::Bind(Fields& fields) {
    FIELDS(m_containerTransform, m_buttonPrefab, m_breakPrefab, m_noActivitiesPrefab);
}

void DebugMenu::OnWake() { Content::UnloadUnused(); }
void DebugMenu::OnStart() { Content::UnloadUnused(); }

// The old entries are removed first because CreateButtons only appends to the container.
void DebugMenu::ChangeActivity(ActivityType type, const Configs& configs) {
    RemoveChildren();
    CreateButtons(type, configs);
}

void DebugMenu::RemoveChildren() {
    if (!m_containerTransform) return;
    for (const auto& child : m_containerTransform->children()) Destroy(child);
}

void DebugMenu::CreateButtons(ActivityType type, const Configs& configs) {
    // An empty list gets the notice template instead of being left blank.
    if (configs.empty()) {
        CreateNoActivities();
        return;
    }
    // This starts at 0, which can be a real level, so the i == 0 test below is what gives a first
    // record of level 0 its header. Records of levels 1, 1, 2, 1 get headers before the first,
    // third and fourth.
    int level = 0;
    for (size_t i = 0; i < configs.size(); ++i) {
        if (!configs[i]) continue;
        // Records keep their authored order, so a level that comes back gets a header again.
        if (i == 0 || configs[i]->level() != level) {
            level = configs[i]->level();
            CreateBreak(type, level);
        }
        CreateButton(type, configs[i]);
    }
}

// Every object on the list is made here. The result is null when the container is missing, which
// is logged, or when the template is missing, which is not, so callers test it before use.
Ref<GameObject> DebugMenu::Add(const Shared<Template>& source) {
    if (!m_containerTransform) {
        Log::Error("[DebugMenu] No container for the list");
        return nullptr;
    }
    if (!source) return nullptr;
    return Instantiate(source, *m_containerTransform);
}

void DebugMenu::CreateNoActivities() { Add(m_noActivitiesPrefab); }

void DebugMenu::CreateBreak(ActivityType type, int level) {
    const auto header = Add(m_breakPrefab);
    if (!header) return;
    if (const auto text = header->GetInChildren<Text>(true))
        text->text = fmt::format("{} Level: {}", EnumName(type), level);
}

void DebugMenu::CreateButton(ActivityType type, const Shared<ActivityConfigBase>& config) {
    const auto button = Add(m_buttonPrefab);
    if (!button) return;
    // The template must carry a DebugActivityButton on its root object; without one the copy
    // appears but is tied to no record.
    if (const auto launch = button->Get<DebugActivityButton>()) {
        launch->Setup(fmt::format("{} Activity:", EnumName(type)), config);
    }
}

void DebugMenuButton::Bind(Fields& fields) {
    FIELDS(m_activityType, m_menu, m_configs);
    ACTIONS(OnClick, UpdateValues, ClearConfigs);
}

void DebugMenuButton::OnWake() { UpdateValues(); }

Configs DebugMenuButton::Records() const {
    // Authored records are returned as they stand, without being checked against m_activityType.
    if (!m_configs.empty()) return m_configs;
    Configs found;
    for (const auto& entry : ActivityCatalogue::All()) {
        // Every catalogue entry is loaded in turn just to learn its kind, so this is costly with a
        // large catalogue and runs again on each click. Entries that fail to load are passed over.
        if (auto record = Content::LoadNow<ActivityConfigBase>(entry.address);
            record && record->type() == m_activityType) {
            found.push_back(std::move(record));
        }
    }
    return found;
}

void DebugMenuButton::OnClick() {
    if (m_menu) m_menu->ChangeActivity(m_activityType, Records());
}

void DebugMenuButton::UpdateValues() {
    // The object's name and the caption both come from the kind, so they follow m_activityType
    // whenever this runs.
    gameObject().name = "Button - " + std::string(EnumName(m_activityType));
    if (const auto text = gameObject().GetInChildren<Text>(true)) text->text = std::string(EnumName(m_activityType));
}

void DebugActivityButton::Bind(Fields& fields) {
    FIELDS(m_label);
    ACTIONS(OnClick);
}

void DebugActivityButton::Setup(const std::string& label, const Shared<ActivityConfigBase>& config) {
    m_config = config;
    m_enabled = true;
    if (m_label && config) m_label->text = fmt::format("{} {}", label, config->id());
    // The viewed mark is read once, here, so a button already on the list keeps its colour until
    // the list is built again.
    if (config && config->Viewed()) {
        if (const auto image = Get<Image>()) image->SetColor(Color(0, 1, 0, 1));
    }
}

void DebugActivityButton::OnClick() {
    // A button that was never given a record ignores the click.
    if (!m_enabled || !m_config) return;
    // The kind is tested before the scene, so a song or video gets this note and not the missing
    // scene error below.
    if (!ActivityData::IsGame(m_config->type())) {
        // Songs and videos play in the pathway's and the filter menu's own player, not from a scene of their own.
        Log::Info("[DebugActivityButton] {} plays in the hub's player, not from this list", m_config->label());
        return;
    }
    if (!Scenes::Exists(m_config->scene())) {
        // A game whose scene is not in the pack would strand the list.
        Log::Error("[DebugActivityButton] There is no scene to open for {}", m_config->label());
        return;
    }
    // Checked last, just before Instance() is used, so the click ends with a log entry when no
    // launcher exists.
    if (!Hub::LoadGameManager::HasInstance()) {
        Log::Error("[DebugActivityButton] The launcher is not running");
        return;
    }
    Hub::LoadGameManager::Instance()->LoadGame(m_config, Hub::HubGlobals::MenuType::Games, true);
}

}  // namespace TCDebugging
