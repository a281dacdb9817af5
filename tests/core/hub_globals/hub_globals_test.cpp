/*
 * Checks which scene the hub returns to for each kind of menu, and the small helpers for regions,
 * lists and unlocked characters. The current menu and the activity flags belong to HubGlobals
 * itself and not to an object, so they carry over from one call to the next and the order of the
 * calls matters. The pathway scene also depends on the level held by the PlayerManager, which the
 * tests create first. Scene requests are read from the fixture's watcher.
 */
#include "core/hub_globals/hub_globals.h"

#include <gtest/gtest.h>

#include "core/profile/player_manager.h"
#include "engine/platform/store.h"
#include "engine/scene/enum_names.h"
#include "support/hub_fixture.h"

using Hub::HubGlobals;
using Menu = HubGlobals::MenuType;

namespace {

using HubGlobalsTest = HubFixture;

TEST_F(HubGlobalsTest, BackToMenuOpensTheSceneOfTheCurrentMenuKind) {
    Player::PlayerManager& player = GameObject::Create("Player").Add<Player::PlayerManager>();
    // Levels count from zero and scene names from one with two digits, so level 2 opens
    // hub_pathway_menu_03.
    player.SetPathwayLevel(2);
    struct Case {
        Menu menu;
        const char* scene;
    };
    for (const Case& each : {Case{Menu::Songs, "hub_filter_menu"}, Case{Menu::Games, "hub_filter_menu"},
                             Case{Menu::Painting, "hub_main_menu"}, Case{Menu::Special, "hub_main_menu"},
                             Case{Menu::Pathway, "hub_pathway_menu_03"}, Case{Menu::Debug, ""}, Case{Menu::New, ""}}) {
        // Requests pile up in the watcher, so those of the last case have to go.
        m_watcher->requested.clear();
        HubGlobals::SetCurrentMenu(each.menu);
        HubGlobals::BackToMenu(false);
        const std::vector<std::string> expected =
            *each.scene ? std::vector<std::string>{each.scene} : std::vector<std::string>{};
        EXPECT_EQ(m_watcher->requested, expected) << EnumName(each.menu);
        Log::TakeErrors();  // this test has no scenes to open
    }
    EXPECT_FALSE(HubGlobals::ProceedToNextActivity());
    // The current menu is still New, the last case of the loop, which opens no scene.
    HubGlobals::BackToMenu(true);
    EXPECT_TRUE(HubGlobals::ProceedToNextActivity()) << "the flag is set even when nothing loads";
    HubGlobals::ActivityCompleted();
    HubGlobals::ResetActivityCompleted();
    EXPECT_FALSE(HubGlobals::ProceedToNextActivity());
    EXPECT_FALSE(HubGlobals::IsActivityComplete());
    EXPECT_EQ(HubGlobals::PathwaySceneName(0), "hub_pathway_menu_01");
    EXPECT_EQ(HubGlobals::PathwaySceneName(4), "hub_pathway_menu_05");
}

TEST_F(HubGlobalsTest, RegionsAndListHelpers) {
    EXPECT_TRUE(HubGlobals::IsLocalUK("GB"));
    // An empty region counts as the UK.
    EXPECT_TRUE(HubGlobals::IsLocalUK(""));
    EXPECT_FALSE(HubGlobals::IsLocalUK("us"));
    EXPECT_EQ(HubGlobals::ChooseSafeDistractoryLetters("b", " a, b ,c,b"), (std::vector<std::string>{"a", "c"}));
    // The same input as above gives another result: the letters version drops both b entries, this
    // one still ends with a b. Both trim the spaces around entries.
    EXPECT_EQ(HubGlobals::ChooseSafeFavouriteThings("b", " a, b ,c,b"), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(HubGlobals::ALPHABET().size(), 26u);
    EXPECT_EQ(HubGlobals::ALPHABET().back(), "z");
}

TEST_F(HubGlobalsTest, CheckingCharactersUnlocksTheMissingOnesWithAWarning) {
    Player::PlayerManager& player = GameObject::Create("Player").Add<Player::PlayerManager>();
    player.UnlockTallycube("1");
    // Drops whatever unlocking 1 logged, so that the count below covers the check alone.
    Log::TakeLines();
    HubGlobals::CheckZivavevuviAreUnlocked({"1", "2"});
    const auto lines = Log::TakeLines();
    // Only 2 was locked, hence one line. The search uses the fixed part of the message and leaves
    // the letter out.
    EXPECT_EQ(std::ranges::count_if(
                  lines,
                  [](const auto& line) {
                      return line.find("[hubGlobals] CheckLettersAreUnlocked: Letter is not unlocked. Letter: ") !=
                             std::string::npos;
                  }),
              1);
    EXPECT_TRUE(player.IsNumberUnlocked("2"));
}

}  // namespace
