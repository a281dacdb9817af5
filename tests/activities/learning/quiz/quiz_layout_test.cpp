#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "activities/learning/quiz/quiz_activity.h"
#include "engine/input/event_system.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "hub/media/simple_video_player.h"
#include "playtest/playtest.h"
#include "support/paths.h"
#include "support/playtest_fixture.h"

namespace {

/// The quiz's intro clip as it plays, slid in, on a screen of one shape.
class QuizIntroOnScreen : public ::testing::TestWithParam<Vec2i>, protected PlaytestGame {
protected:
    void SetUp() override {
        StartGame("quiz-layout", 5, 4, GetParam());
        ASSERT_NE(m_game->Handle("launch quiz_bonds_2").find("\"ok\":true"), std::string::npos);
        for (int i = 0; i < 100 && !Clip(); ++i) m_game->Handle("step 0.05");
        // The clip slides in over 0.75 s once its first picture is up, and plays for three seconds.
        m_game->Handle("step 1");
    }
    void TearDown() override { EndGame(); }
    static GameObject* Clip() {
        const auto player = World::Find<SimpleVideoPlayer>();
        GameObject* clip = player ? &player->gameObject() : nullptr;
        return clip && clip->activeInHierarchy() ? clip : nullptr;
    }
    static std::string State() {
        const auto activity = World::Find<QuizActivity>();
        const auto machine = activity ? activity->gameObject().Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->name : "";
    }
    /// Window pixels from the bottom left.
    static Rect OnScreen(const GameObject& object) {
        const auto canvas = object.GetInParent<Canvas>();
        const Bounds box = object.rect()->worldBounds();
        const Vec2 a = canvas->WorldToScreen(box.min), b = canvas->WorldToScreen(box.max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    }

};

// While the clip plays a child must still see the way back and the sound button whole, and a tap on any part of them
// must reach them, not the clip.
TEST_P(QuizIntroOnScreen, TheClipIsLargeInViewAndLeavesTheCornerButtonsWholeToSeeAndTap) {
    const GameObject* clip = Clip();
    ASSERT_TRUE(clip) << "the clip is not up";
    ASSERT_EQ(State(), "VideoIntro");
    const Vec2 window(GetParam());
    const Rect shown = OnScreen(*clip);
    EXPECT_GE(shown.min.x, 0);
    EXPECT_GE(shown.min.y, 0);
    EXPECT_LE(shown.max.x, window.x);
    EXPECT_LE(shown.max.y, window.y);
    EXPECT_GE(shown.size().x, 0.55f * window.x) << "too small to watch";
    EXPECT_NEAR(shown.size().x / shown.size().y, 16.0f / 9, 0.02f) << "the clip is stretched";
    for (const char* corner : {"Screen/Back", "Screen/Repeat"}) {
        const GameObject* button = World::sceneRoot().Find(corner).get();
        ASSERT_TRUE(button) << corner;
        const Rect at = OnScreen(*button);
        EXPECT_TRUE(at.max.x <= shown.min.x || shown.max.x <= at.min.x || at.max.y <= shown.min.y ||
                    shown.max.y <= at.min.y)
            << corner << " is under the clip";
        // The lower half of the button, inside its round face.
        for (const Vec2 fraction : {Vec2(0.5f, 0.2f), Vec2(0.3f, 0.35f), Vec2(0.7f, 0.35f)}) {
            const auto hit = EventSystem::Raycast(at.min + at.size() * fraction);
            const GameObject* reached = hit.object.get();
            while (reached && reached != button) reached = reached->parent();
            EXPECT_EQ(reached, button) << "a tap low on " << corner << " reaches "
                                       << (hit.object ? hit.object->Path() : std::string("nothing"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeShapes, QuizIntroOnScreen,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
