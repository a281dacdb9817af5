/*
 * Plays counting questions by touch and checks that the count stays right when drops and taps come
 * too fast, too late or in the wrong place. The fixture launches a game, steps it until a first
 * question can be played, and sends touches as text commands at places it reads from the game's
 * own state. Results are then read straight from the live scene objects. Game time moves only with
 * the step commands, so the waits between touches decide what the game has had time to do.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_question_states.h"
#include "activities/learning/counting/counting_target.h"
#include "engine/input/event_system.h"
#include "engine/scene/screen.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "hub/help/help_controller.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

using Rect = std::array<float, 4>;

// A Rect here is left, top, width and height, so {100, 50, 40, 20} gives the point 120, 60,
// written as the two numbers a touch command takes.
std::string Centre(const Rect& rect) {
    return std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] / 2);
}

/// A counting game launched and played up to its first question, with the places a finger can reach at hand.
class CountingGame : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, because the record and the seed differ. The seed
    // settles which question comes first, and some tests lean on that.
    void Launch(const std::string& label, uint32_t seed) {
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-counting-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = seed;
        options.runtime.dataDir = m_folder;
        m_game = std::make_unique<Playtest>(options);
        m_game->Handle("step 4");
        ASSERT_NE(m_game->Handle("launch " + label).find("\"ok\":true"), std::string::npos);
        // At most 80 rounds of 0.25, so a game that never gets to a question fails below instead
        // of hanging. Taps are sent only during the intro, as later they could change the
        // question.
        for (int i = 0; i < 80 && !Ready(); ++i) {
            if (State() == "Intro") m_game->Handle("tap 640 300");
            m_game->Handle("step 0.25");
        }
        ASSERT_TRUE(Ready()) << "no question to play after the intro, but " << State();
        m_game->Handle("step 2");
    }
    void TearDown() override {
        // The game must be gone before the folder it keeps its data in is removed.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    // Empty while there is no activity, no state machine or no current state, so that loops can
    // ask at any moment, also while the game still loads.
    std::string State() const {
        const auto activity = World::Find<CountingActivity>();
        const auto machine = activity ? activity->gameObject().Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->name : "";
    }
    // Null when the current state holds no question, as in the quiz. Callers that may run past the
    // end of a question have to check it each time.
    CountingStateQuestion* Question() const {
        const auto activity = World::Find<CountingActivity>();
        const auto machine = activity ? activity->gameObject().Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->FindComponent<CountingStateQuestion>() : nullptr;
    }
    /// A question whose groups are all at home and whose first target can be reached.
    bool Ready() {
        // The cheap checks come first; Reach has the whole state written out and parsed.
        if (!Question() || Question()->activeDraggableObjects().empty()) return false;
        const auto reach = Reach();
        return std::ranges::any_of(reach, [](const auto& each) { return each.first.ends_with("/T0"); });
    }
    int Goal() const { return World::Find<CountingActivity>()->currentQuestion().count(); }
    int InTargets() const {
        int sum = 0;
        for (const auto& target : Question()->activeDraggableTargets()) sum += target ? target->count() : 0;
        return sum;
    }
    // A group counts as away while it is disabled, which covers both one that was placed and one
    // still gliding home.
    int GroupsAway() const {
        int away = 0;
        for (const auto& group : Question()->activeDraggableObjects()) away += group && !group->isEnabled();
        return away;
    }

    /// Every reachable thing by its path.
    std::map<std::string, Rect> Reach() {
        // A snapshot: it has to be taken again after a step or a touch, since things move, appear
        // and go. Should a path occur twice, the later rectangle replaces the earlier.
        std::map<std::string, Rect> found;
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& target : state["targets"]) {
            found[target["path"].get<std::string>()] = target["rect"];
        }
        return found;
    }
    /// The groups still at home, by where they are.
    std::vector<Rect> FreeGroups() {
        std::vector<Rect> free;
        const auto reach = Reach();
        for (const auto& group : Question()->activeDraggableObjects()) {
            // A disabled group cannot be picked up, so it is left out even if something of that
            // name is still listed.
            if (!group || !group->isEnabled()) continue;
            for (const auto& [path, rect] : reach) {
                // The slash before the name makes the whole last part of the path match, not just
                // its ending. The result keeps the order of the question's groups, not that of the
                // paths.
                if (path.starts_with("Groups/") && path.ends_with("/" + group->name())) free.push_back(rect);
            }
        }
        return free;
    }
    Rect FirstTarget() {
        for (const auto& [path, rect] : Reach()) {
            if (path.starts_with("Targets/") && path.ends_with("/T0")) return rect;
        }
        // Only records the failure. The caller goes on with an empty rectangle, whose centre is 0,
        // 0.
        ADD_FAILURE() << "no target to reach";
        return {};
    }
    // Each touch event gets a step of its own, so that the game sees press, move and release one
    // after the other. A drag takes 0.15 of game time in all.
    void Drag(const Rect& from, const std::string& to) {
        m_game->Handle("down 1 " + Centre(from));
        m_game->Handle("step 0.05");
        m_game->Handle("move 1 " + to);
        m_game->Handle("step 0.05");
        m_game->Handle("up 1");
        m_game->Handle("step 0.05");
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
};

TEST_F(CountingGame, TooManyDroppedQuicklyThenTakenOutCompletesTheCountOnce) {
    Launch("counting_beds_2", 4);
    ASSERT_EQ(State(), "QuestionGameA");
    const int goal = Goal();
    // The test needs goal + 1 groups to drop: a goal of 9 takes ten of them.
    ASSERT_LT(goal, 10) << "pick a seed whose first question leaves room to drop too many";
    const Rect bed = FirstTarget();
    // Faster than the blobs' cheer, so that no count is checked in between.
    for (int i = 0; i < goal + 1; ++i) {
        // Asked for anew on each round, because the group just dropped is no longer free.
        const auto free = FreeGroups();
        ASSERT_FALSE(free.empty());
        Drag(free.front(), Centre(bed));
    }
    // Time enough for a count to be checked. One too many must not end the question, so the state
    // stays and the count stands at goal + 1.
    m_game->Handle("step 2");
    EXPECT_EQ(State(), "QuestionGameA");
    EXPECT_EQ(Question()->currentCount(), goal + 1);
    // The hand shows at once, not after the wait for help, that a tap on the bed takes one out.
    const auto hand = World::Find<Hub::HelpController>();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->state(), Hub::HelpController::HelpState::Animating);
    ASSERT_EQ(hand->positions().size(), 1u);
    const Vec3 bedAt = Question()->activeDraggableTargets().front()->transform().position();
    EXPECT_NEAR(hand->positions().front().x, bedAt.x, 0.01f);
    m_game->Handle("tap " + Centre(bed));
    m_game->Handle("step 0.1");
    EXPECT_EQ(Question()->currentCount(), goal);
    // Judged as soon as the tap brings the count down to the goal, without another drop.
    EXPECT_TRUE(Question()->judged());
    // A second tap once the count is right takes nothing away.
    m_game->Handle("tap " + Centre(bed));
    m_game->Handle("step 0.1");
    EXPECT_EQ(Question()->currentCount(), goal);
    // The question's own count and the sum over the beds are kept apart, so both are checked: a
    // blob taken out of one alone would show here.
    EXPECT_EQ(InTargets(), goal);
    m_game->Handle("step 1");
    EXPECT_EQ(State(), "Quiz");
}

// Three groups are away when the tap comes: two in the bed and one in the air. The tap has to pick
// one of the two placed, so the count goes from 2 to 1.
TEST_F(CountingGame, ATapGivesBackAPlacedGroupAndNeverOneOnItsWayHome) {
    Launch("counting_beds_2", 4);
    const Rect bed = FirstTarget();
    Drag(FreeGroups().front(), Centre(bed));
    Drag(FreeGroups().front(), Centre(bed));
    // Let go far from its home and from every bed: it glides back and cannot be picked up meanwhile.
    Drag(FreeGroups().back(), "60 330");
    m_game->Handle("tap " + Centre(bed));
    m_game->Handle("step 0.1");
    EXPECT_EQ(Question()->currentCount(), 1);
    EXPECT_EQ(InTargets(), 1);
    // Long enough for both the returned group and the stray one to reach home, which leaves a
    // single group away.
    m_game->Handle("step 3");
    EXPECT_EQ(GroupsAway(), 1) << "the group in bed and the blob in bed must agree";
    EXPECT_EQ(FreeGroups().size(), Question()->activeDraggableObjects().size() - 1);
}

TEST_F(CountingGame, AGroupedCountJudgedRightIsNotChangedByTapsOrDrops) {
    Launch("counting_bus_twos_3", 4);
    ASSERT_EQ(State(), "QuestionGameB");
    const int goal = Goal();
    // The number to reach is in view, large, while the groups are put in.
    const auto* grouped = dynamic_cast<CountingStateQuestionGameB*>(Question());
    // Checked in this order so that a question of another kind fails here instead of being read
    // through a null pointer.
    ASSERT_TRUE(grouped && grouped->m_targetCard && grouped->m_targetNumber);
    EXPECT_TRUE(grouped->m_targetCard->activeInHierarchy());
    EXPECT_NEAR(grouped->m_targetCard->transform().localScale().x, 1, 1e-3f);
    EXPECT_EQ(grouped->m_targetNumber->text, std::to_string(goal));
    EXPECT_GE(grouped->m_targetNumber->shownSize(), 60.0f);
    const Rect bus = FirstTarget();
    // Goes by the count and not by the number of drops, as one group can bring several blobs.
    while (Question()->currentCount() < goal) {
        const auto free = FreeGroups();
        ASSERT_FALSE(free.empty());
        Drag(free.front(), Centre(bus));
    }
    m_game->Handle("step 1");
    const auto reach = Reach();
    // Unlike QuestionGameA, which judged by itself above, this game is judged after a tap on the
    // tick.
    ASSERT_TRUE(reach.contains("Tick"));
    m_game->Handle("tap " + Centre(reach.at("Tick")));
    m_game->Handle("step 0.1");
    // The touches that follow only mean something once the answer is judged; before that a tap on
    // the bus may rightly take a group out.
    ASSERT_TRUE(Question()->judged());
    m_game->Handle("tap " + Centre(bus));
    m_game->Handle("step 0.1");
    m_game->Handle("tap 1206 74");
    m_game->Handle("step 0.1");
    EXPECT_EQ(Question()->currentCount(), goal);
    EXPECT_EQ(InTargets(), goal);
    for (int i = 0; i < 40 && State() == "QuestionGameB"; ++i) m_game->Handle("step 0.25");
    EXPECT_EQ(State(), "Count");
}

TEST_F(CountingGame, WhileTheQuizAsksNoTouchOnItsPanelReachesTheGroupsOrBedsUnderIt) {
    Launch("counting_beds_1", 4);
    ASSERT_EQ(State(), "QuestionGameA");
    const Rect bed = FirstTarget();
    // Question is tested first, because the last drop can end the question and the state may
    // already have moved on.
    while (Question() && Question()->currentCount() < Goal()) {
        const auto free = FreeGroups();
        ASSERT_FALSE(free.empty());
        Drag(free.front(), Centre(bed));
    }
    for (int i = 0; i < 40 && State() != "Quiz"; ++i) m_game->Handle("step 0.25");
    ASSERT_EQ(State(), "Quiz");
    m_game->Handle("step 1.5");  // the panel has risen
    // The groups left at home are hidden under the panel: none can be reached, between the cards neither.
    std::vector<Rect> cards;
    for (const auto& [path, rect] : Reach()) {
        EXPECT_FALSE(path.starts_with("Groups/")) << path << " takes touches under the quiz";
        if (path.starts_with("Popover/Panel/Answer")) cards.push_back(rect);
    }
    ASSERT_EQ(cards.size(), 3u);
    // Start values beyond any screen, so that the first card replaces all four. Top is the smaller
    // number, as these rectangles count y downwards.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const Rect& card : cards) {
        left = std::min(left, card[0]), right = std::max(right, card[0] + card[2]);
        top = std::min(top, card[1]), bottom = std::max(bottom, card[1] + card[3]);
    }
    const float height = float(Screen::size().y);
    // A net of 17 by 7 points over the cards, the gaps between them and 30 pixels to each side: i
    // = 0 is left - 30 and i = 16 is right + 30.
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 6; ++j) {
            const Vec2 at(left - 30 + (right - left + 60) * float(i) / 16, top + (bottom - top) * float(j) / 6);
            // The raycast counts y from the bottom: in a window 720 high, 100 from the top becomes
            // 620.
            const auto hit = EventSystem::Raycast(Vec2(at.x, height - at.y));
            GameObject* handler = EventSystem::HandlerOf<IPointerDown>(hit.object.get());
            // Something that takes no press may still take a click, so that is tried next. A point
            // that reaches neither is fine.
            if (!handler) handler = EventSystem::HandlerOf<IPointerClick>(hit.object.get());
            if (!handler) continue;
            EXPECT_FALSE(handler->FindComponent<CountingDraggableObject>() ||
                         handler->FindComponent<CountingDraggableTarget>())
                << "a touch at " << at.x << ", " << at.y << " on the quiz's panel reaches " << handler->name;
        }
    }
    // A drag from a hidden group's place to the bed changes nothing.
    const auto placed = [] {
        int sum = 0;
        for (const auto& target : World::Find<CountingActivity>()->activeDraggableTargets()) sum += target->count();
        return sum;
    };
    const int before = placed();
    ASSERT_EQ(before, Goal());
    // Pressed 10 pixels above the cards' lower edge, halfway across them, then pulled to where the
    // bed was before the panel rose.
    m_game->Handle("down 1 " + std::to_string((left + right) / 2) + " " + std::to_string(bottom - 10));
    m_game->Handle("step 0.05");
    m_game->Handle("move 1 " + Centre(bed));
    m_game->Handle("step 0.05");
    m_game->Handle("up 1");
    m_game->Handle("step 0.5");
    EXPECT_EQ(State(), "Quiz");
    EXPECT_EQ(placed(), before);
}

}  // namespace
