/*
 * Plays quizzes through the playtest's text commands and checks what a child would meet on the
 * screen. A test launches a quiz, reads the JSON answer of "state" to find the rectangles that can
 * be tapped, taps their middles and then steps the clock so that the quiz reacts. Where the
 * commands don't tell enough, the tests look up the live objects in World, such as the buttons on
 * show or the colour of a card. SetUp starts a game before each test and TearDown ends it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "activities/learning/quiz/quiz_activity.h"
#include "activities/learning/quiz/quiz_ui_equation_card.h"
#include "activities/learning/quiz/quiz_ui_equation_panel.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/widgets/quiz_answer_button.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"

namespace {

/// Each quiz played by touch from the menu's launch to the reward, by a child who taps wrong
/// answers, the stage and the repeat button on the way.
class QuizRobot : public ::testing::TestWithParam<const char*>, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("quiz-robot", 11); }
    void TearDown() override { EndGame(); }
    std::string State() const { return StateOf<QuizActivity>(); }
};

TEST_P(QuizRobot, FinishesTheQuizByTouchWithWrongAnswersAndStrayTapsOnTheWay) {
    // The reply is searched as text. A refused launch ends the test here instead of after 400 s of
    // waiting.
    ASSERT_NE(m_game->Handle(std::string("launch ") + GetParam()).find("\"ok\":true"), std::string::npos);
    // A fixed seed gives the same picks and stray taps on each run, so a stall can be played
    // again.
    std::mt19937 random(5);
    std::vector<std::string> errors;
    int answered = 0, stray = 0;
    float seconds = 0;
    // At most 400 s of game time in quarter seconds, or 1600 rounds. The time reached is kept
    // outside the loop for the failure message.
    for (; seconds < 400 && State() != "Complete"; seconds += 0.25f) {
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        // Errors are gathered and reported at the end, so that one logged line doesn't cut the
        // play short.
        for (const auto& line : state["errors"]) errors.push_back(line.get<std::string>());
        std::vector<std::array<float, 4>> answers;
        for (const auto& target : state["targets"]) {
            // The list holds other controls too, such as the back and repeat buttons; only the
            // paths under "Answers/" are cards.
            if (target["path"].get<std::string>().starts_with("Answers/")) answers.push_back(target["rect"]);
        }
        if (!answers.empty()) {
            // A blind pick among the cards, right or wrong. The rectangle is left, top, width,
            // height: {100, 200, 80, 60} is tapped at 140 230.
            const auto& rect = answers[random() % answers.size()];
            m_game->Handle("tap " + std::to_string(rect[0] + rect[2] / 2) + " " +
                           std::to_string(rect[1] + rect[3] / 2));
            // Counts taps on cards, not right answers. Three questions each answered at the first
            // try would give 3, and the check at the end asks for more than that.
            ++answered;
        } else if (random() % 6 == 0) {
            // The repeat button while the line plays, or the empty stage.
            m_game->Handle(random() % 2 ? "tap 1206 74" : "tap 640 400");
            // Reached in about one of six rounds that offer no cards.
            ++stray;
        }
        m_game->Handle("step 0.25");
    }
    const auto activity = World::Find<QuizActivity>();
    ASSERT_TRUE(activity);
    EXPECT_EQ(State(), "Complete") << "stalled after " << seconds << " s in question "
                                   << activity->currentQuestionIndex();
    // A finished quiz is expected to leave its index at the count itself, here 3.
    EXPECT_EQ(activity->currentQuestionIndex(), activity->totalQuestions());
    EXPECT_EQ(activity->totalQuestions(), 3) << "a record of five questions plays three";
    EXPECT_GT(answered, activity->totalQuestions()) << "some picks should have been wrong";
    EXPECT_GT(stray, 0);
    for (const auto& line : errors) ADD_FAILURE() << "error logged: " << line;
}

// A child who asks for the question again and answers before it has been said: the line that goes on after the star
// must not bring that question's answers back, nor leave the next question without its own.
TEST_F(QuizRobot, AQuestionAnsweredWhileItIsRepeatedLeavesTheNextOneWhole) {
    ASSERT_NE(m_game->Handle("launch quiz_adding_1").find("\"ok\":true"), std::string::npos);
    // A snapshot of the buttons on show at the moment of the call; call it again after a step, as
    // the result doesn't follow the game.
    const auto showing = [] {
        std::vector<Ref<QuizAnswerButton>> shown;
        for (const auto& button : World::FindAll<QuizAnswerButton>()) {
            if (button->isShowing()) shown.push_back(button);
        }
        return shown;
    };
    // Taps the middle of the first target whose path ends this way. It returns false when none is
    // listed, so that the caller can fail rather than go on without a tap.
    const auto tap = [&](const std::string& ending) {
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& target : state["targets"]) {
            if (!target["path"].get<std::string>().ends_with(ending)) continue;
            const auto rect = target["rect"];
            m_game->Handle("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
                           std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
            return true;
        }
        return false;
    };
    // Steps in tenths of a second for up to 30 s. The condition is asked once more at the end, so
    // one met by the last step still counts, and one that holds already costs no time.
    const auto until = [&](const std::function<bool()>& done) {
        for (float t = 0; t < 30 && !done(); t += 0.1f) m_game->Handle("step 0.1");
        return done();
    };
    ASSERT_TRUE(until([&] { return State() == "Question" && !showing().empty(); }));
    const auto activity = World::Find<QuizActivity>();
    // Read before the repeat is asked for, so it belongs to the question being repeated.
    const int answer = activity->currentQuestion().answer();
    m_game->Handle("step 0.6");  // the answers have popped in
    ASSERT_TRUE(tap("Screen/Repeat"));
    m_game->Handle("step 0.1");
    bool answered = false;
    // The button is found by its value but tapped by its object's name, which is how its target's
    // path ends. With no match, answered stays false.
    for (const auto& button : showing()) {
        if (button->value() == answer) answered = tap(button->gameObject().name);
    }
    ASSERT_TRUE(answered);
    ASSERT_TRUE(until([&] { return State() == "Answer"; }));
    // Looks about thirty times over three seconds, and one sighting is enough to set it. The look
    // comes before the step, so the first moment of the answer state is covered too.
    bool cameBack = false;
    for (float t = 0; t < 3 && State() == "Answer"; t += 0.1f) {
        cameBack = cameBack || !showing().empty();
        m_game->Handle("step 0.1");
    }
    EXPECT_FALSE(cameBack) << "the answers came back over the star";
    // Two waits, so that a next question that never comes and one that comes without its answers
    // fail on different lines.
    ASSERT_TRUE(until([&] { return State() == "Question"; }));
    ASSERT_TRUE(until([&] { return !showing().empty(); }));
    // A full second lets all the options appear; a partial set then fails the count.
    m_game->Handle("step 1");
    EXPECT_EQ(showing().size(), activity->currentQuestion().m_options.size());
}

// A wrong pick marks the picked card alone, first as chosen and then as spent; the others keep their colour, so the
// cards give nothing away. Pictures, characters and numerals alike.
TEST_F(QuizRobot, AWrongPickMarksOnlyThePickedCard) {
    for (const char* quiz : {"quiz_pictures_1", "quiz_bonds_2", "quiz_numbers_1"}) {
        SCOPED_TRACE(quiz);
        // SetUp has already started a game, so it is ended before another starts. TearDown ends
        // the last one.
        EndGame();
        StartGame("quiz-wrong", 3);
        ASSERT_NE(m_game->Handle(std::string("launch ") + quiz).find("\"ok\":true"), std::string::npos);
        std::vector<Ref<QuizAnswerButton>> shown;
        for (float t = 0; t < 60 && shown.size() < 2; t += 0.1f) {
            m_game->Handle("step 0.1");
            // Emptied on each pass, so that only the buttons of this moment count and the loop
            // goes on until two show together in the question state.
            shown.clear();
            if (State() != "Question") continue;
            for (const auto& button : World::FindAll<QuizAnswerButton>()) {
                if (button->isShowing()) shown.push_back(button);
            }
        }
        ASSERT_GE(shown.size(), 2u);
        m_game->Handle("step 0.6");  // the answers have popped in
        const int answer = World::Find<QuizActivity>()->currentQuestion().answer();
        Ref<QuizAnswerButton> wrong;
        for (const auto& button : shown) {
            if (button->value() != answer) wrong = button;
        }
        ASSERT_TRUE(wrong);
        const auto podium = [](const Ref<QuizAnswerButton>& button) {
            return button->gameObject().Find("Podium")->Get<SpriteRenderer>()->color();
        };
        // Taken from the picked card before the tap and used for the others as well, so the cards
        // must all start in one colour.
        const Color white = podium(wrong);
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& target : state["targets"]) {
            if (!target["path"].get<std::string>().ends_with(wrong->gameObject().name)) continue;
            const auto rect = target["rect"];
            m_game->Handle(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                                       rect[1].get<float>() + rect[3].get<float>() / 2));
        }
        ASSERT_TRUE(wrong->selected()) << "the tap reached the card";
        Color chosen{};
        // Seconds since the tap: one step of 0.5 and two of 1 lead to 0.5, 1.5 and 2.5. The colour
        // seen at 0.5 must still be there at 1.5 and be gone at 2.5.
        for (const float at : {0.5f, 1.5f, 2.5f}) {
            m_game->Handle(at == 0.5f ? "step 0.5" : "step 1");
            for (const auto& button : shown) {
                if (button == wrong) continue;
                EXPECT_EQ(podium(button), white) << "an untouched card changed " << at << " s after the pick";
            }
            EXPECT_NE(podium(wrong), white) << at << " s after the pick";
            if (at == 0.5f) chosen = podium(wrong);
            if (at == 1.5f) {
                EXPECT_EQ(podium(wrong), chosen) << "still marked as chosen";
            }
        }
        EXPECT_NE(podium(wrong), chosen) << "spent after two seconds";
    }
}

/// A rectangle of the quiz's screen in window pixels from the top left, as the robot's targets are.
std::array<float, 4> OnScreen(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.gameObject().GetInParent<Canvas>();
    const Bounds bounds = rect.worldBounds();
    const Vec2 low = canvas->WorldToScreen(bounds.min), high = canvas->WorldToScreen(bounds.max);
    const float height = Screen::size().y;
    // The canvas's screen measures y from the bottom, so the higher corner becomes the top: in a
    // window 720 high, corners at y 500 and 620 give a top of 100 and a height of 120.
    return {std::min(low.x, high.x), height - std::max(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

TEST_F(QuizRobot, TheTensAndOnesFriendsAreLargeEnoughToReadAndEverythingStaysInTheWindow) {
    ASSERT_NE(m_game->Handle("launch quiz_tens_ones_4").find("\"ok\":true"), std::string::npos);
    for (float t = 0; t < 60 && State() != "Question"; t += 0.25f) m_game->Handle("step 0.25");
    ASSERT_EQ(State(), "Question");
    m_game->Handle("step 3");  // the panel is in and its cards revealed
    const auto panel = World::Find<QuizUIEquationPanel>();
    ASSERT_TRUE(panel);
    // the window changes under the question, as a grown-up may turn or resize it
    for (const auto& [w, h] : std::array<std::array<int, 2>, 3>{{{1280, 720}, {1024, 768}, {2400, 1080}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        m_game->Handle(fmt::format("size {} {}", w, h));
        m_game->Handle("step 0.5");
        // The least sizes grow with the window's height: at 1080 the factor is 1.5, so 140 pixels
        // become 210.
        const float pixelsAt720 = float(h) / 720;
        const auto strip = OnScreen(*panel->rect());
        int friends = 0;
        for (const auto& card : panel->cards()) {
            const auto box = OnScreen(*card->rect());
            // One pixel of slack on each side allows for rounding in the projection.
            EXPECT_GE(box[0], strip[0] - 1);
            EXPECT_LE(box[0] + box[2], strip[0] + strip[2] + 1);
            const auto character = card.As<QuizUIEquationCardTallycube>();
            if (!character) continue;
            ++friends;
            // window pixels a canvas unit, on this card, with the row's own fitting
            const float scale = box[3] / card->rect()->size().y;
            // the friend's picture, its numeral a fifth of it, and the number at its foot
            EXPECT_GE(character->m_tallycube->rect()->size().y * scale, 140 * pixelsAt720);
            // The font size is in canvas units, so it is scaled to window pixels first. At
            // 2400x1080 it must reach 40 * 1.5 = 60.
            EXPECT_GE(character->m_value->style.fontSize * scale, 40 * pixelsAt720);
        }
        // Without this count the size checks would pass on a panel that shows no friends.
        EXPECT_EQ(friends, 2);
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        int answers = 0;
        for (const auto& target : state["targets"]) {
            const auto path = target["path"].get<std::string>();
            const auto rect = target["rect"].get<std::array<float, 4>>();
            if (path.starts_with("Answers/")) {
                ++answers;
                EXPECT_GE(rect[1], 0) << path;
                EXPECT_LE(rect[1] + rect[3], float(h)) << path;
                EXPECT_GE(rect[0], 0) << path;
                EXPECT_LE(rect[0] + rect[2], float(w)) << path;
            }
            // the strip leaves the back and sound buttons clear
            if (path.ends_with("/Back")) {
                EXPECT_GT(strip[0], rect[0] + rect[2]) << path;
            }
            if (path.ends_with("/Repeat")) {
                EXPECT_LT(strip[0] + strip[2], rect[0]) << path;
            }
        }
        // Guards the window checks above, which would hold for an empty list.
        EXPECT_GE(answers, 2);
    }
}

// These names reach only the TEST_P play-through; the TEST_F tests name their own quizzes and
// can't call GetParam(). A quiz added here has to play three questions, as the play-through
// expects exactly that.
INSTANTIATE_TEST_SUITE_P(EveryLand, QuizRobot,
                         ::testing::Values("quiz_adding_1", "quiz_pictures_1", "quiz_numbers_1", "quiz_bonds_2",
                                           "quiz_more_fewer_2", "quiz_pictures_2", "quiz_teens_3", "quiz_twos_3",
                                           "quiz_doubles_3", "quiz_fives_4", "quiz_tens_4", "quiz_tens_ones_4",
                                           "quiz_tens_100_5", "quiz_compare_5", "quiz_squares_5"));

}  // namespace
