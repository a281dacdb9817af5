/*
 * Makes the hub's types known to content and supplies two commands for the playtest driver.
 * RegisterHubTypes registers the media types first and then its own, group by group. The commands
 * work from the activity catalogue: Records loads each entry to describe it, while Launch finds
 * one entry by its label, checks it and hands it to LoadGameManager. Both answer with a bare JSON
 * member, as their caller expects, and Launch reports a refusal by throwing.
 */
#include "hub/hub_types.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/scene/enum_names.h"
#include "hub/activity_data/activity_catalogue.h"
#include "hub/activity_data/activity_lists.h"
#include "hub/activity_data/hub_records.h"
#include "hub/components/hub_components.h"
#include "hub/debug/debug_menu.h"
#include "hub/debug/help_preview.h"
#include "hub/debug/reward_preview.h"
#include "hub/filter/filter_menu.h"
#include "hub/gates/parent_gate.h"
#include "hub/gates/parent_gate_2.h"
#include "hub/help/help_controller.h"
#include "hub/launch/load_game_manager.h"
#include "hub/media/media_types.h"
#include "hub/menu/main_menu.h"
#include "hub/menu/main_menu_states.h"
#include "hub/menu/menu_buttons.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/drag_cameras.h"
#include "hub/pathway/level_zone.h"
#include "hub/pathway/pathway_mini_map.h"
#include "hub/pathway/pathway_path.h"
#include "hub/pathway/pathway_state_manager.h"
#include "hub/pathway/unlockable_character.h"
#include "hub/reward/rainbow_well_done.h"
#include "hub/reward/reward_burst.h"
#include "hub/widgets/quiz_answer_button.h"
#include "hub/widgets/quiz_question_object.h"

// The using directives sit inside the function, each ahead of the lists that need it, so that the
// lists can give bare type names without opening those namespaces to the rest of the file.
void RegisterHubTypes() {
    RegisterMediaTypes();
    using namespace ActivityData;
    using namespace Hub;
    REGISTER_TYPES(ActivityConfigCounting, ActivityConfigMeetTheTC, ActivityConfigQuiz, ActivityConfigSideScroller,
                   ActivityConfigFruitSalad, ActivityConfigSong, ActivityConfigVideo, ActivityStepList,
                   FilterActivityList, ActivityConfig, ActivityList, AssetData, ActivityButtonData);
    REGISTER_TYPES(LoadGameManager, HelpController, ParentGate2, ParentGate);
    REGISTER_TYPES(FilterMenuManager, StateFilterMenu, FilterMenuGroup, FilterMenuContentButton);
    REGISTER_TYPES(QuizAnswerButton, QuizQuestionObject);
    REGISTER_TYPES(MainMenu, MainMenuShow, MainMenuActive, MainMenuSeasonalBtn, MainMenuSeasonalDoubleBtn,
                   SpecialGameMenuBtn, StickerBookBtn, BackToMenuBtn, MenuVoIntro, TitleGlowEffect);
    REGISTER_TYPES(PathwayStateManager, PathwayState_Setup, PathwayState_UnlockActivity, PathwayState_UserControl,
                   PathwayState_VideoPlayer, LevelZone, ActivityButton, ActivityButtonCharacter, PathwayPath,
                   PathwayPanAndZoom, PathwayParallax, PathwayMiniMap, PathwayArrowBtn, PathwayMenuCameraController,
                   DragCamera, UnlockableCharacter);
    using namespace Tc;
    REGISTER_TYPES(RainbowWellDone, RewardSticker, RewardBurst);
    using namespace TCDebugging;
    REGISTER_TYPES(DebugMenu, DebugMenuButton, DebugActivityButton, RewardPreview, HelpPreview);
    REGISTER_TYPES(ChangeScene, CharacterDelayedWave, CameraSorting, ContinueBtnIcon, SetScrollBarSize, LoadingCharacter,
                   TextSwap, StorieUIBackgroundColor, HideIfUk);
}

namespace {

std::string Records(const std::string&) {
    // Starts as an array because a default JSON value is null: with no records the answer is then
    // "records":[] and not "records":null.
    nlohmann::json records = nlohmann::json::array();
    for (const auto& entry : ActivityCatalogue::All()) {
        // Loads at once, in the middle of the call, so the command takes longer as the catalogue
        // grows. An entry that does not load is left out of the answer without a message.
        const auto record = Content::LoadNow<ActivityData::ActivityConfigBase>(entry.address);
        if (!record) continue;
        records.push_back({{"label", record->label()},
                           {"kind", std::string(EnumName(record->type()))},
                           {"level", record->level()},
                           {"address", entry.address}});
    }
    return "\"records\":" + records.dump();
}

std::string Launch(const std::string& arguments) {
    // Cuts blanks from the end only; "abc \r" has its last other character at index 2, so 3
    // characters are kept. For a line of blanks the search gives npos, which wraps to 0 when 1 is
    // added, and the label comes out empty.
    const std::string label = arguments.substr(0, arguments.find_last_not_of(" \t\r") + 1);
    if (label.empty()) throw std::runtime_error("launch wants LABEL");
    const std::string address = ActivityCatalogue::AddressOf(label);
    if (address.empty()) throw std::runtime_error("there is no activity record labelled '" + label + "'");
    const auto record = Content::LoadNow<ActivityData::ActivityConfigBase>(address);
    if (!record) throw std::runtime_error("the record '" + address + "' does not load");
    // All the checks come before LoadGame, so a refused launch leaves the current scene and the
    // launcher's record untouched.
    if (!ActivityData::IsGame(record->type())) throw std::runtime_error("'" + label + "' is not a game");
    if (!Hub::LoadGameManager::HasInstance()) throw std::runtime_error("the launcher is not running yet");
    // Launched with debug off, so the game ends in the menu like one that a child chose, and not
    // in the debug list.
    Hub::LoadGameManager::Instance()->LoadGame(record, Hub::HubGlobals::MenuType::Games, false);
    // Dumped through the JSON library so that the scene name is quoted and escaped.
    return "\"scene\":" + nlohmann::json(record->scene()).dump();
}

}  // namespace

std::vector<std::pair<std::string, HubCommand>> HubPlaytestCommands() {
    return {{"records", Records}, {"launch", Launch}};
}
