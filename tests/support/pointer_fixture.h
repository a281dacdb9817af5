#pragma once

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "support/world_fixture.h"

/// A world with input installed and a screen-space canvas to put controls on; fingers go in by injection.
class PointerFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();  // a window that an earlier test left open may still have news of its size
        Input::Install();
        GameObject& root = GameObject::CreateRect("Canvas");
        canvas = &root.Add<Canvas>();
    }

    /// A rectangle that takes taps, centred at `center` in canvas units from the canvas's bottom left.
    GameObject& Panel(const std::string& name, Vec2 center, Vec2 size, Node parent = {}) {
        GameObject& object = GameObject::CreateRect(name, parent.get() ? parent : Node(canvas->gameObject()));
        object.rect()->SetAnchors(Vec2(0), Vec2(0));
        object.rect()->SetSizeDelta(size);
        object.rect()->SetAnchoredPosition(center);
        object.Add<Graphic>();
        return object;
    }
    /// The window pixel at the middle of an object's rectangle.
    Vec2 PixelOf(const GameObject& object) const {
        return canvas->WorldToScreen(object.rect()->worldBounds().center());
    }

    static void Tap(Vec2 pixel, int id = 0) {
        Input::InjectDown(id, pixel);
        Input::InjectUp(id);
        Step();
        Step();
    }
    /// Presses, moves in steps of a frame each, and lifts.
    static void Swipe(Vec2 from, Vec2 to, int frames = 6, int id = 0) {
        Input::InjectDown(id, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectMove(id, Lerp(from, to, float(i) / frames));
            Step();
        }
        Input::InjectUp(id);
        Step();
    }

    Canvas* canvas = nullptr;
};
