/*
 * Drags a character by injected touches and checks what its holder reports. The fixture puts the
 * holder at x = -3 and the target at x = 3, counts pick-ups and records drops through the holder's
 * two events. A character has to be shown and unlocked before a press can lift it, so setup does
 * both and lets time pass before a test begins.
 */
#include "activities/learning/tracing/tracing_tallycube.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/pointer_fixture.h"

namespace {

/// A character holder and a drop target side by side, under a camera that looks at them.
class CharacterDrag : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        GameObject& eye = GameObject::Create("Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition(Vec3(0, 0, -10));
        eye.Add<Camera>().SetOrthographic(true);
        GameObject& target = GameObject::Create("Target");
        target.transform().SetPosition(Vec3(3, 0, 0));
        targetBox = &target.Add<BoxCollider>();
        GameObject& object = GameObject::Create("Holder");
        object.transform().SetPosition(Vec3(-3, 0, 0));
        object.Add<BoxCollider>();
        holder = &object.Add<TracingTallycube>();
        holder->m_draggableTarget = targetBox;
        holder->EVENT_DRAG_STARTED.Add(holder.get(), [this] { ++started; });
        holder->EVENT_DROPPED.Add(holder.get(),
                                  [this](TracingTallycube&, bool onTarget) { drops.push_back(onTarget); });
        // The new objects get a step in the world before the character is shown, and 0.6 seconds
        // after it to settle.
        Step();
        holder->Show(0);
        holder->Unlock();
        Step(0.6f);
    }

    static Vec2 PixelAt(Vec3 world) { return Vec2(Camera::main()->WorldToScreenPoint(world)); }

    Ref<TracingTallycube> holder;
    Ref<BoxCollider> targetBox;
    int started = 0;
    std::vector<bool> drops;
};

TEST_F(CharacterDrag, ADropOverTheTargetIsReportedAndHidesTheCharacter) {
    // The finger lifts 0.2 above the target's centre, so a drop need not be exact to count.
    Swipe(PixelAt(Vec3(-3, 0, 0)), PixelAt(Vec3(3, 0.2f, 0)), 12);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(drops, std::vector<bool>{true});
    EXPECT_FALSE(holder->gameObject().activeSelf());
}

TEST_F(CharacterDrag, ADropElsewhereOrATapPopsTheCharacterBackHomeUnreported) {
    Swipe(PixelAt(Vec3(-3, 0, 0)), PixelAt(Vec3(0, 2, 0)), 12);
    Tap(PixelAt(Vec3(-3, 0, 0)));
    Step(0.6f);
    EXPECT_EQ(started, 2) << "a press alone is a pick-up";
    // A miss raises no drop event at all, rather than one carrying false, so a listener cannot
    // count on a drop for each pick-up.
    EXPECT_TRUE(drops.empty());
    EXPECT_TRUE(holder->showing());
    EXPECT_NEAR(holder->transform().position().x, -3, 1e-4);
    EXPECT_NEAR(holder->transform().localScale().x, 1, 1e-3);
}

TEST_F(CharacterDrag, ALockedCharacterCannotBePickedUp) {
    // Undoes the unlock from setup. The path is nearly that of the successful drop, so the lock is
    // what stops it.
    holder->Lock();
    Swipe(PixelAt(Vec3(-3, 0, 0)), PixelAt(Vec3(3, 0, 0)), 12);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(drops.empty());
}

}  // namespace
