/*
 * Writes numerals with a simulated finger in the running tracing scene and checks which paths
 * count as written, which as mistakes, and which states follow. Most tests call Begin to place
 * digits and cut the demonstration short, Strokes to read the true curves, Draw to turn them into
 * a press, moves and a lift, and then State or Written to judge. The later ones cover the scene's
 * opening, the meeting of two characters, launch records and the reward. One game serves the whole
 * suite, so a test sets up the row or reloads the scene itself and compares mistakes with a count
 * noted beforehand.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <random>

#include "activities/learning/tracing/trace_dot.h"
#include "activities/learning/tracing/trace_object_config.h"
#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_number.h"
#include "activities/learning/tracing/tracing_state_trace_interaction.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "characters/figure/tallycube2.h"
#include "core/audio/audio_manager.h"
#include "core/profile/player_manager.h"
#include "core/utils/algebra.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "hub/activity_data/activity_config.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

namespace Algebra = Games::Utils::Algebra;

/// The tracing scene, played headless, with a finger that follows paths given in the numeral row's own units.
class FingerPath : public ::testing::Test {
protected:
    // Runs once for the suite, so that the game is loaded a single time.
    static void SetUpTestSuite() {
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 3;
        // The process id keeps runs side by side out of each other's data. The folder is emptied
        // first, as an id can come round again.
        options.runtime.dataDir =
            std::filesystem::temp_directory_path() / ("tallycubes-finger-path-" + std::to_string(getpid()));
        std::filesystem::remove_all(options.runtime.dataDir);
        options.scene = "tracing";
        s_game = std::make_unique<Playtest>(options);
    }
    static void TearDownTestSuite() {
        // The game goes first, so that it is closed before its data folder is deleted.
        s_game.reset();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("tallycubes-finger-path-" + std::to_string(getpid())));
    }

    void SetUp() override {
        // Drops what was logged before this test, so that TearDown reports only the test's own
        // errors.
        Log::TakeErrors();
        Step(1.5f);
    }
    void TearDown() override {
        // Lifts a finger that the test left down, either on purpose or because an ASSERT ended it
        // early; the next test shares this game.
        Input::InjectUp(0);
        Step(0.1f);
        // A logged error fails the test. One that expects an error has to take it from the log
        // itself, as the refused launch record does.
        for (const auto& line : Log::TakeErrors()) ADD_FAILURE() << "error logged: " << line;
    }

    // The number travels as text with six decimals: a frame of 1/60 is sent as 0.016667.
    static void Step(float seconds) { s_game->Handle("step " + std::to_string(seconds)); }

    // Gives an empty string when there is no activity, no state machine or no current state, so it
    // can be polled while a scene is loading.
    static std::string State() {
        const auto activity = World::Find<TracingActivity>();
        const auto current = activity && activity->m_stateMachine ? activity->m_stateMachine->currentState() : nullptr;
        return current ? current->name : "";
    }

    /// Puts the digits on the row, shows them as the activity does, and cuts the demonstration short.
    static void Begin(const std::vector<int>& digits) {
        std::vector<Shared<TraceObjectConfig>> configs;
        for (int digit : digits) {
            configs.push_back(Content::LoadNow<TraceObjectConfig>("activities/tracing/digit_" + std::to_string(digit)));
        }
        BeginWith(configs);
    }
    // An ASSERT in here leaves only this helper. The failure is recorded, but the calling test
    // goes on.
    static void BeginWith(const std::vector<Shared<TraceObjectConfig>>& configs) {
        const auto activity = World::Find<TracingActivity>();
        ASSERT_TRUE(activity);
        // The row is filled before the introduction starts, so that it shows the new numerals.
        activity->m_numberContainer->Setup(configs);
        activity->ContinueToTraceIntro();
        Step(1.2f);
        ASSERT_EQ(State(), "StateTraceTutorial");
        // A press anywhere ends the demonstration.
        Input::InjectDown(0, Vec2(640, 4));
        Step(1.0f / 60);
        // The press lasts one frame before the lift, and the pause lets the states move on to the
        // interaction, which is the one that accepts strokes.
        Input::InjectUp(0);
        Step(0.3f);
        ASSERT_EQ(State(), "StateTraceInteraction");
    }

    static Vec2 Pixel(Vec2 row) {
        const auto activity = World::Find<TracingActivity>();
        const Transform& container = activity->m_tracingContainer->transform();
        // Scales the row point, moves it to the container's place and projects it through the main
        // camera: with a scale of 0.5 the point (2, 1) lies (1, 0.5) from the container. Only the
        // container's own scale enters and no rotation, so turning it would put the finger off the
        // curve.
        const Vec3 world = container.position() + Vec3(row * Vec2(container.localScale()), 0);
        return Vec2(Camera::main()->WorldToScreenPoint(world));
    }

    /// One stroke: press at its first point, move a frame a point, and lift.
    static void Draw(const std::vector<Vec2>& stroke) {
        // The stroke must not be empty. Its first point is used for the press and again for the
        // first move, so 60 points take 62 frames, about a second.
        Input::InjectDown(0, Pixel(stroke.front()));
        Step(1.0f / 60);
        for (const Vec2 point : stroke) {
            Input::InjectMove(0, Pixel(point));
            Step(1.0f / 60);
        }
        Input::InjectUp(0);
        Step(1.0f / 60);
    }

    /// The current numeral's strokes along the true curves, in row units, a point every `step`.
    static std::vector<std::vector<Vec2>> Strokes(float step) {
        // Reads the numeral whose turn it is at the time of the call. Call it after Begin, and
        // again once the row has moved on; after the last numeral there is no current one to read.
        const auto number = World::Find<TracingActivity>()->m_numberContainer->currentNumber();
        std::vector<std::vector<Vec2>> strokes;
        for (const TraceAction& action : number->traceActions()) {
            // A segment with a start point needs a fresh press and opens a new stroke; the others
            // continue the stroke before. The first segment opens one whatever its flag says.
            if (action.hasStartPoint || strokes.empty()) strokes.emplace_back();
            // A length of 1 with a step of 0.06 gives 17 pieces and so 18 points, both ends
            // included. The lower bounds leave a segment of no length with two pieces. Where
            // segments join, the shared point comes twice and the finger rests there for a frame.
            const int count = std::max(2, int(std::ceil(std::max(action.Length(), 0.01f) / step)));
            for (int i = 0; i <= count; ++i) {
                const float t = float(i) / count;
                strokes.back().push_back(
                    action.isCurve ? Algebra::GetCubicBezierPosition(t, action.startPosition, action.endPosition,
                                                                     action.apexPositionA, action.apexPositionB)
                                   : Algebra::GetLinearPosition(t, action.startPosition, action.endPosition));
            }
        }
        return strokes;
    }

    /// Pushes each point off the stroke, across it, by a wave of `amplitude` row units and a little jitter.
    static std::vector<Vec2> Wobble(const std::vector<Vec2>& stroke, float amplitude, std::mt19937& random) {
        std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
        std::vector<Vec2> wobbly;
        for (size_t i = 0; i < stroke.size(); ++i) {
            // The direction runs from the point before to the point after, held at the ends of the
            // stroke: the first point uses itself and the second.
            const Vec2 along = stroke[std::min(i + 1, stroke.size() - 1)] - stroke[i > 0 ? i - 1 : 0];
            // Turned a quarter, so that (1, 0) gives (0, 1). Neighbours at the same place have no
            // direction, and a zero vector avoids the division by zero.
            const Vec2 across = glm::length(along) > 0 ? Vec2(-along.y, along.x) / glm::length(along) : Vec2(0);
            // One wave takes about nine points, as 2π / 0.7 is 8.98. It starts at zero, so only
            // the jitter moves the press away from the stroke's start.
            wobbly.push_back(stroke[i] + across * amplitude * std::sin(float(i) * 0.7f) +
                             Vec2(jitter(random), jitter(random)));
        }
        return wobbly;
    }

    // The reward may already have followed the completion when the test looks, so both states
    // count.
    static bool Written() { return State() == "StateTraceComplete" || State() == "StateReward"; }

    static int Mistakes() { return World::Find<TracingStateTraceInteraction>(true)->trys(); }

    static inline std::unique_ptr<Playtest> s_game;
};

TEST_F(FingerPath, AWobblyFingerWritesEveryDigit) {
    std::mt19937 random(5);
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE("digit " + std::to_string(digit));
        Begin({digit});
        const int mistakes = Mistakes();
        // The finger stays within about 0.29 row units of the curve: 0.22 for the wave and up to
        // 0.07 for jitter along both axes.
        for (const auto& stroke : Strokes(0.06f)) Draw(Wobble(stroke, 0.22f, random));
        EXPECT_TRUE(Written()) << State();
        EXPECT_EQ(Mistakes(), mistakes);
    }
}

TEST_F(FingerPath, AScribbleOverTheDigitDoesNotWriteIt) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> across(-1.1f, 1.1f), down(-1.7f, 1.7f);
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE("digit " + std::to_string(digit));
        Begin({digit});
        // The scribble begins at the digit's true start, so it is the path and not the press that
        // keeps the digit unwritten.
        const Vec2 first = Strokes(0.06f).front().front();
        std::vector<Vec2> scribble{first};
        for (int turn = 0; turn < 14; ++turn) {
            const Vec2 to(across(random), down(random));
            // The list grows by one point as i does, so size() - i keeps naming the point where
            // this leg began. With 5 points, i = 1 reads index 4; with 6, i = 2 reads index 4
            // again. Fourteen legs of eight make 113 points with the first.
            for (int i = 1; i <= 8; ++i) scribble.push_back(Lerp(scribble[scribble.size() - i], to, float(i) / 8));
        }
        Draw(scribble);
        EXPECT_FALSE(Written());
    }
}

TEST_F(FingerPath, AStraightSwipeAcrossACurvedDigitDoesNotWriteIt) {
    for (int digit : {0, 2, 3, 5, 6, 8, 9}) {
        SCOPED_TRACE("digit " + std::to_string(digit));
        Begin({digit});
        const auto strokes = Strokes(0.06f);
        const Vec2 from = strokes.front().front();
        // The swipe goes straight to the stroke's farthest point and then straight to its end. It
        // touches the places a finger must reach but leaves out the curve between them, and it
        // stays a real swipe even where a stroke ends near its start.
        Vec2 farthest = from;
        for (const Vec2 point : strokes.front()) {
            if (glm::distance(point, from) > glm::distance(farthest, from)) farthest = point;
        }
        std::vector<Vec2> swipe;
        for (int i = 0; i <= 40; ++i) swipe.push_back(Lerp(from, farthest, float(i) / 40));
        for (int i = 1; i <= 40; ++i) swipe.push_back(Lerp(farthest, strokes.front().back(), float(i) / 40));
        const int mistakes = Mistakes();
        Draw(swipe);
        EXPECT_FALSE(Written());
        EXPECT_GT(Mistakes(), mistakes) << "a swipe should stray from the stroke";
    }
}

TEST_F(FingerPath, TwoDigitsAreWrittenLeftThenRightWithAFreshPress) {
    Begin({2, 3});
    const auto container = World::Find<TracingActivity>()->m_numberContainer;
    // Kept to tell that the row has moved on to the other numeral.
    const auto left = container->currentNumber();
    // Strokes is asked once, before the loop, so the change of numeral on the last lift doesn't
    // disturb it. The same call below then reads the second numeral.
    for (const auto& stroke : Strokes(0.06f)) Draw(stroke);
    ASSERT_NE(container->currentNumber(), left);
    EXPECT_EQ(State(), "StateTraceInteraction");
    for (const auto& stroke : Strokes(0.06f)) Draw(stroke);
    EXPECT_TRUE(Written());
    EXPECT_FALSE(container->currentNumber());
}

TEST_F(FingerPath, LiftingInMidStrokeStartsTheNumeralAgainWithoutAMistake) {
    Begin({7});
    const int mistakes = Mistakes();
    auto stroke = Strokes(0.06f).front();
    // Cutting the stroke in half makes Draw lift the finger midway.
    stroke.resize(stroke.size() / 2);
    Draw(stroke);
    EXPECT_EQ(State(), "StateTraceReset");
    Step(0.3f);
    EXPECT_EQ(State(), "StateTraceInteraction");
    EXPECT_EQ(Mistakes(), mistakes);
    // Drawn from the first point again, as the lift threw the first half away.
    for (const auto& whole : Strokes(0.06f)) Draw(whole);
    EXPECT_TRUE(Written());
}

TEST_F(FingerPath, LiftingBetweenStrokesIsNoMistake) {
    Begin({4});
    const auto strokes = Strokes(0.06f);
    ASSERT_EQ(strokes.size(), 2u);
    Draw(strokes[0]);
    // A pause with the finger up between two strokes must not lead to the reset that a lift in
    // mid-stroke does.
    Step(1.0f);
    EXPECT_EQ(State(), "StateTraceInteraction");
    Draw(strokes[1]);
    EXPECT_TRUE(Written());
}

TEST_F(FingerPath, ThreeStraysOfferTheContinueButtonWhichFinishes) {
    Begin({0});
    const auto strays = [] {
        const auto stroke = Strokes(0.06f).front();
        // Starts properly and then leaves sideways, to 1.4 row units from the start.
        Draw({stroke.front(), stroke.front() + Vec2(0.4f, 0), stroke.front() + Vec2(0.9f, 0),
              stroke.front() + Vec2(1.4f, 0)});
    };
    const int mistakes = Mistakes();
    const auto button = World::Find<TracingStateTraceInteraction>(true)->m_continueButton;
    // Goes by the running count and not by three passes, so mistakes counted earlier shorten it.
    // The check against the first count ends the loop when a stray isn't noticed.
    while (Mistakes() < 3) {
        strays();
        Step(0.3f);
        ASSERT_EQ(State(), "StateTraceInteraction");
        ASSERT_GT(Mistakes(), mistakes);
    }
    Step(0.3f);
    ASSERT_TRUE(button->activeSelf());
    // Called directly instead of through a tap; that the button is offered has just been checked.
    World::Find<TracingStateTraceInteraction>()->ForceContinue();
    EXPECT_TRUE(Written());
}

TEST_F(FingerPath, StillnessBringsTheDemonstrationBackAndAPressEndsIt) {
    Begin({5});
    Step(4.2f);
    EXPECT_EQ(State(), "StateTraceTutorial");
    // The finger stays down at the end of this test, and TearDown lifts it.
    Input::InjectDown(0, Pixel(Vec2(0)));
    Step(0.05f);
    EXPECT_EQ(State(), "StateTraceReset");
}

TEST_F(FingerPath, TheRowShowsOnlyTheSlotsItHasDigitsForAndGivesTheLeftOneTheUnitLook) {
    const auto container = World::Find<TracingActivity>()->m_numberContainer;
    Begin({4});
    ASSERT_EQ(container->activeNumbers().size(), 1u);
    EXPECT_FALSE(container->m_numbers[1]->gameObject().activeSelf());
    EXPECT_FALSE(container->m_numbers[2]->gameObject().activeSelf());
    EXPECT_EQ(container->collider()->size, Vec3(2.5f, 4, 1));
    EXPECT_EQ(container->m_numbers[0]->transform().localPosition().x, 0) << "a lone numeral stands in the middle";

    Begin({2, 3});
    const auto& row = container->activeNumbers();
    ASSERT_EQ(row.size(), 2u);
    // The look goes by place from the left and not by place value: in a row of 2 and 3, the 2 is
    // the Unit.
    EXPECT_EQ(row[0]->type(), TracingNumberType::Unit);
    EXPECT_EQ(row[1]->type(), TracingNumberType::Ten);
    EXPECT_EQ(row[0]->m_filledSpriteRenderer->sprite, row[0]->config()->filledSpriteUnit());
    EXPECT_EQ(row[1]->m_filledSpriteRenderer->sprite, row[1]->config()->filledSpriteTen());
    const float gap = row[1]->transform().localPosition().x - row[0]->transform().localPosition().x;
    // Both widths enter in full, so width() acts as half of a numeral's extent. With widths of 1
    // and a spacing of 0.5 the centres would lie 2.5 apart, at -1.25 and 1.25.
    EXPECT_FLOAT_EQ(gap, row[0]->width() + container->m_spacing + row[1]->width());
    EXPECT_NEAR(row[0]->transform().localPosition().x, -gap / 2, 1e-5) << "the row is centred";
    // The dots and strokes follow the numeral to its place in the row.
    const auto strokes = row[1]->traceActions();
    // The config's points are relative to the numeral's own middle, while the number's are moved
    // by its place in the row, half the gap to the right.
    EXPECT_NEAR(strokes.front().startPosition.x, row[1]->config()->TraceActions().front().startPosition.x + gap / 2,
                1e-5);
}

TEST_F(FingerPath, EveryDigitHasADotForEachPointItsFingerMustReach) {
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE("digit " + std::to_string(digit));
        Begin({digit});
        const auto number = World::Find<TracingActivity>()->m_numberContainer->currentNumber();
        size_t points = 0;
        for (const TraceAction& action : number->config()->TraceActions())
            points += action.SubsectionPositions().size();
        // The expected number comes from the config's segments, so it doesn't depend on how the
        // row built its dots.
        EXPECT_EQ(number->dots().size(), points);
    }
}

TEST_F(FingerPath, ASegmentWithoutDotsIsTracedButNotDotted) {
    const auto config = std::make_shared<TraceObjectConfig>();
    config->m_tracingMinDistance = 0.3f;
    config->m_tracingMaxDistance = 0.7f;
    for (const bool dotted : {true, false, true}) {
        TraceAction line;
        // Only the first segment has a start point, so the three make one stroke without a lift.
        line.hasStartPoint = config->traceActions.empty();
        line.displayDots = dotted;
        line.subsections = 2;
        // The segments start at x -0.9, -0.3 and 0.3, each falling from y 1 to -1 while moving 0.6
        // to the right. The next one starts straight above the end of the last, so the finger
        // jumps up between them.
        const float x = float(config->traceActions.size()) * 0.6f - 0.9f;
        line.startPosition = {x, 1};
        line.endPosition = {x + 0.6f, -1};
        line.UpdateValues();
        config->traceActions.push_back(line);
    }
    BeginWith({config});
    const auto dots = World::Find<TracingActivity>()->m_numberContainer->currentNumber()->dots();
    // Four dots for each of the two dotted segments and none for the middle one, so the third
    // segment's are 4 to 7.
    ASSERT_EQ(dots.size(), 8u);
    // Through the undotted middle and just past the third segment's start: its second dot is the one to reach.
    const auto stroke = Strokes(0.06f).front();
    // A segment about 2.09 long gives 35 pieces and 36 points, so the stroke has 108. The third
    // segment begins at index 72, and 108 * 2 / 3 + 1 = 73 is the point just after it.
    const size_t third = stroke.size() * 2 / 3 + 1;
    // Draw's steps are written out here, because the dots have to be checked while the finger is
    // still down.
    Input::InjectDown(0, Pixel(stroke.front()));
    Step(1.0f / 60);
    for (size_t i = 0; i < stroke.size(); ++i) {
        Input::InjectMove(0, Pixel(stroke[i]));
        Step(1.0f / 60);
        if (i == third) {
            EXPECT_EQ(dots[4]->State(), TraceDot::eState::Completed);
            EXPECT_EQ(dots[5]->State(), TraceDot::eState::Active);
        }
    }
    Input::InjectUp(0);
    Step(1.0f / 60);
    EXPECT_TRUE(Written());
}

TEST_F(FingerPath, OpensByIntroducingTheCharacterAndThenShowsHowToWriteIt) {
    // Earlier tests have taken the shared game past its opening, so the scene is loaded again.
    Scenes::Load("tracing");
    std::vector<std::string> heard;
    for (int frame = 0; frame < 60 * 20 && State() != "StateTraceTutorial"; ++frame) {
        Step(1.0f / 60);
        for (const auto& key : AudioManager::Instance()->PlayingKeys()) {
            // Single frames catch short lines too. A key is noted only when it differs from the
            // last one noted, so a line that plays for many frames stands once.
            if (heard.empty() || heard.back() != key) heard.push_back(key);
        }
    }
    EXPECT_EQ(State(), "StateTraceTutorial");
    const std::vector<std::string> lines = {"tracing_this_is", "number_1", "tracing_made_of", "number_1",
                                            "tracing_cube"};
    auto at = heard.begin();
    for (const auto& line : lines) {
        // Each search goes on from the last match, so the lines must come in this order, with
        // other sounds allowed between them. It doesn't step past that match, which works because
        // no two neighbours in the list are the same.
        at = std::find(at, heard.end(), line);
        ASSERT_NE(at, heard.end()) << line << " was not heard in its place";
    }
    Step(0.5f);
    const auto playing = AudioManager::Instance()->PlayingKeys();
    EXPECT_NE(std::ranges::find(playing, "tracing_digit_1"), playing.end())
        << "the demonstration comes with the digit's writing line";
}

/// The scene opened afresh for a number built from two others.
void OpenFor(int number, int from, const std::vector<int>& digits) {
    Scenes::Load("tracing");
    Ref<TracingActivity> activity;
    // Waits up to two seconds for the activity to appear. The world is stepped directly, as the
    // fixture's Step can't be reached from here.
    for (int frame = 0; frame < 120 && !activity; ++frame) {
        World::Step(1.0f / 60);
        activity = World::Find<TracingActivity>();
    }
    ASSERT_TRUE(activity);
    // Set as soon as the activity is found, before its opening states go on to use them in place
    // of the scene's own values.
    activity->m_tallycubeID = number;
    activity->m_initialTallycubeID = from;
    activity->m_traceConfigs.clear();
    for (int digit : digits) {
        activity->m_traceConfigs.push_back(
            Content::LoadNow<TraceObjectConfig>("activities/tracing/digit_" + std::to_string(digit)));
    }
}

Vec2 PixelOfHolder(const Ref<TracingTallycube>& holder) {
    return Vec2(Camera::main()->WorldToScreenPoint(holder->collider()->bounds().center()));
}

TEST_F(FingerPath, AFriendDroppedOnTheOtherMakesTheNewCharacterWhoseNumeralIsThenTraced) {
    OpenFor(3, 2, {3});
    Step(0.5f);
    ASSERT_EQ(State(), "StateMeetLast");
    Step(3.5f);
    const auto activity = World::Find<TracingActivity>();
    const auto friendHolder = activity->m_draggableTallycube, target = activity->m_targetTallycube;
    // The friend is what the old number lacks to the new one: 3 - 2 = 1.
    ASSERT_EQ(friendHolder->tallycube()->Number(), 1);
    ASSERT_EQ(target->tallycube()->Number(), 2);

    // A drop beside the target puts the friend back and says nothing.
    const Vec2 home = PixelOfHolder(friendHolder), onTarget = PixelOfHolder(target);
    Input::InjectDown(0, home);
    Step(1.0f / 60);
    for (int i = 1; i <= 10; ++i) {
        // Straight away from its place by 300 pixels, where the target isn't.
        Input::InjectMove(0, Lerp(home, Vec2(home.x, home.y + 300), float(i) / 10));
        Step(1.0f / 60);
    }
    Input::InjectUp(0);
    Step(0.6f);
    EXPECT_EQ(State(), "StateMeetCombine");
    EXPECT_TRUE(friendHolder->showing());
    EXPECT_EQ(target->tallycube()->Number(), 2);

    // Pressed where the friend stands now. The moves begin at home, which fits because the failed
    // drop has put it back there.
    Input::InjectDown(0, PixelOfHolder(friendHolder));
    Step(1.0f / 60);
    for (int i = 1; i <= 10; ++i) {
        Input::InjectMove(0, Lerp(home, onTarget, float(i) / 10));
        Step(1.0f / 60);
    }
    Input::InjectUp(0);
    Step(0.5f);
    EXPECT_EQ(target->tallycube()->Number(), 3);
    for (int frame = 0; frame < 60 * 30 && State() != "StateTraceTutorial"; ++frame) Step(1.0f / 60);
    EXPECT_EQ(State(), "StateTraceTutorial");
    EXPECT_EQ(activity->m_numberContainer->currentNumber()->config()->id(), 3);
}

TEST_F(FingerPath, EveryHintOfTheCombineSaysWhatToDoAgain) {
    OpenFor(3, 2, {3});
    for (int frame = 0; frame < 60 * 20 && State() != "StateMeetCombine"; ++frame) Step(1.0f / 60);
    ASSERT_EQ(State(), "StateMeetCombine");
    // Left alone, the hand comes back every so often; each time the narrator asks again, up to the last line.
    std::map<std::string, int> starts;
    std::vector<std::string> before;
    // 400 tenths, or 40 s, with no touch at all.
    for (int tenth = 0; tenth < 10 * 40; ++tenth) {
        Step(0.1f);
        const auto now = AudioManager::Instance()->PlayingKeys();
        // Adds one only when a key plays now and didn't in the sample before: a line heard through
        // ten samples counts once.
        for (const auto& key : now) starts[key] += std::ranges::find(before, key) == before.end();
        before = now;
    }
    EXPECT_EQ(State(), "StateMeetCombine");
    EXPECT_GE(starts["tracing_drag"], 3);
    EXPECT_EQ(starts["tracing_onto"], starts["tracing_drag"]) << "the chain runs to its end each time";
}

TEST_F(FingerPath, MeetingACharacterUnlocksItAndTheTwoItIsBuiltFrom) {
    // The scene doesn't always bring the service with it, so it is created when there is none yet.
    if (!Player::PlayerManager::HasInstance()) {
        Instantiate(Content::LoadNow<Template>("core/services/PlayerManager"));
    }
    auto* player = Player::PlayerManager::Instance();
    ASSERT_TRUE(player);
    OpenFor(9, 6, {9});
    Step(0.2f);
    // 9 is met from 6, and the friend that joins it is 9 - 6 = 3. All three are unlocked at the
    // opening, long before anything is traced.
    for (const char* number : {"9", "6", "3"}) EXPECT_TRUE(player->IsNumberUnlocked(number)) << number;
}

TEST_F(FingerPath, ALaunchRecordSaysWhichNumberIsMetAndTraced) {
    if (!Hub::LoadGameManager::HasInstance()) Instantiate(Content::LoadNow<Template>("hub/launch/LoadGameManager"));
    const auto record = std::make_shared<ActivityData::ActivityConfigMeetTheTC>();
    Fields::Fill(*record, Data::ParseYaml("{m_label: meet_test, m_level: 1, m_sceneName: tracing, m_tallycubeID: 5, "
                                          "m_initialTallycubeID: 4, m_configs: [activities/tracing/digit_5]}",
                                          "test.yaml"));
    Hub::LoadGameManager::Instance()->LoadGame(record, Hub::HubGlobals::MenuType::Games, false);
    for (int frame = 0; frame < 600 && State() != "StateMeetLast"; ++frame) Step(1.0f / 60);
    ASSERT_EQ(State(), "StateMeetLast");
    Step(3.0f);
    const auto activity = World::Find<TracingActivity>();
    EXPECT_EQ(activity->m_targetTallycube->tallycube()->Number(), 4);
    // The record gives 5 and 4, and the friend follows from them as 5 - 4 = 1.
    EXPECT_EQ(activity->m_draggableTallycube->tallycube()->Number(), 1);
    EXPECT_EQ(activity->m_numberContainer->currentNumber()->config()->id(), 5);
}

TEST_F(FingerPath, ALaunchRecordOfAnotherKindIsRefusedAndTheScenesOwnNumberMet) {
    if (!Hub::LoadGameManager::HasInstance()) Instantiate(Content::LoadNow<Template>("hub/launch/LoadGameManager"));
    const auto record = std::make_shared<ActivityData::ActivityConfigQuiz>();
    Fields::Fill(*record, Data::ParseYaml("{m_label: quiz_test, m_level: 1, m_sceneName: tracing}", "test.yaml"));
    // The old activity is remembered because State() would answer from it until the new scene has
    // replaced it. The loop below waits for both another activity and its first meeting.
    const Ref<TracingActivity> before = World::Find<TracingActivity>();
    Hub::LoadGameManager::Instance()->LoadGame(record, Hub::HubGlobals::MenuType::Games, false);
    for (int frame = 0; frame < 600 && (World::Find<TracingActivity>() == before || State() != "StateMeetNew");
         ++frame) {
        Step(1.0f / 60);
    }
    EXPECT_EQ(State(), "StateMeetNew");
    // Takes the one expected error out of the log, which also keeps TearDown from failing the test
    // over it.
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("[TracingActivity]"), std::string::npos) << errors.front();
    EXPECT_EQ(World::Find<TracingActivity>()->tallycubeID(), 1);
}

TEST_F(FingerPath, TheRewardFollowsTheWrittenNumberAndItsContinueLeavesTheActivity) {
    Begin({1});
    for (const auto& stroke : Strokes(0.06f)) Draw(stroke);
    for (int frame = 0; frame < 60 * 10 && State() != "StateReward"; ++frame) Step(1.0f / 60);
    ASSERT_EQ(State(), "StateReward");
    // Gives the reward time to play before its continue is used; the handler is then called
    // directly instead of by a tap.
    Step(8.0f);
    World::Find<TracingActivity>()->m_reward->UE_ClickContinue();
    for (int frame = 0; frame < 60 * 10 && Scenes::activeName() == "tracing"; ++frame) Step(1.0f / 60);
    EXPECT_NE(Scenes::activeName(), "tracing");
}

}  // namespace
