/*
 * Checks the camera's conversions between screen and world by going there and back, and the order
 * in which cameras are listed. Make fixes the screen at 1280 by 720 and the camera at (1, 2, -10),
 * and the expected numbers follow from these.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

class CameraTest : public WorldFixture {
protected:
    Camera& Make(bool orthographic) {
        Screen::SetSize({1280, 720});
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({1, 2, -10});
        auto& camera = object.Add<Camera>();
        camera.SetOrthographic(orthographic);
        return camera;
    }
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    for (const bool orthographic : {false, true}) {
        Camera& camera = Make(orthographic);
        // The third number is the distance ahead of the camera, which the way back must return
        // along with the pixel.
        for (const Vec3 pixel : {Vec3(640, 360, 10), Vec3(0, 0, 5), Vec3(1280, 720, 30), Vec3(100, 600, 1)}) {
            const Vec3 world = camera.ScreenToWorldPoint(pixel);
            const Vec3 back = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, pixel.x, 0.05f) << orthographic;
            EXPECT_NEAR(back.y, pixel.y, 0.05f) << orthographic;
            EXPECT_NEAR(back.z, pixel.z, 0.01f) << orthographic;
        }
        // The middle of the screen lies straight ahead; up on the screen is up in the world.
        const Vec3 ahead = camera.ScreenToWorldPoint({640, 360, 10});
        // Ten units ahead of z -10 is z 0, with x and y as the camera has them.
        EXPECT_NEAR(glm::distance(ahead, Vec3(1, 2, 0)), 0, 1e-3f);
        EXPECT_GT(camera.ScreenToWorldPoint({640, 700, 10}).y, ahead.y);
        EXPECT_GT(camera.ScreenToWorldPoint({1200, 360, 10}).x, ahead.x);
        // Clears away this camera before the next round makes another.
        World::ClearScene();
    }
}

TEST_F(CameraTest, RaysLeaveTheCameraThroughThePixel) {
    Camera& camera = Make(false);
    const Ray ray = camera.ScreenPointToRay({1000, 200});
    const auto distance = ray.HitPlane({0, 0, 0}, {0, 0, -1});
    ASSERT_TRUE(distance);
    // Projecting the point where the ray meets the plane z = 0 must give back the pixel the ray
    // was sent through.
    const Vec3 hit = ray.At(*distance);
    const Vec3 onScreen = camera.WorldToScreenPoint(hit);
    EXPECT_NEAR(onScreen.x, 1000, 0.1f);
    EXPECT_NEAR(onScreen.y, 200, 0.1f);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
}

TEST_F(CameraTest, AllListsEnabledCamerasByDepth) {
    Camera& late = Make(false);
    late.SetDepth(3);
    auto& other = GameObject::Create("Early").Add<Camera>();
    other.SetDepth(-1);
    auto& off = GameObject::Create("Off").Add<Camera>();
    off.SetEnabled(false);
    const auto all = Camera::All();
    ASSERT_EQ(all.size(), 2u);
    // Early was made later but has depth -1 against 3, so it comes first; the disabled camera is
    // left out.
    EXPECT_EQ(all[0].get(), &other);
    EXPECT_EQ(all[1].get(), &late);
    late.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main().get(), &late);
}

}  // namespace
