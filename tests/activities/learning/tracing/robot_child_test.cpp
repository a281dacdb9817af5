/*
 * Starts the real game headless in a fresh data folder and plays its meet-and-trace records one
 * after another, once per language. Control alternates between injected touches and single frames:
 * a touch is queued, a frame lets the game see it, and the name of the activity's current state
 * tells the test when to act next. Each record is launched through the game manager, driven
 * through meeting, tutorial, tracing and reward, then finished, and the tracing scene must be gone
 * before the next launch.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_number.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "core/utils/algebra.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "hub/activity_data/activity_catalogue.h"
#include "hub/activity_data/activity_config.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

namespace Algebra = Games::Utils::Algebra;

/// The game from its start, in one language, and a child who plays every meet-and-trace record through by touch: it
/// drags the friend onto the other character, and writes the numerals with a wobbling finger.
class RobotChild : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 11;
        options.runtime.locale = GetParam();
        // Process id and language are both in the name, so test processes running side by side do
        // not share a profile. Clearing the folder first matters too: the reward check counts on a
        // profile that owns no stickers.
        m_folder = std::filesystem::temp_directory_path() /
                   ("tallycubes-robot-child-" + std::to_string(getpid()) + "-" + GetParam());
        std::filesystem::remove_all(m_folder);
        options.runtime.dataDir = m_folder;
        m_game = std::make_unique<Playtest>(options);
        // Drops what was logged while the game was being built. Errors from the eight seconds that
        // follow stay in the log and are reported with the first record.
        Log::TakeErrors();
        Step(8);
    }
    void TearDown() override {
        // The game goes before its data folder, so it is never left running on a deleted one.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    void Step(float seconds) { m_game->Handle("step " + std::to_string(seconds)); }
    static void Frame() { World::Step(1.0f / 60); }

    static std::string State() {
        // Gives an empty name while there is no activity, state machine or current state, so it
        // can be polled during scene loads.
        const auto activity = World::Find<TracingActivity>();
        const auto current = activity && activity->m_stateMachine ? activity->m_stateMachine->currentState() : nullptr;
        return current ? current->name : "";
    }
    /// Frames until the state is reached, for at most `seconds`.
    static bool WaitFor(const std::string& state, float seconds) {
        // Counts game time, not real time: 10 seconds are at most 600 frames. The state is looked
        // at before each frame, so one already reached costs none, and again at the end, so one
        // reached on the last frame still counts.
        for (int frame = 0; frame < int(seconds * 60) && State() != state; ++frame) Frame();
        return State() == state;
    }
    static Vec2 PixelOf(Vec3 world) { return Vec2(Camera::main()->WorldToScreenPoint(world)); }

    // Each touch event gets a frame of its own, 22 in all, so the game sees a moving finger rather
    // than a jump. The last move lands exactly on `to` before the finger lifts.
    static void Drag(Vec2 from, Vec2 to) {
        Input::InjectDown(0, from);
        Frame();
        for (int i = 1; i <= 20; ++i) {
            Input::InjectMove(0, Lerp(from, to, float(i) / 20));
            Frame();
        }
        Input::InjectUp(0);
        Frame();
    }

    /// Writes the current numeral, stroke by stroke, a little off the line and never quite steady.
    void WriteNumeral(std::mt19937& random) {
        const auto activity = World::Find<TracingActivity>();
        const auto number = activity->m_numberContainer->currentNumber();
        // A failed assertion leaves only this function; the test goes on and then fails at its
        // wait for the reward state.
        ASSERT_TRUE(number);
        const Transform& container = activity->m_tracingContainer->transform();
        const float scale = container.localScale().x;
        // Maps a point in the numeral's own units to the screen by the container's place and its x
        // scale, so the wobble added below grows with the numeral.
        const auto pixel = [&](Vec2 row) { return PixelOf(container.position() + Vec3(row * scale, 0)); };
        std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
        std::vector<std::vector<Vec2>> strokes;
        for (const TraceAction& action : number->traceActions()) {
            // An action without a start point carries on the stroke before it, so the finger stays
            // down across the join. The very first action opens a stroke whatever its flag says.
            if (action.hasStartPoint || strokes.empty()) strokes.emplace_back();
            // Samples lie about 0.05 apart: a length of 0.98 gives 20 pieces and 21 points. The
            // floor of 2 keeps a dot of no length from dividing by zero and still yields three
            // points.
            const int count = std::max(2, int(std::ceil(action.Length() / 0.05f)));
            for (int i = 0; i <= count; ++i) {
                const float t = float(i) / count;
                strokes.back().push_back(
                    action.isCurve ? Algebra::GetCubicBezierPosition(t, action.startPosition, action.endPosition,
                                                                     action.apexPositionA, action.apexPositionB)
                                   : Algebra::GetLinearPosition(t, action.startPosition, action.endPosition));
            }
        }
        for (const auto& stroke : strokes) {
            Input::InjectDown(0, pixel(stroke.front()));
            Frame();
            for (size_t i = 0; i < stroke.size(); ++i) {
                // The direction comes from the neighbours on both sides, held to the stroke's
                // ends. Where they coincide, as in a dot, there is no sideways direction and only
                // the jitter is left.
                const Vec2 along = stroke[std::min(i + 1, stroke.size() - 1)] - stroke[i > 0 ? i - 1 : 0];
                const Vec2 across = glm::length(along) > 0 ? Vec2(-along.y, along.x) / glm::length(along) : Vec2(0);
                const Vec2 at =
                    stroke[i] + across * 0.2f * std::sin(float(i) * 0.6f) + Vec2(jitter(random), jitter(random));
                // The sine swings the finger up to 0.2 to either side, once in about 10 points,
                // with at most 0.05 of jitter on each axis.
                Input::InjectMove(0, pixel(at));
                Frame();
            }
            Input::InjectUp(0);
            Frame();
        }
    }

    std::unique_ptr<Playtest> m_game;
    std::filesystem::path m_folder;
};

TEST_P(RobotChild, PlaysEveryMeetAndTraceRecordToItsEnd) {
    // A fixed seed repeats the same wobble on each run, so a numeral that fails will fail again.
    std::mt19937 random(4);
    int played = 0;
    for (const auto& entry : ActivityCatalogue::All()) {
        if (entry.type != "ActivityConfigMeetTheTC") continue;
        SCOPED_TRACE(entry.label);
        const auto record = Content::LoadNow<ActivityData::ActivityConfigMeetTheTC>(entry.address);
        ASSERT_TRUE(record);
        ASSERT_TRUE(Hub::LoadGameManager::HasInstance());
        Hub::LoadGameManager::Instance()->LoadGame(record, Hub::HubGlobals::MenuType::Games, true);
        for (int frame = 0; frame < 600 && Scenes::activeName() != "tracing"; ++frame) Frame();
        // A negative initial id means there is no earlier friend to drag, so the record opens
        // directly on the new character.
        ASSERT_TRUE(WaitFor(record->initialTallycubeID() < 0 ? "StateMeetNew" : "StateMeetLast", 10));
        if (record->initialTallycubeID() >= 0) {
            for (int frame = 0; frame < 240; ++frame) Frame();
            const auto activity = World::Find<TracingActivity>();
            const Vec3 friendAt = activity->m_draggableTallycube->collider()->bounds().center();
            const Vec3 targetAt = activity->m_targetTallycube->collider()->bounds().center();
            Drag(PixelOf(friendAt), PixelOf(targetAt));
            ASSERT_TRUE(WaitFor("StateMeetNew", 10)) << State();
        }
        ASSERT_TRUE(WaitFor("StateTraceTutorial", 60)) << State();
        // A drag from a pixel to itself is a press held still for 20 frames; it is what moves the
        // tutorial on to the tracing.
        Drag(Vec2(640, 4), Vec2(640, 4));
        ASSERT_TRUE(WaitFor("StateTraceInteraction", 2)) << State();
        for (size_t i = 0; i < record->configs().size(); ++i) WriteNumeral(random);
        ASSERT_TRUE(WaitFor("StateReward", 10)) << State();
        // A new profile has none of the character's stickers yet: the reward offers some, all of them its own.
        const auto& offered = World::Find<TracingActivity>()->m_reward->candidates();
        EXPECT_FALSE(offered.empty());
        for (const auto& sticker : offered) EXPECT_EQ(sticker.character, std::to_string(record->tallycubeID()));
        // Taking the errors here, inside the trace scope, pins them to the record that caused them
        // and leaves the log empty for the next.
        for (const auto& line : Log::TakeErrors()) ADD_FAILURE() << "error logged: " << line;
        ++played;
        // Back to the list of activities that it was launched from, as the reward's continue leads.
        Hub::LoadGameManager::Instance()->Finished();
        // Without this wait the next launch would find the old tracing scene still active and take
        // it for its own.
        for (int frame = 0; frame < 600 && Scenes::activeName() == "tracing"; ++frame) Frame();
    }
    // Catches a filter that matches nothing, which would otherwise pass. The number has to follow
    // the catalogue when records of this type are added or removed.
    EXPECT_EQ(played, 46);
}

INSTANTIATE_TEST_SUITE_P(Languages, RobotChild, ::testing::Values("en", "ko"));

}  // namespace
