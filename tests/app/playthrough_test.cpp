#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "core/profile/player_manager.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/level_zone.h"
#include "hub/pathway/pathway_state_manager.h"
#include "support/robot.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
    return fs::temp_directory_path() / ("tallycubes-playthrough-" + std::to_string(getpid()) + "-" + name);
}

std::string LandScene(int level) { return "hub_pathway_menu_0" + std::to_string(level); }

Hub::PathwayStateManager* Pathway() { return World::Find<Hub::PathwayStateManager>().get(); }

std::string PathwayState() {
    const auto manager = Pathway();
    const auto machine = manager ? manager->gameObject().Get<StateMachine>() : nullptr;
    const auto current = machine ? machine->currentState() : nullptr;
    return current ? current->name : "";
}

Player::PlayerManager& Profile() { return *Player::PlayerManager::Instance(); }

/// The path of a pathway button's touchable holder, as the driver names it.
std::string HolderOf(const Hub::ActivityButton& button) {
    return "Zone/Buttons/" + button.gameObject().name + "/Holder";
}

/// From the main menu's play button to the land that the profile is on.
void OpenPathway(Robot& child) {
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 20)) << Robot::Scene();
    child.Step(1);
    ASSERT_TRUE(child.Until([] { return PathwayState() == "User_Control"; }, 20, "Menu/Play"))
        << Robot::Scene() << " " << child.State().dump();
}

/// Chooses a land on the pathway's big map.
void ChooseLand(Robot& child, int level) {
    if (Robot::Scene() == LandScene(level)) return;
    ASSERT_TRUE(child.Tap("UI/Map", true));
    child.Step(0.6f);
    ASSERT_TRUE(child.Tap("BigMap/Stops/Stop" + std::to_string(level), true));
    ASSERT_TRUE(child.Until([&] { return Robot::Scene() == LandScene(level) && PathwayState() == "User_Control"; }, 20))
        << Robot::Scene() << " " << PathwayState();
}

/// Plays the land's stops in order from the current one by touch: each game to its reward and the reward taken, each
/// song and video. The game is closed and started again after every `restartEvery` stops, and must come back at the
/// same stop. Returns once the land is done and the next one has opened, with the stops played.
std::vector<std::string> PlayLand(Robot& child, int level, int restartEvery) {
    std::vector<std::string> played;
    const std::string land = LandScene(level);
    for (int stop = 0; stop < 40; ++stop) {
        EXPECT_TRUE(child.Until([&] { return Robot::Scene() != land || PathwayState() == "User_Control"; }, 60))
            << "the pathway never gave the child control: " << PathwayState();
        if (Robot::Scene() != land) break;
        const auto button = Pathway()->GetCurrentButton();
        if (!button) {
            ADD_FAILURE() << "no current button on " << land;
            break;
        }
        const int index = button->Index();
        EXPECT_EQ(Profile().GetPathwayIndex(level - 1), index);
        const auto record = button->activity();
        const std::string label = record->label();
        SCOPED_TRACE(land + " stop " + std::to_string(index) + " " + label);
        played.push_back(label);

        if (index + 2 >= Pathway()->levelZone()->ActivityCount()) child.Shot(land + "-stop-" + std::to_string(index));
        // The first tap opens the preview when it is not open yet; the next one launches.
        const std::string holder = HolderOf(*button);
        const bool launched =
            child.Until([&] { return Robot::Scene() != land || PathwayState() != "User_Control"; }, 5, holder);
        EXPECT_TRUE(launched) << "the stop did not launch";
        if (!launched) break;
        if (record->type() != ActivityData::ActivityType::Song && record->type() != ActivityData::ActivityType::Video) {
            EXPECT_TRUE(child.Until([&] { return Robot::Scene() != land && FinisherFor(Robot::Scene()); }, 15))
                << "no activity opened: " << Robot::Scene();
            const std::string why = FinishActivity(child);
            EXPECT_EQ(why, "");
            if (!why.empty()) break;
            EXPECT_EQ(TakeReward(child), "");
            EXPECT_TRUE(child.Until([&] { return Robot::Scene().starts_with("hub_pathway_menu"); }, 20))
                << "the reward did not lead back to the pathway: " << Robot::Scene();
        }
        // Songs and videos play in the land, streamed; every stop moves the route on.
        EXPECT_TRUE(child.UntilOnTheClock(
            [&] {
                return Robot::Scene() != land ||
                       (PathwayState() == "User_Control" && Profile().GetPathwayIndex(level - 1) == index + 1);
            },
            60, 120))
            << "the route did not move on from " << label << ": " << PathwayState();

        if (restartEvery > 0 && played.size() % size_t(restartEvery) == 0 && Robot::Scene() == land) {
            const int at = Profile().GetPathwayIndex(level - 1);
            child.Restart();
            OpenPathway(child);
            EXPECT_EQ(Robot::Scene(), land) << "the profile's land was lost";
            EXPECT_EQ(Profile().GetPathwayIndex(level - 1), at) << "the stop was lost";
            EXPECT_EQ(Pathway()->GetCurrentButton()->Index(), at);
        }
    }
    return played;
}

/// Walks one land of the pathway by touch from a fresh profile: the first land from the main menu's play button,
/// the second by the arrow at the end of the first, and the others chosen on the big map (every land opens at its
/// first stop). Finishing a land's last stop opens the next, and the fifth's leads back to the first with the line
/// for the whole game.
class Playthrough : public ::testing::TestWithParam<int> {};

TEST_P(Playthrough, WalksTheLandStopByStopToTheNextByTouch) {
    const int level = GetParam();
    Robot child(Folder("land" + std::to_string(level)));
    OpenPathway(child);
    ASSERT_EQ(Robot::Scene(), LandScene(1));
    if (level == 2) {
        // The sign at the end of the first land, reached by dragging the land along.
        const auto arrow = Pathway()->arrowButton();
        ASSERT_TRUE(arrow);
        for (int drag = 0; drag < 20 && !child.Find("Arrow/Button"); ++drag) {
            child.Drag(Vec2(1100, 600), Vec2(200, 600), 10);
            child.Step(0.5f);
        }
        ASSERT_TRUE(child.Until([] { return Robot::Scene() == LandScene(2); }, 10, "Arrow/Button"));
        ASSERT_TRUE(child.Until([] { return PathwayState() == "User_Control"; }, 20));
    } else {
        ChooseLand(child, level);
    }
    ASSERT_EQ(Profile().GetPathwayIndex(level - 1), 0);
    const int count = Pathway()->levelZone()->ActivityCount();

    const auto played = PlayLand(child, level, level == 1 ? 4 : 7);
    EXPECT_EQ(int(played.size()), count);
    if (level < 5) {
        EXPECT_EQ(Robot::Scene(), LandScene(level + 1));
        EXPECT_EQ(Profile().PathwayLevel(), level);
    } else {
        EXPECT_EQ(Robot::Scene(), LandScene(1)) << "the end of the game leads back to the first land";
        EXPECT_EQ(Profile().PathwayLevel(), 0);
        EXPECT_EQ(Profile().GetPathwayIndex(0), 0);
    }
    const bool heardTheEnd = std::ranges::any_of(
        child.heard, [](const std::string& sound) { return sound.find("game_complete") != std::string::npos; });
    EXPECT_EQ(heardTheEnd, level == 5) << "the line for the whole game";
    // What was done is kept.
    child.Restart();
    OpenPathway(child);
    EXPECT_EQ(Robot::Scene(), LandScene(level < 5 ? level + 1 : 1));
    EXPECT_GE(Profile().GetPathwayHighest(level - 1), count - 1);
    for (const auto& line : child.problems) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(EveryLand, Playthrough, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace

namespace {

/// Every picture file under a folder whose name starts so.
std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& start) {
    std::vector<fs::path> found;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with(start)) found.push_back(entry);
    }
    return found;
}

/// From the main menu by one of its buttons to a scene, and back by that scene's own way home.
void Visit(Robot& child, const std::string& button, const std::string& scene, const std::string& home) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 20)) << Robot::Scene();
    child.Step(1);
    ASSERT_TRUE(child.Until([&] { return Robot::Scene() == scene; }, 15, button)) << Robot::Scene();
    child.Step(2);
    child.Shot(scene + "-" + button.substr(button.rfind('/') + 1));
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 15, home)) << Robot::Scene();
}

TEST(Playthrough, EveryOtherScreenOpensByTouchAndLeadsBackToTheMenu) {
    Robot child(Folder("screens"));
    // The filter menus, each with its thumbnails; a game from the games menu is played and leads back there.
    for (const char* menu : {"Menu/Buttons/Games", "Menu/Buttons/Songs", "Menu/Buttons/Videos", "Menu/New"}) {
        Visit(child, menu, "hub_filter_menu", "Screen/Back");
    }
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_filter_menu"; }, 15, "Menu/Buttons/Games"));
    child.Step(1);
    EXPECT_GT(child.FindAll("Holder/Thumbnail").size(), 10u);
    ASSERT_TRUE(child.Until([] { return FinisherFor(Robot::Scene()) != nullptr; }, 15, "Holder/Thumbnail"));
    EXPECT_EQ(FinishActivity(child), "");
    EXPECT_EQ(TakeReward(child), "");
    EXPECT_TRUE(child.Until([] { return Robot::Scene() == "hub_filter_menu"; }, 15)) << Robot::Scene();
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 15, "Screen/Back"));

    // The sticker book, turned to another land's page.
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "StickerBookActivity"; }, 15, "Menu/Buttons/StickerBook"));
    child.Step(2);
    EXPECT_TRUE(child.Tap("Tabs/Tab2"));
    child.Step(2);
    child.Shot("stickerbook");
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 15, "Screen/Back"));

    // Painting: a picture chosen, painted on with a finger, and saved to the gallery.
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "PaintingActivity"; }, 15, "Menu/Buttons/Painting"));
    child.Step(2);
    ASSERT_TRUE(child.Tap("Pictures/Panel/Grid/House"));
    child.Step(1);
    const auto paper = child.Find("Area/Paper/Canvas");
    ASSERT_TRUE(paper);
    const Vec2 middle = Robot::Centre(*paper);
    child.Drag(middle - Vec2(200, 80), middle + Vec2(200, 60), 30, 0);
    child.Drag(middle + Vec2(-150, 100), middle + Vec2(150, -100), 30, 0);
    child.Step(0.5f);
    ASSERT_TRUE(child.Tap("Screen/Save", true));
    child.Step(1);
    // The first save asks the grown-up's leave to keep pictures.
    if (child.Tap("Authorise/Panel/Ok", true)) {
        child.Step(1);
        child.Tap("Screen/Save", true);
    }
    child.Step(3);
    child.Shot("painting-saved");
    // The picture is written beside the game, and may take a moment.
    EXPECT_TRUE(child.Until([&] { return FilesUnder(child.folder(), "painting_").size() == 1; }, 10))
        << "one painting in the gallery";
    EXPECT_TRUE(child.Until([&] { return child.Find("Saved/Panel/Ok").has_value(); }, 10)) << "no word of the save";
    child.Shot("painting-saved-popup");
    EXPECT_TRUE(child.Until([&] { return !child.Find("Saved/Panel/Ok"); }, 5, "Saved/Panel/Ok"));
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 15, "Screen/Back"))
        << Robot::Scene() << child.State().dump();

    // The grown-ups' section, behind its gate.
    ASSERT_TRUE(child.Until([&] { return child.Find("Keys/Key1").has_value(); }, 10, "Menu/Grownups"));
    child.Step(0.5f);
    for (const char digit : std::string("1985")) ASSERT_TRUE(child.Tap(std::string("Keys/Key") + digit));
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_parents"; }, 10));
    child.Step(1);
    child.Shot("parents");
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 15, "Screen/Back"));

    // The seasonal events, each left by its home button.
    Visit(child, "Seasonal/Christmas", "events_christmas", "Screen/Home");
    Visit(child, "Seasonal/Halloween", "events_halloween", "Screen/Home");

    // Everything done so far survives a restart.
    child.Restart();
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 20));
    EXPECT_EQ(FilesUnder(child.folder(), "painting_").size(), 1u);
    for (const auto& line : child.problems) ADD_FAILURE() << line;
}

/// The first land, whose stops are one of every kind, walked in each of the other languages.
class PlaythroughLanguages : public ::testing::TestWithParam<const char*> {};

TEST_P(PlaythroughLanguages, TheFirstLandPlaysThroughWithEveryLineAndPicture) {
    Robot child(Folder(std::string("language-") + GetParam()), Robot::Setup{.locale = GetParam()});
    OpenPathway(child);
    std::set<ActivityData::ActivityType> kinds;
    const auto zone = Pathway()->levelZone();
    for (int i = 0; i < zone->ActivityCount(); ++i) kinds.insert(zone->GetButtonForActivity(i)->activity()->type());
    EXPECT_GE(kinds.size(), 5u) << "the first land has a stop of every kind";
    const int count = zone->ActivityCount();
    EXPECT_EQ(int(PlayLand(child, 1, 0).size()), count);
    EXPECT_EQ(Robot::Scene(), LandScene(2));
    for (const auto& line : child.problems) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(OtherLanguages, PlaythroughLanguages, ::testing::Values("de", "es", "fr", "ko", "pt"));

}  // namespace
