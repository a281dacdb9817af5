/*
 * Plays the packed game headless through text commands and checks how the pathway behaves, above
 * all on the return from an activity: which stop becomes current, whether a star flies, and when
 * taps count again. For a return, the player's place and the HubGlobals flags are set first, then
 * BackToMenu is called, and only then is the clock stepped. Results are read from two sides: the
 * JSON of the state command, with its scene, state names and tappable targets, and the live
 * objects found through World and the singletons.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/platform/settings.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/level_zone.h"
#include "hub/pathway/pathway_mini_map.h"
#include "hub/pathway/pathway_state_manager.h"
#include "playtest/playtest.h"
#include "support/paths.h"

using Hub::HubGlobals;

namespace {

/// The shipped game from a fresh profile, driven by touch to the first land; the way back from an activity is
/// played by setting the flags that an activity leaves and opening the land again, as the launcher does.
/// The first land's stops: five meetings with new friends, a song and a video, three quizzes, three counting games
/// and three rides.
constexpr int kFirstSong = 5, kLastStopOfFirstLand = 15;

class PathwayRouteTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps runs side by side apart, and the folder is emptied
    // first because an id can come round again. The closing assertion stops a test whose game
    // never reached the first land.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-route-" + std::to_string(getpid()) + "");
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.dataDir = m_folder;
        options.runtime.headless = true;
        options.runtime.seed = 5;
        m_game = std::make_unique<Playtest>(options);
        Do("step 8");
        Do("tap 640 340");
        Do("step 4");
        ASSERT_NE(Do("state").find("\"scene\":\"hub_pathway_menu_01\""), std::string::npos);
    }
    void TearDown() override {
        // The game goes first, as the folder is its data directory.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }
    std::string Do(const std::string& command) { return m_game->Handle(command); }
    static Player::PlayerManager& Players() { return *Player::PlayerManager::Instance(); }
    // Returns from an activity that was finished or merely left, then lets 3 seconds pass. Tests
    // that watch the first moments of the return set the flags themselves, since those moments are
    // over once this comes back.
    void ComeBack(bool finished) {
        HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
        if (finished) HubGlobals::ActivityCompleted();
        HubGlobals::BackToMenu(true);
        Do("step 3");
    }
    /// Taps the middle of the first thing a finger can reach whose path holds `part`.
    bool TapOn(const std::string& part) {
        // A rect is x, y, width and height, so [1100, 20, 100, 80] is tapped at 1150, 60. Targets
        // are tried in the order the state lists them; when none matches, nothing is tapped and
        // the result is false.
        const auto state = nlohmann::json::parse(Do("state"));
        for (const auto& target : state["targets"]) {
            if (target["path"].get<std::string>().find(part) == std::string::npos) continue;
            const auto box = target["rect"];
            Do(fmt::format("tap {} {}", box[0].get<float>() + box[2].get<float>() / 2,
                           box[1].get<float>() + box[3].get<float>() / 2));
            return true;
        }
        return false;
    }
    static int PreviewsOpen() {
        int count = 0;
        for (const auto& button : World::FindAll<Hub::ActivityButton>()) count += button->previewOpen();
        return count;
    }
    /// The flying star draws on a canvas of its own.
    static bool IsStar(const Canvas& canvas) {
        const GameObject* parent = canvas.gameObject().parent();
        return parent && parent->name == "Star";
    }
    static int Stars() {
        int count = 0;
        for (const auto& canvas : World::FindAll<Canvas>()) count += IsStar(*canvas);
        return count;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
};

TEST_F(PathwayRouteTest, AFinishedActivityEarnsAStarAndMovesOn) {
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
    HubGlobals::ActivityCompleted();
    HubGlobals::BackToMenu(true);
    int most = 0;
    // 40 steps of 0.1 make 4 seconds. The highest count is kept because the star comes and goes
    // within that time, and a look at the end alone would find none.
    for (int i = 0; i < 40; ++i) {
        Do("step 0.1");
        most = std::max(most, Stars());
    }
    EXPECT_EQ(most, 1);
    EXPECT_EQ(Stars(), 0) << "the star goes once it reaches the book";
    EXPECT_EQ(Players().GetPathwayIndex(0), 1);
    // The return uses up both flags as well as moving the index from 0 to 1.
    EXPECT_FALSE(HubGlobals::ProceedToNextActivity());
    EXPECT_FALSE(HubGlobals::IsActivityComplete());
}

TEST_F(PathwayRouteTest, TheEarnedStarGrowsAtTheFinishedStopAndFliesFromThereToTheBook) {
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
    HubGlobals::ActivityCompleted();
    HubGlobals::BackToMenu(true);
    Ref<GameObject> star;
    // Small steps, up to 6 seconds in all, catch the star early in its life, while it is still
    // under a tenth of its size.
    for (int frame = 0; frame < 300 && !star; ++frame) {
        Do("step 0.02");
        for (const auto& canvas : World::FindAll<Canvas>()) {
            if (IsStar(*canvas)) star = canvas->gameObject().parent();
        }
    }
    ASSERT_TRUE(star);
    const Vec3 stop =
        World::Find<Hub::PathwayStateManager>()->levelZone()->GetButtonForActivity(0)->transform().position();
    const Vec3 beside(stop.x, stop.y - 0.2f, stop.z);
    const auto at = [&star] { return star->transform().position(); };
    EXPECT_LT(glm::distance(at(), beside), 0.01f);
    EXPECT_LT(star->transform().localScale().x, 0.1f);
    bool grown = false;
    Vec3 last = beside;
    // The Ref turns false once the star is destroyed, which ends the loop. `last` is read before
    // each step, so it keeps the last place the star was seen. `grown` is updated after the check,
    // so the star must still be at its stop on the frame where it first passes 0.99.
    for (int frame = 0; frame < 200 && star; ++frame) {
        if (!grown) {
            EXPECT_LT(glm::distance(at(), beside), 0.01f) << "it grows where it is made";
        }
        grown = grown || star->transform().localScale().x > 0.99f;
        last = at();
        Do("step 0.02");
    }
    EXPECT_TRUE(grown);
    EXPECT_FALSE(star) << "the star goes once it reaches the book";
    EXPECT_GT(last.x, beside.x + 1);
    EXPECT_LT(last.y, beside.y);
}

TEST_F(PathwayRouteTest, ALeftActivityMovesOnWithoutAStar) {
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
    // ActivityCompleted is not called before this, which is the one difference from a finished
    // activity; the index still goes from 0 to 1.
    HubGlobals::BackToMenu(true);
    int most = 0;
    for (int i = 0; i < 40; ++i) {
        Do("step 0.1");
        most = std::max(most, Stars());
    }
    EXPECT_EQ(most, 0);
    EXPECT_EQ(Players().GetPathwayIndex(0), 1);
}

TEST_F(PathwayRouteTest, ComingBackFromAnEarlierActivityMovesNothing) {
    // The arguments are index, then level. Going to 1 and back to 0 leaves a current stop of 0
    // with a highest of 1, which makes the finished activity an earlier one.
    Players().PathwaySetIndex(1, 0);
    Players().PathwaySetIndex(0, 0);
    ComeBack(true);
    Do("step 3");
    EXPECT_EQ(Players().GetPathwayIndex(0), 0);
    EXPECT_EQ(Players().GetPathwayHighest(0), 1);
    EXPECT_FALSE(HubGlobals::ProceedToNextActivity());
    EXPECT_NE(Do("state").find("User_Control"), std::string::npos);
}

TEST_F(PathwayRouteTest, TheLastActivityOfTheFirstLandOpensTheSecondAfterItsLines) {
    // Stops count from 0, so the 5 + 2 + 3 + 3 + 3 = 16 stops of this land end at index 15.
    Players().PathwaySetIndex(kLastStopOfFirstLand, 0);
    ComeBack(false);
    Do("step 12");
    EXPECT_NE(Do("state").find("\"scene\":\"hub_pathway_menu_02\""), std::string::npos);
    EXPECT_EQ(Players().PathwayLevel(), 1);
    EXPECT_EQ(Players().GetPathwayIndex(1), 0);
}

TEST_F(PathwayRouteTest, AnotherStopTappedWhileTheRouteMovesOnNeitherMovesItNorOpensAPreview) {
    // Back from the furthest meeting so far, with a tap on a stop in view other than the next, early in the return,
    // while the tick goes on, and late, while the next stop opens.
    struct Case {
        int finished;
        const char* tapped;
        float wait;  // seconds into the return
    };
    // The cases share one game and their order matters: the first ends with a highest of 4, which
    // is where the second starts.
    for (const Case& c : {Case{3, "meet_3/1/Holder", 0.2f}, Case{4, "meet_5/1/Holder", 1.6f}}) {
        SCOPED_TRACE(c.tapped);
        Players().PathwaySetIndex(c.finished, 0);
        HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
        HubGlobals::BackToMenu(true);
        // The case's wait is counted from the first frame that shows Unlock_Activity, looked for
        // every 0.02 seconds for at most 4.
        for (int frame = 0; frame < 200 && Do("state").find("Unlock_Activity") == std::string::npos; ++frame) {
            Do("step 0.02");
        }
        Do(fmt::format("step {}", c.wait));
        // Makes sure that the tap falls inside the state under test and not after it.
        ASSERT_NE(Do("state").find("Unlock_Activity"), std::string::npos);
        ASSERT_TRUE(TapOn(c.tapped));
        Do("step 4");
        EXPECT_NE(Do("state").find("User_Control"), std::string::npos);
        EXPECT_EQ(Players().GetPathwayIndex(0), c.finished + 1);
        EXPECT_EQ(Players().GetPathwayHighest(0), c.finished + 1);
        EXPECT_EQ(PreviewsOpen(), 1) << "only the new stop's";
        const auto zone = World::Find<Hub::PathwayStateManager>()->levelZone();
        EXPECT_TRUE(zone->GetButtonForActivity(c.finished)->completed());
        const auto next = zone->GetButtonForActivity(c.finished + 1);
        EXPECT_FALSE(next->disabled());
        EXPECT_TRUE(next->previewOpen());
    }
}

TEST_F(PathwayRouteTest, TheMapButtonWaitsForTheChildsTurnAsTheStopsDo) {
    Players().PathwaySetIndex(2, 0);
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
    HubGlobals::ActivityCompleted();
    HubGlobals::BackToMenu(true);
    for (int frame = 0; frame < 200 && Do("state").find("Unlock_Activity") == std::string::npos; ++frame) {
        Do("step 0.02");
    }
    const auto map = World::Find<Hub::PathwayMiniMap>();
    ASSERT_TRUE(map);
    // Early, while the tick goes on, and late, while the star flies and the view moves on.
    for (const float wait : {0.3f, 2.2f}) {
        // The waits add up: the second tap comes about 0.3 + 0.1 + 2.2 = 2.6 seconds into the
        // state.
        Do(fmt::format("step {}", wait));
        ASSERT_NE(Do("state").find("Unlock_Activity"), std::string::npos) << wait;
        ASSERT_TRUE(TapOn("UI/Map"));
        Do("step 0.1");
        EXPECT_FALSE(map->isOpen()) << wait;
    }
    Do("step 4");
    ASSERT_NE(Do("state").find("User_Control"), std::string::npos);
    EXPECT_EQ(Players().GetPathwayIndex(0), 3);
    ASSERT_TRUE(TapOn("UI/Map"));
    Do("step 0.5");
    EXPECT_TRUE(map->isOpen());
}

TEST_F(PathwayRouteTest, WhileTheBigMapIsOpenTheWholeMapButtonFadesAwayAndATapWhereItWasClosesTheMap) {
    const auto map = World::Find<Hub::PathwayMiniMap>();
    ASSERT_TRUE(map);
    // Gives the middle of the map button, or nothing when the state lists no such target. The path
    // must be equal here, not merely contain the name as in TapOn.
    const auto corner = [&]() -> std::optional<std::array<float, 2>> {
        const auto state = nlohmann::json::parse(Do("state"));
        for (const auto& target : state["targets"]) {
            if (target["path"] != "UI/Map") continue;
            const auto box = target["rect"];
            return std::array{box[0].get<float>() + box[2].get<float>() / 2,
                              box[1].get<float>() + box[3].get<float>() / 2};
        }
        return std::nullopt;
    };
    // Taken while the map is shut, since the button is no target while it is open and the later
    // tap needs its place.
    const auto button = corner();
    ASSERT_TRUE(button);
    ASSERT_TRUE(TapOn("UI/Map"));
    Do("step 0.5");
    ASSERT_TRUE(map->isOpen());
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(map->gameObject()), 0) << "its disc and its picture are gone";
    EXPECT_FALSE(corner()) << "a finger cannot reach it";
    // The dimmer lies under the corner too, so a tap there closes the map as one anywhere else on it does.
    Do(fmt::format("tap {} {}", (*button)[0], (*button)[1]));
    Do("step 0.5");
    EXPECT_FALSE(map->isOpen());
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(map->gameObject()), 1);
    EXPECT_TRUE(corner()) << "the button is back";
    // The tap that shuts the map must not also lead out of the land.
    EXPECT_NE(Do("state").find("\"scene\":\"hub_pathway_menu_01\""), std::string::npos);
}

TEST_F(PathwayRouteTest, APreviewAtTheEdgeOfTheDraggedViewStaysInTheWindowAndOffTheCornerButtons) {
    // Dragged on until the first stop, whose preview is open, stands half off the left edge.
    Do("down 1 800 600");
    for (const int x : {700, 600, 550}) {
        Do("step 0.05");
        Do(fmt::format("move 1 {} 600", x));
    }
    Do("step 0.05");
    Do("up 1");
    Do("step 2");
    const auto state = nlohmann::json::parse(Do("state"));
    std::map<std::string, std::array<float, 4>> boxes;
    for (const auto& target : state["targets"]) {
        const auto path = target["path"].get<std::string>();
        const auto box = target["rect"];
        // Boxes are kept as left, top, right and bottom. Paths with Preview in them share one key,
        // so the last such target listed is the card that is judged.
        boxes[path.find("Preview") != std::string::npos ? "Preview" : path] = {
            box[0].get<float>(), box[1].get<float>(), box[0].get<float>() + box[2].get<float>(),
            box[1].get<float>() + box[3].get<float>()};
    }
    ASSERT_TRUE(boxes.contains("Preview"));
    const auto card = boxes["Preview"];
    ASSERT_TRUE(boxes.contains("Zone/Buttons/Button - MeetTheTC - meet_1/1/Holder"));
    // Checks the setup itself: the card is only put to the test when its stop really stands past
    // the edge.
    EXPECT_LT(boxes["Zone/Buttons/Button - MeetTheTC - meet_1/1/Holder"][0], 0) << "the stop is cut by the edge";
    EXPECT_GE(card[0], 0);
    EXPECT_GE(card[1], 0);
    EXPECT_LE(card[2], 1280);
    EXPECT_LE(card[3], 720);
    for (const char* corner : {"UI/Back", "UI/Map", "UI/StickerBook"}) {
        ASSERT_TRUE(boxes.contains(corner)) << corner;
        const auto out = boxes[corner];
        // Two boxes are apart when one ends before the other begins on either axis. Sharing an
        // edge passes, as with a card that ends at 1100 and a button that starts there.
        const bool apart = card[2] <= out[0] || out[2] <= card[0] || card[3] <= out[1] || out[3] <= card[1];
        EXPECT_TRUE(apart) << corner;
    }
}

TEST_F(PathwayRouteTest, ASongLeavesTheGrownUpsMusicSwitchAsItWas) {
    AudioManager::Instance()->SetMusic(false);
    Players().PathwaySetIndex(kFirstSong, 0);
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
    // False opens the land without moving the route on, so the song at index 5 is still the
    // current stop.
    HubGlobals::BackToMenu(false);
    Do("step 4");
    bool tapped = false;  // the open preview of the current stop, a song, wherever the view puts it
    const auto state = nlohmann::json::parse(Do("state"));
    for (const auto& target : state["targets"]) {
        // Only the first match is tapped; another tap could land on the player that the first one
        // opens.
        if (tapped || !target["path"].get<std::string>().ends_with("/Preview")) continue;
        const auto rect = target["rect"];
        Do(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                       rect[1].get<float>() + rect[3].get<float>() / 2));
        tapped = true;
    }
    ASSERT_TRUE(tapped) << "no preview open";
    Do("step 3");
    EXPECT_NE(Do("state").find("\"Video_Player\""), std::string::npos) << "the song plays in the pathway";
    Do("tap 1206 74");  // the player's close button
    Do("step 4");
    EXPECT_EQ(Players().GetPathwayIndex(0), kFirstSong + 1) << "the song was left, so the route moved on";
    EXPECT_FALSE(AudioManager::Instance()->musicOn());
    // The default of 1 means on, so reading 0 shows that the switch was really stored as off.
    EXPECT_EQ(StoredSettings::GetInt("AudioMusicOn", 1), 0);
}

}  // namespace
