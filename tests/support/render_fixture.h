#pragma once

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "support/world_fixture.h"

/// A fresh world drawn into one offscreen window that the tests share.
class RenderFixture : public WorldFixture {
protected:
    static void SetUpTestSuite() {
        if (!s_window) s_window = std::make_unique<Window>(Window::Options{.size = {320, 180}, .headless = true});
    }
    void SetUp() override {
        WorldFixture::SetUp();
        Resize({320, 180});
        // Each test's first frame is drawn whole, whatever the last test left in the window.
        Renderer::Invalidate();
    }
    static void Resize(Vec2i size) { s_window->SetSize(size); }
    /// Draws a frame and reads it back.
    static Renderer::Frame Draw() {
        Renderer::Draw();
        return Renderer::ReadPixels();
    }

    /// An orthographic camera that shows 3.2 × 1.8 world units in the window, one unit 100 pixels, on `ground`.
    static Camera& MakeOrthographicCamera(Color ground) {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(0.9f);
        camera.SetBackgroundColor(ground);
        return camera;
    }

    static inline std::unique_ptr<Window> s_window;
};
