/*
 * Plays the sticker book through text commands given to the game's Handle, and judges the outcome
 * both from the JSON state it answers with and from the live objects in the World. State() is the
 * base of the helpers: Find searches its targets, Tap touches what Find returns, and Until repeats
 * taps and quarter-second steps until a condition holds. Game time in these tests is moved on by
 * explicit step commands, so a check that depends on a page turn or a scene change needs steps
 * before it. Error lines gathered on the way are reported at the end of each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "activities/play/painting/painting_sticker.h"
#include "activities/play/stickerbook/stickerbook_activity.h"
#include "activities/play/stickerbook/stickerbook_buttons.h"
#include "activities/play/stickerbook/stickerbook_pages.h"
#include "core/profile/player_manager.h"
#include "engine/content/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "hub/help/help_controller.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"

namespace {

using Box = std::array<float, 4>;

/// A child who wins a sticker in a quiz, goes from the reward to the sticker book, finds the sticker starred on its
/// friend's page (and not starred the second time), and takes it to painting to stick it on the paper.
class StickerbookRobot : public ::testing::Test, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("album-robot", 11); }
    void TearDown() override { EndGame(); }

    // Each call also adds the reported errors to m_errors, so asking for a state, even through
    // Find or Tap, has this side effect. Code that only steps the game gathers nothing until the
    // next call.
    nlohmann::json State() {
        auto state = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& line : state["errors"]) m_errors.push_back(line.get<std::string>());
        return state;
    }
    /// The first thing a finger can reach whose path holds `part`.
    std::optional<Box> Find(const std::string& part) {
        // The state is kept in a variable because looping straight over State()["targets"] would,
        // before C++23, walk through a temporary that is already destroyed.
        const auto state = State();
        for (const auto& target : state["targets"]) {
            // A match anywhere in the path counts, so `part` must be long enough to tell its
            // target from others listed earlier.
            if (target["path"].get<std::string>().find(part) != std::string::npos) return target["rect"].get<Box>();
        }
        return std::nullopt;
    }
    // True means that the target was found and touched, not that the game did anything about it.
    bool Tap(const std::string& part) {
        const auto box = Find(part);
        if (box) Tap(*box);
        return bool(box);
    }
    // A box is left, top, width and height, and the touch lands on its centre: {100, 40, 60, 20}
    // gives "tap 130 50".
    void Tap(const Box& box) { m_game->Handle(fmt::format("tap {} {}", box[0] + box[2] / 2, box[1] + box[3] / 2)); }
    /// Steps until `done` holds, tapping `part` whenever it can be reached; false after `seconds`.
    template <class F>
    bool Until(F done, float seconds, const std::string& part = "") {
        // The seconds are counted in steps of game time, so a limit of 10 allows 40 rounds. The
        // condition is tested before the tap, so that once a new scene has come no further tap
        // falls on it.
        for (float t = 0; t < seconds; t += 0.25f) {
            if (done()) return true;
            // A miss is ignored here, as the target may not be on the screen yet.
            if (!part.empty()) Tap(part);
            m_game->Handle("step 0.25");
        }
        // The last step may have been the one that brought the condition about, so it is tested
        // once more.
        return done();
    }
    // Pictures are taken only when the environment names a folder for them; otherwise this does
    // nothing.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("TALLYCUBES_SHOTS"))
            m_game->Handle("shot " + std::string(folder) + "/" + name);
    }
    static std::string Scene() { return Scenes::activeName(); }

    // Starts empty for each test, since GoogleTest builds a new fixture object for every one.
    std::vector<std::string> m_errors;
};

TEST_F(StickerbookRobot, AStickerWonInAQuizIsStarredOnceInTheBookAndGoesOntoAPainting) {
    ASSERT_NE(m_game->Handle("launch quiz_adding_1").find("\"ok\":true"), std::string::npos);
    // The fixed seed makes the choice of answers follow the same sequence of numbers in each run.
    std::mt19937 random(5);
    // Answer at random until the reward offers its stickers, then take one.
    const auto won = [] {
        // Asks the profile rather than the screen. The inner loop returns on its first round, so a
        // friend without stickers is passed over and the first sticker found is the answer.
        auto* players = Player::PlayerManager::Instance();
        for (auto* character : players->ZivavevuviUnlockedOnly()) {
            for (auto* sticker : character->Stickers()) return std::pair{character->TallycubeKey, sticker->StickerKey};
        }
        // An empty pair means that nothing is won yet. Its type is written out because all returns
        // of a lambda must deduce to the same one.
        return std::pair<std::string, std::string>{};
    };
    // At most 900 seconds of game time, which is 3600 rounds of looking, tapping and stepping.
    for (float t = 0; t < 900 && won().first.empty(); t += 0.25f) {
        std::vector<Box> answers;
        const auto state = State();
        for (const auto& target : state["targets"]) {
            const auto path = target["path"].get<std::string>();
            if (path.starts_with("Answers/") || path.find("Stickers/Sticker") != std::string::npos) {
                answers.push_back(target["rect"].get<Box>());
            }
        }
        // The check for an empty list also keeps the remainder from being taken by zero, as
        // between questions there may be nothing to answer.
        if (!answers.empty()) Tap(answers[random() % answers.size()]);
        m_game->Handle("step 0.25");
    }
    const auto [number, key] = won();
    // The rest of the test relies on this: with an empty key, the search for the draggable button
    // below would match any sticker's button.
    ASSERT_FALSE(key.empty()) << "no sticker was won: " << State().dump();
    ASSERT_TRUE(Until([] { return Scene() == "StickerBookActivity"; }, 20, "Buttons/StickerBook"));

    // Looked up afresh at each call, because the current page changes as the book is used. It is
    // null while there is no book, so callers test it before asking whether it is hidden.
    const auto page = [] {
        return World::Find<StickerbookActivity>() ? World::Find<StickerbookActivity>()->currentPage()
                                                  : Ref<StickerbookPage>();
    };
    // Null until a button with the won sticker's key exists, which is how the loop below knows
    // that the friend's stickers are shown.
    const auto slot = [&key] {
        for (const auto& each : World::FindAll<StickerbookStickerButton>()) {
            if (each->key() == key) return each;
        }
        return Ref<StickerbookStickerButton>();
    };
    const std::string tile = "StickerButton - " + number;
    // Both rounds do the same things in the same book. Having seen the sticker in the first is the
    // only difference that should put out the star in the second.
    for (const bool firstVisit : {true, false}) {
        ASSERT_TRUE(Until([&] { return page() && !page()->hidden() && Find(tile); }, 10)) << tile;
        Shot(firstVisit ? "album-level.png" : "album-level-again.png");
        ASSERT_TRUE(Tap(tile));
        ASSERT_TRUE(Until([&] { return page() && !page()->hidden() && slot(); }, 10));
        m_game->Handle("step 2");
        Shot(firstVisit ? "album-stickers.png" : "album-stickers-again.png");
        EXPECT_TRUE(slot()->isUnlocked());
        // The button's own flag and the star object on the screen are checked separately, so that
        // one cannot change without the other unnoticed.
        EXPECT_EQ(slot()->isNew(), firstVisit);
        EXPECT_EQ(slot()->m_newStar->gameObject().activeSelf(), firstVisit);
        // From a friend's page this leads to the land's page, where the next round waits for the
        // tile again.
        ASSERT_TRUE(Tap("Screen/Back"));
        m_game->Handle("step 1");
    }

    ASSERT_TRUE(Tap("Screen/Painting"));
    ASSERT_TRUE(Until([] { return Scene() == "PaintingActivity"; }, 10));
    m_game->Handle("step 2");
    ASSERT_TRUE(Tap("Pictures/Panel/Grid/House"));
    m_game->Handle("step 2");
    ASSERT_TRUE(Tap("Toolbar/Stickers"));
    m_game->Handle("step 1");
    const auto button = Find("SubMenuStickers/View/Content/DraggableButton - " + key);
    const auto paper = Find("Area/Paper/Canvas");
    ASSERT_TRUE(button && paper);
    m_game->Handle(fmt::format("down 0 {} {}", (*button)[0] + (*button)[2] / 2, (*button)[1] + (*button)[3] / 2));
    // Ten even moves bring the finger to the middle of the paper, measured from the button's left
    // top corner. With the button at x 1000 and the paper's middle at 500, they go to 950, 900 and
    // so on down to 500. The step after each lets the game follow the drag instead of seeing one
    // jump.
    for (int i = 1; i <= 10; ++i) {
        m_game->Handle(fmt::format("move 0 {} {}",
                                   (*button)[0] + ((*paper)[0] + (*paper)[2] / 2 - (*button)[0]) * i / 10,
                                   (*button)[1] + ((*paper)[1] + (*paper)[3] / 2 - (*button)[1]) * i / 10));
        m_game->Handle("step 0.05");
    }
    m_game->Handle("up 0");
    m_game->Handle("step 1");
    Shot("album-painting.png");
    EXPECT_EQ(World::FindAll<PaintingSticker>().size(), 1u);
    for (const auto& line : m_errors) ADD_FAILURE() << "error logged: " << line;
}

TEST_F(StickerbookRobot, WithNoFriendMetTheHintHandNeverComes) {
    ASSERT_TRUE(Until([] { return Scene() == "hub_main_menu"; }, 20));
    m_game->Handle("step 2");
    ASSERT_TRUE(Until([] { return Scene() == "StickerBookActivity"; }, 10, "Buttons/StickerBook"));
    const auto book = [] { return World::Find<StickerbookActivity>(); };
    ASSERT_TRUE(Until([&] { return book() && book()->currentPage() && !book()->loading(); }, 10));
    // Well past the hand's idle wait, with nothing touched.
    m_game->Handle("step 25");
    const auto hand = World::Find<Hub::HelpController>();
    // Without this, a missing controller could not be told from one that rightly stays idle.
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->state(), Hub::HelpController::HelpState::None);
    for (const auto& line : m_errors) ADD_FAILURE() << "error logged: " << line;
}

TEST_F(StickerbookRobot, TheBookmarksTurnOnePageAtATimeAndBackOnALevelsPageGoesHome) {
    ASSERT_TRUE(Until([] { return Scene() == "hub_main_menu"; }, 20));
    m_game->Handle("step 2");
    ASSERT_TRUE(Until([] { return Scene() == "StickerBookActivity"; }, 10, "Buttons/StickerBook"));
    const auto book = [] { return World::Find<StickerbookActivity>(); };
    // Gives an empty name while there is no book or page, which matches no land, so Until can call
    // it from the start.
    const auto page = [&book] {
        return book() && book()->currentPage() ? book()->currentPage()->gameObject().name : "";
    };
    ASSERT_TRUE(Until([&] { return page() == "Level1" && !book()->loading(); }, 10));
    const auto first = book()->currentPage();

    ASSERT_TRUE(Tap("Tabs/Tab1"));  // the open one
    m_game->Handle("step 1");
    // Compares the page objects, not their names, so a page closed and built again for the same
    // land would fail too.
    EXPECT_EQ(book()->currentPage(), first);

    // A second bookmark while the first is turning is not heard.
    const auto third = Find("Tabs/Tab3"), second = Find("Tabs/Tab2");
    ASSERT_TRUE(third && second);
    // Both boxes were found beforehand and no step lies between the taps, so the second arrives
    // before the turn has had any time to finish.
    Tap(*third);
    Tap(*second);
    ASSERT_TRUE(Until([&] { return page() == "Level3" && !book()->loading(); }, 10));
    // Time for a turn to the second land to show itself, had that tap been kept for later.
    m_game->Handle("step 1");
    EXPECT_EQ(page(), "Level3");
    EXPECT_EQ(book()->currentTab()->tabType(), StickerbookActivity::TabType::Level3);

    ASSERT_TRUE(Tap("Screen/Back"));
    EXPECT_TRUE(Until([] { return Scene() == "hub_main_menu"; }, 10));
    for (const auto& line : m_errors) ADD_FAILURE() << "error logged: " << line;
}

TEST_F(StickerbookRobot, EveryLandsPageShowsAllItsFriendsInEveryWindow) {
    ASSERT_TRUE(Until([] { return Scene() == "hub_main_menu"; }, 20));
    m_game->Handle("step 2");
    ASSERT_TRUE(Until([] { return Scene() == "StickerBookActivity"; }, 10, "Buttons/StickerBook"));
    const auto book = [] { return World::Find<StickerbookActivity>(); };
    ASSERT_TRUE(Until([&] { return book() && book()->currentPage() && !book()->loading(); }, 10));
    // Wide, nearly square and very wide windows: 16:9, 4:3 and 20:9.
    const std::array<std::array<int, 2>, 3> sizes{{{1280, 720}, {1024, 768}, {2400, 1080}}};
    for (int land = 1; land <= 5; ++land) {
        // The book opens on the first land, so only the later ones need a tap. That tap is made in
        // the last window size of the land before.
        if (land > 1) {
            ASSERT_TRUE(Tap(fmt::format("Tabs/Tab{}", land)));
            ASSERT_TRUE(Until([&] { return !book()->loading() && !book()->currentPage()->hidden(); }, 10));
        }
        // the window changes under the open page, as a grown-up may turn or resize it
        for (const auto& [w, h] : sizes) {
            m_game->Handle(fmt::format("size {} {}", w, h));
            // long enough for the last of eighteen tiles to have popped in
            m_game->Handle("step 2.5");
            const auto state = State();
            // the page's view in window pixels, top down as the targets are; tiles may cover its middle
            std::optional<Box> page;
            const auto scroll = book()->currentPage()->gameObject().GetInChildren<ScrollRect>();
            const auto canvas = scroll ? scroll->gameObject().GetInParent<Canvas>() : nullptr;
            if (scroll && canvas && scroll->viewport()) {
                const Bounds bounds = scroll->viewport()->worldBounds();
                // The canvas counts height from the bottom and the targets from the top, hence the
                // flip below. In a window 720 high, a view from 70 to 650 gets its top at 720 -
                // 650 = 70 and a height of 580.
                const Vec2 low = canvas->WorldToScreen(bounds.Corner(0)),
                           high = canvas->WorldToScreen(bounds.Corner(7));
                const Vec2 least = glm::min(low, high), most = glm::max(low, high);
                page = Box{least.x, float(h) - most.y, most.x - least.x, most.y - least.y};
            }
            std::vector<Box> tiles;
            for (const auto& target : state["targets"]) {
                const auto path = target["path"].get<std::string>();
                if (path.find("StickerButton") != std::string::npos) tiles.push_back(target["rect"].get<Box>());
            }
            // Lands are counted from 1 here and levels from 0.
            const auto count = StickerbookPageZivavevuvi::Characters(StickerbookPageZivavevuvi::Level(land - 1)).size();
            ASSERT_TRUE(page) << "land " << land << " at " << w << "x" << h;
            // Targets are what a finger can reach, so a tile that exists but cannot be touched is
            // missing from the count.
            EXPECT_EQ(tiles.size(), count) << "land " << land << " at " << w << "x" << h;
            // the tiles use the page's room: they reach across its width or down its height
            Box spans{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Box& tile : tiles) {
                // Unlike the other boxes, this one holds left, top, right and bottom. With no
                // tiles it keeps its reversed starting values, and the width and height come out
                // negative and fail the next check.
                spans = {std::min(spans[0], tile[0]), std::min(spans[1], tile[1]),
                         std::max(spans[2], tile[0] + tile[2]), std::max(spans[3], tile[1] + tile[3])};
            }
            // One direction is enough, since the tiles' grid may fill only one: on a page of 1000
            // by 500 they must span 750 across or 375 down.
            EXPECT_TRUE(spans[2] - spans[0] >= 0.75f * (*page)[2] || spans[3] - spans[1] >= 0.75f * (*page)[3])
                << "land " << land << " at " << w << "x" << h;
            for (const Box& tile : tiles) {
                // The four edges are each allowed one pixel over, for rounding.
                EXPECT_GE(tile[0], (*page)[0] - 1) << "land " << land << " at " << w << "x" << h;
                EXPECT_LE(tile[0] + tile[2], (*page)[0] + (*page)[2] + 1) << "land " << land << " at " << w << "x" << h;
                EXPECT_GE(tile[1], (*page)[1] - 1) << "land " << land << " at " << w << "x" << h;
                EXPECT_LE(tile[1] + tile[3], (*page)[1] + (*page)[3] + 1) << "land " << land << " at " << w << "x" << h;
                // large enough for the friend's numeral to be read: 0.8 of a tile's own 160 at 720p
                EXPECT_GE(tile[3], 0.8f * 160 * float(h) / 720 - 1) << "land " << land << " at " << w << "x" << h;
            }
        }
    }
    for (const auto& line : m_errors) ADD_FAILURE() << "error logged: " << line;
}

}  // namespace
