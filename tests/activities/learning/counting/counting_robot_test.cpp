/*
 * Plays whole counting games through the playtest text commands, from launch until the state is
 * Complete or the time allowance runs out. Each turn of the main loop reads the state as JSON,
 * gathers new errors and the touchable rectangles, makes at most a move or two and then steps the
 * game by a quarter of a second. Moves go in as touches, but the choice of move also reads the
 * live question and activity from the World. The random generator has a fixed seed, so the same
 * game states lead to the same choices.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_question_states.h"
#include "activities/learning/counting/counting_states.h"
#include "characters/digit/pipling_sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"

namespace {

using Rect = std::array<float, 4>;

// A rectangle is left, top, width and height, so {100, 200, 40, 60} has its centre at 120 230. The
// text goes straight into a touch command.
std::string Centre(const Rect& rect) {
    return std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] / 2);
}

/// Each counting game played by touch from the launch to the reward, by a child who drops groups beside the beds,
/// puts too many in and takes some out, presses the tick too early, picks wrong answers and taps the loudspeaker
/// while lines play.
class CountingRobot : public ::testing::TestWithParam<const char*>, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("counting-robot", 17); }
    void TearDown() override { EndGame(); }
    std::string State() const { return StateOf<CountingActivity>(); }

    /// The question state in play, if any.
    CountingStateQuestion* Question() const {
        // Each link may be absent between states or before the game is up, and then the answer is
        // null, which the loop takes as no question to play.
        const auto activity = World::Find<CountingActivity>();
        const auto machine = activity ? activity->gameObject().Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->FindComponent<CountingStateQuestion>() : nullptr;
    }

    /// Where the top of the revealed friend's number is, in window pixels from the top, seen by the camera that
    /// draws it.
    std::optional<Vec2> RevealedNumber() const {
        const auto reveal = World::Find<CountingStateReveal>();
        const auto container = reveal ? reveal->m_tallycubeContainer : Ref<GameObject>();
        const auto digit = container ? container->GetInChildren<PiplingSprite>() : nullptr;
        if (!digit) return std::nullopt;
        for (const auto& camera : World::FindAll<Camera>()) {
            // The mask holds one bit for each layer, so layer 3 is tested with 8. A camera that
            // does not draw the friend's layer would give a position nobody sees.
            if (!camera || !(camera->cullingMask() & (1u << container->layer))) continue;
            // the numeral is about half a cube tall over its middle
            const Vec3 top = digit->transform().TransformPoint({0, 0.5f, 0});
            const Vec3 pixel = camera->WorldToScreenPoint(top);
            // The camera measures y from the bottom and the window from the top: 700 in a window
            // 720 high becomes 20.
            return Vec2(pixel.x, Screen::size().y - pixel.y);
        }
        return std::nullopt;
    }

    // The steps between press, move and release let the game run with the finger down, so it sees
    // a drag and not a tap. A drag therefore takes 0.1 s of game time.
    void Drag(const Rect& from, const std::string& to) {
        m_game->Handle("down 1 " + Centre(from));
        m_game->Handle("step 0.05");
        m_game->Handle("move 1 " + to);
        m_game->Handle("step 0.05");
        m_game->Handle("up 1");
    }
};

TEST_P(CountingRobot, FinishesEveryQuestionByTouchWithMistakesOnTheWay) {
    ASSERT_NE(m_game->Handle(std::string("launch ") + GetParam()).find("\"ok\":true"), std::string::npos);
    std::mt19937 random(3);
    std::vector<std::string> errors;
    int answered = 0, stray = 0, overshoots = 0, early = 0, questions = 0, revealsSeen = 0;
    std::string seen;
    std::string last;
    float seconds = 0, revealedFor = 0;
    // Only the quarter second at the end of each turn is counted. The time spent inside drags
    // comes on top, so 900 is a limit on turns, 3600 of them, more than on game time.
    for (; seconds < 900 && State() != "Complete"; seconds += 0.25f) {
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        // Errors are kept for the end, so that one of them does not cut the game short and hide
        // how far it got.
        for (const auto& line : state["errors"]) errors.push_back(line.get<std::string>());
        const std::string now = State();
        if (now != last && now.starts_with("Question")) ++questions;
        // Leaving the reveal sets this back to zero. Quarters add up exactly in a float, so the
        // comparison with 2.0f is true on one turn of each reveal, the eighth.
        revealedFor = now == "Reveal" ? revealedFor + 0.25f : 0;
        if (revealedFor == 2.0f) {
            // grown to its size: the friend's number is in the window, whatever its height
            ++revealsSeen;
            const auto number = RevealedNumber();
            ASSERT_TRUE(number) << "question " << questions;
            EXPECT_GT(number->y, 0) << "question " << questions;
            EXPECT_LT(number->y, Screen::size().y) << "the number of question " << questions << " is above the window";
        }
        last = now;
        std::vector<Rect> answers, groups, targets;
        std::optional<Rect> tick;
        const auto* question = Question();
        for (const auto& target : state["targets"]) {
            const auto path = target["path"].get<std::string>();
            const Rect rect = target["rect"];
            if (path.starts_with("Popover/Panel/Answer")) answers.push_back(rect);
            // Exactly two slashes picks one depth below Targets and leaves out the parts nested
            // further down, which would otherwise be dropped on as if they were beds.
            if (path.starts_with("Targets/") && std::ranges::count(path, '/') == 2) targets.push_back(rect);
            if (path == "Tick") tick = rect;
            // A rectangle on the screen is not enough: the group must also be among the question's
            // active ones and enabled. The two are matched by the last part of the path, so the
            // names must differ within a question.
            if (path.starts_with("Groups/") && question) {
                const std::string name = path.substr(path.rfind('/') + 1);
                for (const auto& group : question->activeDraggableObjects()) {
                    if (group && group->name() == name && group->isEnabled()) groups.push_back(rect);
                }
            }
        }
        // Remembers the latest situation for the failure message, since a stalled game shows
        // little by the time the limit is reached.
        if (question && question->judged()) seen = "judged, playing " + state["sounds"].dump();
        // Quiz answers come before anything else. The pick is random, so wrong ones get tapped
        // too, and the loop goes on until the game accepts one.
        if (!answers.empty()) {
            m_game->Handle("tap " + Centre(answers[random() % answers.size()]));
            ++answered;
        } else if (question && !question->judged() && !targets.empty()) {
            const int placed = question->currentCount();
            const int goal = World::Find<CountingActivity>()->currentQuestion().count();
            seen = "placed " + std::to_string(placed) + " of " + std::to_string(goal) + ", " +
                   std::to_string(groups.size()) + " groups free, tick " + (tick ? "shown" : "hidden");
            const Rect& bed = targets[random() % targets.size()];
            if (random() % 7 == 0) {
                // The loudspeaker while a line plays, or a group let go in the middle of nowhere.
                if (random() % 2 || groups.empty()) {
                    m_game->Handle("tap 1206 74");
                } else {
                    Drag(groups[random() % groups.size()], "640 440");
                }
                // A stray move uses up the turn, so the count is read afresh before the next
                // proper move.
                ++stray;
            } else if (placed > goal) {
                // Takes blobs out by tapping a bed picked at random. If that one is empty nothing
                // changes, and a later turn picks again.
                m_game->Handle("tap " + Centre(bed));
            } else if (placed == goal && tick) {
                m_game->Handle("tap " + Centre(*tick));
            } else if (placed < goal && !groups.empty()) {
                Drag(groups[random() % groups.size()], Centre(bed));
                // Now and then one group too many, then the tick pressed too early, to be put right after.
                if (placed + 1 >= goal && random() % 3 == 0 && groups.size() > 1) {
                    // The condition on the size keeps the divisor above zero. With four groups the
                    // index runs from 1 to 3, so the first group is never the extra one.
                    Drag(groups[(random() % (groups.size() - 1)) + 1], Centre(bed));
                    ++overshoots;
                } else if (tick && random() % 4 == 0) {
                    m_game->Handle("tap " + Centre(*tick));
                    ++early;
                }
            }
        }
        m_game->Handle("step 0.25");
    }
    const auto activity = World::Find<CountingActivity>();
    ASSERT_TRUE(activity);
    EXPECT_EQ(State(), "Complete") << "stalled after " << seconds << " s in " << State() << " of question "
                                   << activity->currentQuestionIndex() << ": " << seen;
    // The index ends one past the last question, so after three questions it is 3.
    EXPECT_EQ(activity->currentQuestionIndex(), activity->totalQuestions());
    EXPECT_EQ(activity->totalQuestions(), 3);
    // A run without a single mistake would prove nothing about recovering from them.
    EXPECT_GT(stray + overshoots + early, 0);
    // Each of the three reveals must last long enough to reach the two-second look at the number.
    EXPECT_EQ(revealsSeen, 3);
    for (const auto& line : errors) ADD_FAILURE() << "error logged: " << line;
}

INSTANTIATE_TEST_SUITE_P(EveryLand, CountingRobot,
                         ::testing::Values("counting_beds_1", "counting_bus_1", "counting_beds_more_1",
                                           "counting_beds_2", "counting_bus_2", "counting_bus_more_2",
                                           "counting_beds_teens_3", "counting_bus_twos_3", "counting_beds_twos_3",
                                           "counting_bus_fives_4", "counting_beds_tens_4", "counting_beds_fives_4",
                                           "counting_bus_tens_5", "counting_beds_tens_5", "counting_bus_fives_5"));

}  // namespace
