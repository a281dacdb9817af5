/*
 * Tests the filter menu from a single thumbnail up to the running game. The thumbnail tests step a
 * bare world to check the delay and the pulse of a tap. The scene tests start the game through
 * PlaytestGame, open a menu by tapping its main menu button at the place the game's JSON state
 * reports, and then inspect the live objects through World::Find. Those objects belong to the open
 * scene, so a test that leaves the menu looks them up again on its return.
 */
#include "hub/filter/filter_menu.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"
#include "support/world_fixture.h"

namespace {

using Hub::FilterMenuContentButton;
using Hub::FilterMenuGroup;
using Hub::FilterMenuManager;

using FilterMenuThumbnail = WorldFixture;

TEST_F(FilterMenuThumbnail, EveryTapPassesItsRecordOnHalfASecondLater) {
    auto& button = GameObject::CreateRect("Thumbnail").Add<FilterMenuContentButton>();
    int heard = 0;
    button.Event_Click.Add(&button, [&heard](Shared<ActivityData::ActivityConfigBase>) { ++heard; });
    button.OnPointerClick({});
    Step(0.2f);
    button.OnPointerClick({});
    Step(0.2f);
    EXPECT_EQ(heard, 0);
    Step(0.2f);
    EXPECT_EQ(heard, 1);
    Step(0.3f);
    EXPECT_EQ(heard, 2);
}

// The second tap lands while the first pulse is still running. A pulse that took the scale of that
// moment as its resting size would leave the thumbnail away from 1.
TEST_F(FilterMenuThumbnail, AQuickDoubleTapPulsesBackToTheThumbnailsOwnSize) {
    auto& button = GameObject::CreateRect("Thumbnail").Add<FilterMenuContentButton>();
    button.OnPointerClick({});
    Step(0.05f);
    button.OnPointerClick({});
    Step(1);
    EXPECT_NEAR(button.transform().localScale().x, 1, 1e-5f);
}

/// The menu as the main menu's buttons open it.
class FilterMenuScene : public ::testing::Test, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("filter", 2, 12); }
    void TearDown() override { EndGame(); }
    // Taps the middle of the named button and returns the state afterwards. A rect is x, y, width
    // and height, so [100, 50, 40, 20] is tapped at 120, 60. If no target has that path, nothing
    // is tapped and the state of the unchanged scene comes back, so callers need to check where
    // they are. It has to be called from the main menu.
    nlohmann::json Open(const std::string& button) {
        const auto before = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& target : before["targets"]) {
            if (target["path"] != "Menu/Buttons/" + button) continue;
            const auto box = target["rect"];
            m_game->Handle(fmt::format("tap {} {}", box[0].get<float>() + box[2].get<float>() / 2,
                                       box[1].get<float>() + box[3].get<float>() / 2));
        }
        m_game->Handle("step 4");
        return nlohmann::json::parse(m_game->Handle("state"));
    }
    // Without a menu the result is empty, which fails a comparison with the six bands instead of
    // reaching through null. A null group counts as hidden.
    static std::vector<bool> GroupsShown() {
        std::vector<bool> shown;
        const auto menu = World::Find<FilterMenuManager>();
        if (!menu) return shown;
        for (const auto& group : menu->MenuGroups()) shown.push_back(group && group->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(FilterMenuScene, EachButtonOpensItsOwnMenuAndAnEmptyLevelHidesItsBand) {
    auto state = Open("Songs");
    EXPECT_EQ(state["scene"], "hub_filter_menu");
    EXPECT_EQ(state["states"], nlohmann::json::array({"Songs"}));
    // A song on each level; the specials have none and stand aside.
    EXPECT_EQ(GroupsShown(), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(World::Find<FilterMenuManager>()->MenuGroups()[0]->ActivityCount(), 1);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(FilterMenuScene, AThumbnailAloneInItsBandGrowsWithItsFriendsBesideItAndAFullBandStaysAsItWas) {
    const auto cells = [](const FilterMenuGroup& group) {
        const auto grid = group._activityHolder->Get<GridLayoutGroup>();
        return grid ? grid->cellSize : Vec2(0);
    };
    // The friends count as shown when the image exists, is active and has a sprite; an active
    // image without a picture would not do.
    const auto castShown = [](const FilterMenuContentButton& button) {
        return button.m_cast && button.m_cast->gameObject().activeSelf() && button.m_cast->sprite;
    };
    for (const std::string menu : {"Songs", "Videos"}) {
        SCOPED_TRACE(menu);
        Open(menu);
        m_game->Handle("step 1");
        for (const auto& group : World::Find<FilterMenuManager>()->MenuGroups()) {
            if (!group || !group->gameObject().activeSelf()) continue;
            ASSERT_EQ(group->ActivityCount(), 1);
            EXPECT_EQ(cells(*group), group->m_fewCellSize);
            EXPECT_TRUE(castShown(*group->buttons().front())) << group->gameObject().name;
        }
        // Open looks for its button on the main menu, so the test has to go back there before the
        // next menu, and stops if it did not arrive.
        World::Find<FilterMenuManager>()->OnBackClick();
        m_game->Handle("step 8");
        ASSERT_EQ(Scenes::activeName(), "hub_main_menu");
    }
    Open("Games");
    const auto& first = *World::Find<FilterMenuManager>()->MenuGroups()[0];
    // Makes sure the band really holds more than the few that get large cells; otherwise the
    // checks below would be testing the wrong case.
    ASSERT_GT(first.ActivityCount(), first.m_fewAtMost);
    EXPECT_LT(cells(first).x, first.m_fewCellSize.x);
    for (const auto& button : first.buttons()) EXPECT_FALSE(castShown(*button));
}

TEST_F(FilterMenuScene, AGameTappedInTheGamesMenuOpensAndComesBackToTheMenuWithItsTick) {
    Open("Games");
    const auto menu = World::Find<FilterMenuManager>();
    ASSERT_TRUE(menu);
    const auto& first = menu->MenuGroups()[0]->buttons().front();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->_viewed->activeSelf());
    // Label and scene are copied before the tap, because 'first' refers into a menu that goes away
    // when the game's scene opens.
    const std::string label = first->record()->label();
    const std::string scene = first->record()->scene();
    first->OnPointerClick({});
    m_game->Handle("step 4");
    EXPECT_EQ(Scenes::activeName(), scene);
    Hub::HubGlobals::BackToMenu(true);
    m_game->Handle("step 4");
    ASSERT_EQ(Scenes::activeName(), "hub_filter_menu");
    // This is a newly built menu, so the tick must come from the stored mark and not from the
    // button that was tapped.
    const auto again = World::Find<FilterMenuManager>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->MenuGroups()[0]->buttons().front()->record()->label(), label);
    EXPECT_TRUE(again->MenuGroups()[0]->buttons().front()->_viewed->activeSelf());
}

}  // namespace

namespace {

TEST_F(FilterMenuScene, ASongTappedPlaysToItsEndOverTheMenuAndComesBackWithItsTick) {
    auto state = Open("Songs");
    const auto menu = World::Find<FilterMenuManager>();
    ASSERT_TRUE(menu);
    // Stays null unless a thumbnail of the first band is found, which the assertion below relies
    // on.
    nlohmann::json box;
    for (const auto& target : state["targets"]) {
        if (target["path"].get<std::string>().find("Group01/Holder/Thumbnail") != std::string::npos)
            box = target["rect"];
    }
    ASSERT_FALSE(box.is_null());
    m_game->Handle(fmt::format("tap {} {}", box[0].get<float>() + box[2].get<float>() / 2,
                               box[1].get<float>() + box[3].get<float>() / 2));
    // The close button's path in the state text serves as the sign that the player is open.
    const auto playing = [&] { return m_game->Handle("state").find("Media/Panel/Close") != std::string::npos; };
    // The limit is on the real clock, so a song that never opens or never ends fails the
    // expectations below instead of hanging the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    bool opened = false;
    while (std::chrono::steady_clock::now() < until) {
        m_game->Handle("step 0.1");
        // Game time advances 0.1 for at least 30 milliseconds of real time, which gives work on
        // other threads a chance to keep up.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (playing()) {
            opened = true;
        } else if (opened) {
            // The loop ends once the player has been seen and is gone again; its absence before
            // opening does not count as the end.
            break;
        }
    }
    EXPECT_TRUE(opened) << "the song played over the menu";
    EXPECT_FALSE(playing()) << "and came to its end";
    state = nlohmann::json::parse(m_game->Handle("state"));
    EXPECT_EQ(state["scene"], "hub_filter_menu");
    EXPECT_NE(m_game->Handle("state").find("music_menu"), std::string::npos) << "the menu's music is back";
    EXPECT_TRUE(Content::LoadNow<ActivityData::ActivityConfigBase>("hub/media/song_1")->Viewed());
}

}  // namespace
