/*
 * Checks where the counting games put their beds, buses, groups and number card on screens of
 * different shapes. The fixture launches one record at one window size, waits for its question and
 * the popping in, and resizes the window if the case asks for it. The tests on it then measure the
 * live objects, using world units for the play area and window pixels where the card has to be
 * compared with it. The last test needs no game and checks the grid arithmetic alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_layout.h"
#include "activities/learning/counting/counting_question_states.h"
#include "activities/learning/counting/counting_target.h"
#include "activities/learning/counting/counting_widgets.h"
#include "characters/blobs/dotling.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "playtest/playtest.h"
#include "support/paths.h"
#include "support/playtest_fixture.h"

namespace {

// An object without a box collider gives a default Bounds, so the callers need no null check.
Bounds BoxOf(const GameObject& object) {
    const auto box = object.Get<BoxCollider>();
    return box ? box->bounds() : Bounds{};
}

// Looks at x and y only, as depth does not show on the screen. Edges that just touch do not
// overlap: 0 to 2 beside 2 to 4 fails on 2 < 2.
bool OverlapInView(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// One case of the layout tests: a record, the window it starts in and the limits it has to meet.
struct Screen {
    const char* record;
    Vec2i size;
    /// The least a blob may measure, world units, in a bed or bus and in a group.
    float smallestBlob;
    /// The window's size once the question is out, when it is resized then.
    Vec2i resized{0};
};

/// A question's beds or buses and groups as the game lays them out on a screen of that shape, once they have popped in.
class CountingLayoutOnScreen : public ::testing::TestWithParam<Screen>, protected PlaytestGame {
protected:
    // The resize comes only after the question is laid out, so such a case checks that a standing
    // layout follows the window and not just that a new one fits.
    void SetUp() override {
        StartGame("counting-layout", 5, 4, GetParam().size);
        ASSERT_NE(m_game->Handle(std::string("launch ") + GetParam().record).find("\"ok\":true"), std::string::npos);
        for (int i = 0; i < 60 && !Question(); ++i) m_game->Handle("step 0.5");
        m_game->Handle("step 6");
        if (const Vec2i size = GetParam().resized; size.x > 0) {
            m_game->Handle("size " + std::to_string(size.x) + " " + std::to_string(size.y));
            m_game->Handle("step 1");
        }
    }
    void TearDown() override { EndGame(); }
    // Null until the activity's current state is a question, which is what SetUp waits for.
    static CountingStateQuestion* Question() {
        const auto activity = World::Find<CountingActivity>();
        const auto machine = activity ? activity->gameObject().Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->FindComponent<CountingStateQuestion>() : nullptr;
    }

};

TEST_P(CountingLayoutOnScreen, EverythingIsInViewApartBigEnoughAndALetGoGroupLandsInItsBed) {
    const auto* question = Question();
    ASSERT_TRUE(question);
    const auto camera = Camera::main();
    ASSERT_TRUE(camera);
    // The orthographic size is half the view's height. With a size of 6 in a 1024 by 768 window,
    // whose aspect is 4 / 3, the view reaches 6 up and down and 8 to each side.
    const float halfHeight = camera->orthographicSize(), halfWidth = halfHeight * camera->aspect();
    const Vec3 eye = camera->transform().position();
    auto inView = [&](const Bounds& box) {
        return box.min.x >= eye.x - halfWidth && box.max.x <= eye.x + halfWidth && box.min.y >= eye.y - halfHeight &&
               box.max.y <= eye.y + halfHeight;
    };

    std::vector<Bounds> boxes;
    // Start values that the first target and the first group replace. The two meet in the check
    // that all groups lie below all targets.
    float lowestTarget = 1e9f, highestGroup = -1e9f;
    const auto& targets = question->activeDraggableTargets();
    const auto& groups = question->activeDraggableObjects();
    ASSERT_FALSE(targets.empty());
    ASSERT_FALSE(groups.empty());
    for (const auto& target : targets) {
        const Bounds box = BoxOf(target->gameObject());
        EXPECT_TRUE(inView(box)) << target->name() << " is cut off";
        lowestTarget = std::min(lowestTarget, box.min.y);
        boxes.push_back(box);
        for (const auto& slot : target->children()) {
            EXPECT_GE(slot->m_dotling->transform().worldScale().x, GetParam().smallestBlob) << "a place is too small";
        }
        // A group dragged over the middle of the bed is held at its depth value; it must land inside.
        const auto& group = *groups.front();
        // The third value is a depth as seen from the camera: the group's own m_zDepth added to
        // its distance from the eye along z.
        const float held = group.m_zDepth + std::abs(group.transform().position().z - eye.z);
        EXPECT_TRUE(target->IsPositionInTarget({box.center().x, box.center().y, held})) << target->name();
        // Just inside the top left corner, so that the whole box is shown to take a drop and not
        // its middle alone.
        EXPECT_TRUE(target->IsPositionInTarget({box.min.x + 0.05f, box.max.y - 0.05f, held})) << target->name();
    }
    for (const auto& group : groups) {
        const Bounds box = BoxOf(group->gameObject());
        EXPECT_TRUE(inView(box)) << group->name() << " is cut off";
        highestGroup = std::max(highestGroup, box.max.y);
        boxes.push_back(box);
        for (const auto& blob : group->m_dotlings) {
            EXPECT_GE(blob->transform().worldScale().x, GetParam().smallestBlob) << "a blob is too small to grab";
        }
    }
    // The tick belongs to QuestionGameB, so in other questions it is neither measured nor compared
    // with the rest.
    if (const auto tick = World::Find<CountingButtonContinue>(); tick && question->name() == "QuestionGameB") {
        const Bounds box = BoxOf(tick->gameObject());
        EXPECT_TRUE(inView(box)) << "the tick is cut off";
        boxes.push_back(box);
    }
    // World y grows upwards, so the top of the highest group may at most touch the bottom of the
    // lowest target.
    EXPECT_LE(highestGroup, lowestTarget) << "the groups reach into the beds";
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 compares each pair once and no box with itself. Boxes are in the order
        // targets, groups, tick, which tells what the printed numbers mean.
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(OverlapInView(boxes[i], boxes[j])) << i << " and " << j;
    }
}

// In the games of groups the number to reach stays up while the child drags: it must be whole, big, and on nothing
// that is counted, dropped on or tapped.
TEST_P(CountingLayoutOnScreen, TheNumberToReachIsLargeInViewAndCoversNothingToSeeOrTouch) {
    const auto* question = Question();
    ASSERT_TRUE(question);
    if (question->name() != "QuestionGameB") GTEST_SKIP() << "no number to reach in this game";
    const GameObject* card = World::sceneRoot().Find("Screen/Target").get();
    ASSERT_TRUE(card && card->activeInHierarchy());
    const auto canvas = card->GetInParent<Canvas>();
    ASSERT_TRUE(canvas);
    // The size the window has now: that of the resize if there was one, else the one it started
    // with.
    const Vec2 window(GetParam().resized.x > 0 ? GetParam().resized : GetParam().size);
    // Takes the conversion as an argument, because the card and buttons go through the canvas and
    // the beds and groups through the camera. Both end in window pixels and can then be compared.
    auto pixels = [&](const Bounds& box, auto&& toScreen) {
        const Vec2 a = toScreen(box.min), b = toScreen(box.max);
        // Sorts the corners again, so the rectangle holds even if a conversion turns an axis
        // round.
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    const Rect shown = pixels(card->rect()->worldBounds(), [&](Vec3 at) { return canvas->WorldToScreen(at); });
    EXPECT_GE(shown.min.x, 0);
    EXPECT_GE(shown.min.y, 0);
    EXPECT_LE(shown.max.x, window.x);
    EXPECT_LE(shown.max.y, window.y);
    // In a window 768 high that is about 108 pixels, in one 1080 high about 151.
    EXPECT_GE(shown.size().y, 0.14f * window.y) << "too small to read from a child's arm's length";
    // Clear on one side is enough, and edges that touch count as apart.
    auto apart = [](const Rect& a, const Rect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    const auto camera = Camera::main();
    auto world = [&](Vec3 at) { return Vec2(camera->WorldToScreenPoint(at)); };
    for (const auto& target : question->activeDraggableTargets()) {
        EXPECT_TRUE(apart(shown, pixels(BoxOf(target->gameObject()), world))) << target->name();
    }
    for (const auto& group : question->activeDraggableObjects()) {
        EXPECT_TRUE(apart(shown, pixels(BoxOf(group->gameObject()), world))) << group->name();
    }
    // Both buttons are on the same canvas as the card, so they are converted the same way.
    for (const char* corner : {"Screen/Back", "Screen/Repeat"}) {
        const GameObject* button = World::sceneRoot().Find(corner).get();
        ASSERT_TRUE(button) << corner;
        const Rect at = pixels(button->rect()->worldBounds(), [&](Vec3 p) { return canvas->WorldToScreen(p); });
        EXPECT_TRUE(apart(shown, at)) << corner;
    }
}

// The last case starts wide and ends at 1024 by 768, so its smallest blob is set for the narrower
// window: 0.25, against 0.3 for the same record at 1280 by 720.
INSTANTIATE_TEST_SUITE_P(ThreeShapes, CountingLayoutOnScreen,
                         ::testing::Values(Screen{"counting_beds_1", {1024, 768}, 0.6f},
                                           Screen{"counting_bus_2", {2400, 1080}, 0.5f},
                                           Screen{"counting_beds_teens_3", {1280, 720}, 0.45f},
                                           Screen{"counting_bus_twos_3", {1024, 768}, 0.4f},
                                           Screen{"counting_bus_fives_5", {1024, 768}, 0.25f},
                                           Screen{"counting_bus_tens_5", {1024, 768}, 0.25f},
                                           Screen{"counting_beds_tens_5", {1280, 720}, 0.3f},
                                           Screen{"counting_bus_fives_5", {2400, 1080}, 0.35f},
                                           Screen{"counting_beds_tens_5", {2400, 1080}, 0.25f, {1024, 768}}),
                         [](const auto& info) {
                             // GoogleTest wants each name to be unique and made of letters, digits
                             // and underscores. Two records occur twice, so the size is part of
                             // it, as in counting_beds_tens_5_2400x1080_then_1024x768.
                             const Screen& screen = info.param;
                             std::string name = std::string(screen.record) + "_" + std::to_string(screen.size.x) + "x" +
                                                std::to_string(screen.size.y);
                             if (screen.resized.x > 0)
                                 name += "_then_" + std::to_string(screen.resized.x) + "x" +
                                         std::to_string(screen.resized.y);
                             return name;
                         });

TEST(CountingLayoutFit, ABoxTakesTheRowsThatGiveTheBiggestCellsUpToTheCap) {
    struct Case {
        const char* what;
        int count;
        Vec2 cell, box;
        float biggest;
        CountingLayout::Fit fit;
    };
    // The gap of 0.1 is not scaled with the cells. Four cells at scale 2 in one row take 4 * 2 + 3
    // * 0.1 = 8.3, and two by two take 2 * 2 + 0.1 = 4.1 each way. In the last case two cells side
    // by side could grow to 9.95, so the cap of 1.5 decides.
    const Case cases[] = {
        {"a wide box, one row", 4, {1, 1}, {8.3f, 2}, 9, {2, 1}},
        {"a tall box, one column", 4, {1, 1}, {2, 8.3f}, 9, {2, 4}},
        {"a square box, two rows of two", 4, {1, 1}, {4.1f, 4.1f}, 9, {2, 2}},
        {"a few cells held to the biggest", 2, {1, 1}, {20, 20}, 1.5f, {1.5f, 1}},
    };
    for (const auto& c : cases) {
        const auto fit = CountingLayout::FitCells(c.count, c.cell, c.box, 0.1f, c.biggest);
        EXPECT_NEAR(fit.scale, c.fit.scale, 0.01f) << c.what;
        EXPECT_EQ(fit.rows, c.fit.rows) << c.what;
    }
    // Five places in two rows make rows of three and two, with 2 between columns and 3 between
    // rows. The grid is centred on 0, 0: the first row stands at x -2, 0 and 2, the second at -1
    // and 1, and the rows at y 1.5 and -1.5.
    const auto places = CountingLayout::Grid(5, 2, {2, 3});
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[0], Vec2(-2, 1.5f)) << "rows fill from the top left";
    EXPECT_EQ(places[3], Vec2(-1, -1.5f)) << "a short last row is centred";
}

}  // namespace
