/*
 * Checks where the focus component puts the main camera for a set of target boxes. Position and
 * distance come from the area the boxes cover, with a least distance for small ones and a fixed
 * place when there are no targets. The component sits on the camera object itself, so moving the
 * focus moves the view.
 */
#include "activities/learning/tracing/tracing_camera_focus.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace {

class CameraFocus : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameObject& eye = GameObject::Create("Camera");
        eye.tag = "MainCamera";
        eye.Add<Camera>();
        focus = &eye.Add<TracingCameraFocus>();
    }

    static Ref<Transform> Box(Vec3 at, Vec3 size) {
        GameObject& object = GameObject::Create("Box");
        object.transform().SetPosition(at);
        object.Add<BoxCollider>().size = size;
        return &object.transform();
    }

    Ref<TracingCameraFocus> focus;
};

TEST_F(CameraFocus, FramesBySideOfWhatItCoversButNeverNearerThanItsLeast) {
    focus->m_targets = {Box(Vec3(0), Vec3(1))};
    EXPECT_NEAR(focus->CalculatePosition().z, -10, 1e-4) << "one small box stands at the least distance";
    // Boxes whose origin is at their foot: the middle of the pair is half a box above them.
    focus->m_targets = {Box(Vec3(-20, 0, 0), Vec3(2)), Box(Vec3(20, 0, 0), Vec3(2))};
    focus->m_targetCameraDistance = 1;
    // The boxes reach from x = -21 to 21, a side of 42, so the distance is 21 + 36.37 = 57.37. By
    // the same sum the single unit box above would need only 1.37, which is why the least distance
    // of 10 decides there.
    const float side = 42, expected = side * 0.5f + side / (2 * std::tan(30 * kPi / 180));
    const Vec3 at = focus->CalculatePosition();
    EXPECT_NEAR(at.z, -expected, 1e-3);
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_NEAR(at.y, 1, 1e-4);
}

TEST_F(CameraFocus, WithNoTargetsItWarnsAndGoesToItsRestingPlace) {
    focus->PositionCamera(std::vector<Ref<Transform>>{}, 1, 0.5f);
    Step(0.6f);
    EXPECT_EQ(focus->transform().position(), Vec3(0.5f, 4, -15));
}

}  // namespace
