/*
 * Keeps the hub's per-run flags and turns a menu kind or pathway level into a scene name to open.
 * `BackToMenu` reads the current menu and, for a kind that has a menu scene, ends in `LoadScene`,
 * which announces the name and then lets the loading overlay hold the load. The flags are static,
 * so an activity can set them and the next menu can read them until `ResetActivityCompleted`
 * clears them. The remaining helpers guess the region from the environment, unlock missing numbers
 * and filter comma-separated lists.
 */
#include "core/hub_globals/hub_globals.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/audio/audio_manager.h"
#include "core/loading/loading_screen.h"
#include "core/profile/player_manager.h"
#include "engine/content/scenes.h"
#include "engine/online/network.h"
#include "engine/scene/enum_names.h"

namespace Hub {

// The list is built on the first call and then shared, so the returned reference stays valid and
// static objects elsewhere can ask for it in any order.
const std::vector<std::string>& HubGlobals::ALPHABET() {
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> all;
        for (char letter = 'a'; letter <= 'z'; ++letter) all.emplace_back(1, letter);
        return all;
    }();
    return letters;
}

// The current menu is left alone, so `BackToMenu` still knows where to go after a reset.
void HubGlobals::ResetActivityCompleted() {
    s_proceed = false;
    s_complete = false;
    s_stickerUnlocked = false;
}

std::string HubGlobals::SceneName(SceneNames scene) { return std::string(EnumName(scene)); }

// Levels count from 0 but scene names count from 1 with two digits: level 0 ends in "_01", level
// 11 in "_12".
std::string HubGlobals::PathwaySceneName(int level) {
    return SceneName(SceneNames::hub_pathway_menu) + GetSceneSuffix() + fmt::format("_{:02}", level + 1);
}

std::string HubGlobals::BackToMenuScene(MenuType menu, int pathwayLevel) {
    switch (menu) {
        case MenuType::Videos:
        case MenuType::Stories:
        case MenuType::Songs:
        case MenuType::Games:
            return SceneName(SceneNames::hub_filter_menu);
        case MenuType::Stickerbook:
        case MenuType::Painting:
        case MenuType::Special:
            return SceneName(SceneNames::hub_main_menu);
        case MenuType::Pathway:
            return PathwaySceneName(pathwayLevel);
        case MenuType::New:
        case MenuType::Debug:
            break;
    }
    return "";
}

void HubGlobals::BackToMenu(bool proceed) {
    // Passing false does not withdraw an earlier request to proceed; only the reset does.
    if (proceed) s_proceed = true;
    if (s_currentMenu == MenuType::Pathway) {
        // Without a player the pathway opens at level 0, its first scene.
        const auto* player = Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
        LoadPathwayMenu(player ? player->PathwayLevel() : 0);
        return;
    }
    const std::string scene = BackToMenuScene(s_currentMenu, 0);
    if (!scene.empty()) LoadScene(scene);
}

void HubGlobals::LoadPathwayMenu(int level) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->FadeOutAll(0.3f);
    LoadScene(PathwaySceneName(level));
}

void HubGlobals::LoadScene(const std::string& name) {
    Event_SceneRequested(name);
    if (LoadingScreen* overlay = LoadingScreen::Instance()) {
        // The load starts held (false) because the overlay decides when to let it in. Without an
        // overlay nobody would release it, so the other branch passes true.
        overlay->Show(Scenes::Load(name, false));
    } else {
        Log::Warning("[hubGlobals] There is no loading overlay; {} opens without one", name);
        Scenes::Load(name, true);
    }
}

bool HubGlobals::CheckInternetConnection() { return Network::Reachable(); }

bool HubGlobals::IsLocalUK(const std::string& region) {
    std::string lower = region;
    // `std::tolower` is undefined for negative values, hence the unsigned char parameter.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.empty() || lower == "gb";
}

bool HubGlobals::IsLocalUK() {
    // The region is the part after "_" of a locale such as "en_GB.UTF-8".
    std::string region;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        const std::string locale = value;
        const size_t underscore = locale.find('_');
        if (underscore != std::string::npos) region = locale.substr(underscore + 1, 2);
        // The first filled variable decides even when it has no region: LC_ALL "C" hides LANG
        // "en_US", the region stays empty and the answer is true.
        break;
    }
    return IsLocalUK(region);
}

// Numbers already unlocked are skipped, so repeating the call changes nothing more. Without a
// player it does nothing.
void HubGlobals::CheckZivavevuviAreUnlocked(const std::vector<std::string>& numbers) {
    auto* player = Player::PlayerManager::Instance();
    if (!player) return;
    for (const auto& number : numbers) {
        if (player->IsNumberUnlocked(number)) continue;
        Log::Warning("[hubGlobals] CheckLettersAreUnlocked: Letter is not unlocked. Letter: {}", number);
        player->UnlockTallycube(number);
    }
}

void HubGlobals::CheckTallycubeIsUnlocked(const std::string& number) { CheckZivavevuviAreUnlocked({number}); }

namespace {

// Empty pieces are kept: "a, b ,,c" gives "a", "b", "" and "c", and an empty list gives one empty
// entry.
std::vector<std::string> SplitTrimmed(const std::string& list) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
        while (!entry.empty() && blank(entry.back())) entry.pop_back();
        entry.erase(entry.begin(), std::ranges::find_if_not(entry, blank));
        entries.push_back(std::move(entry));
        if (comma == std::string::npos) return entries;
        start = comma + 1;
    }
}

}  // namespace

// The match is exact, case included. With letter "a", the list "a,b,a" leaves "b" here, but "b"
// and "a" in `ChooseSafeFavouriteThings`.
std::vector<std::string> HubGlobals::ChooseSafeDistractoryLetters(const std::string& letter, const std::string& list) {
    auto entries = SplitTrimmed(list);
    std::erase(entries, letter);
    return entries;
}

std::vector<std::string> HubGlobals::ChooseSafeFavouriteThings(const std::string& letter, const std::string& list) {
    auto entries = SplitTrimmed(list);
    if (const auto found = std::ranges::find(entries, letter); found != entries.end()) entries.erase(found);
    return entries;
}

}  // namespace Hub
