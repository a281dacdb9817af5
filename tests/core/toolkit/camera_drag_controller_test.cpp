#include "core/toolkit/camera_drag_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/pointer_fixture.h"

namespace {

class CameraDragControllerTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        GameObject& eye = GameObject::Create("Camera");
        camera = &eye.Add<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4 / Screen::aspect());  // a view 8 units wide
        eye.transform().SetPosition({0, 0, -10});
    }

    Fernwick::CameraDragController& Make(bool dragY, bool withBounds) {
        GameObject& holder = GameObject::Create("Dragger");
        holder.SetActive(false);
        auto& controller = holder.Add<Fernwick::CameraDragController>();
        BoxCollider2D* bounds = nullptr;
        if (withBounds) {
            bounds = &GameObject::Create("Area").Add<BoxCollider2D>();
            bounds->size = {20, 20};
        }
        controller.Configure(camera, bounds, true, dragY, withBounds);
        holder.SetActive(true);
        return controller;
    }

    /// Window pixels for one world unit.
    static float PixelsPerUnit(const Camera& camera) { return Screen::size().y / (2 * camera.orthographicSize()); }

    Camera* camera = nullptr;
};

TEST_F(CameraDragControllerTest, TheSceneFollowsTheFinger) {
    Make(true, false);
    expectErrors = true;  // it has no bounds collider, and says so
    const Vec2 start = Screen::size() * 0.5f;
    const float unit = PixelsPerUnit(*camera);
    Input::InjectDown(0, start);
    Step();
    Input::InjectMove(0, start - Vec2(2 * unit, 0));
    Step();
    EXPECT_NEAR(camera->transform().position().x, 2, 1e-3f) << "two units left moves the camera two right";
    Input::InjectMove(0, start + Vec2(1 * unit, 1 * unit));
    Step();
    EXPECT_NEAR(camera->transform().position().x, -1, 1e-3f);
    EXPECT_NEAR(camera->transform().position().y, -1, 1e-3f);
    EXPECT_EQ(camera->transform().position().z, -10);
    Input::InjectUp(0);
    Step(0.2f);
    EXPECT_NEAR(camera->transform().position().x, -1, 1e-3f) << "it stays where it was let go";
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[CameraDragController] Start: Has not bounds collider. It probably should have.");
}

TEST_F(CameraDragControllerTest, WithoutVerticalDragADiagonalMovesItAcrossOnly) {
    Make(false, true);
    const Vec2 start = Screen::size() * 0.5f;
    const float unit = PixelsPerUnit(*camera);
    Swipe(start, start - Vec2(1, 1) * unit, 3);
    EXPECT_NEAR(camera->transform().position().x, 1, 1e-3f);
    EXPECT_EQ(camera->transform().position().y, 0);
}

TEST_F(CameraDragControllerTest, TheViewStaysInsideTheBounds) {
    // Bounds 20 wide about 0 and a view 8 wide leave the camera between -6 and 6.
    Make(true, true);
    const Vec2 start = Screen::size() * 0.5f;
    const float unit = PixelsPerUnit(*camera);
    Swipe(start, start - Vec2(7 * unit, 0), 3);
    EXPECT_NEAR(camera->transform().position().x, 6, 1e-3f);
    Swipe(start, start + Vec2(20 * unit, 0), 3);
    EXPECT_NEAR(camera->transform().position().x, -6, 1e-3f);
}

TEST_F(CameraDragControllerTest, APressOnTheUIDragsNothingWhileOneOnTheSceneDragsOnOverIt) {
    Make(true, true);
    const float unit = PixelsPerUnit(*camera);
    // a button on the left half of the window, as a screen over the scene or its home button would be
    const Vec2 window = Screen::size();
    GameObject& button = Panel("Button", Vec2(window.x * 0.25f, window.y * 0.5f), Vec2(window.x * 0.5f, window.y));
    const Vec2 onButton = PixelOf(button), onScene(window.x * 0.75f, window.y * 0.5f);
    Swipe(onButton, onButton + Vec2(2 * unit, 0), 3);
    EXPECT_EQ(camera->transform().position().x, 0) << "a press on the button moved the scene";
    // the next press, on the scene, drags it, and on over the button
    Swipe(onScene, onScene - Vec2(3 * unit, 0), 3);
    EXPECT_NEAR(camera->transform().position().x, 3, 1e-3f);
}

TEST_F(CameraDragControllerTest, TheBoundsFollowTheWindowWhenItIsResized) {
    const Vec2i before = Vec2i(Screen::size());
    Screen::SetSize({1280, 720});
    camera->SetOrthographicSize(2.25f);  // a view 8 units wide
    Make(true, true);
    // From 16:9 to 4:3 at the same height: the view narrows from 8 units to 6, so the camera may go to 7 each way.
    Screen::SetSize({960, 720});
    Step();
    const Vec2 start = Screen::size() * 0.5f;
    const float unit = PixelsPerUnit(*camera);
    Swipe(start, start - Vec2(9 * unit, 0), 3);
    EXPECT_NEAR(camera->transform().position().x, 7, 1e-2f);
    Swipe(start, start + Vec2(20 * unit, 0), 3);
    EXPECT_NEAR(camera->transform().position().x, -7, 1e-2f);
    // Back to the wide window: the view may no longer show past the edge.
    Screen::SetSize({1280, 720});
    Step();
    EXPECT_NEAR(camera->transform().position().x, -6, 1e-2f);
    Screen::SetSize(before);
}

}  // namespace
