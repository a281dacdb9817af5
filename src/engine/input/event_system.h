#pragma once

#include "engine/input/pointer.h"

/// Turns the frame's touches into pointer events for the components under them.
namespace EventSystem {

/// What a pointer is over: the top-most UI graphic, else the nearest collider seen by a camera.
struct Hit {
    Ref<GameObject> object;
    Vec3 worldPosition{0};
    bool ui = false;
};

/// Something that a finger can reach, and where.
struct Target {
    Ref<GameObject> object;
    /// Window pixels from the bottom left.
    Rect rect;
};

/// Runs once a frame, after the input pump.
void Update();
/// Window pixels from the bottom left.
Hit Raycast(Vec2 pixel);
bool IsOverUI(int pointerId);
/// What a finger can reach now: the objects with an enabled pointer handler that would take a tap at the middle of
/// what shows them, leaving out controls that cannot be used. UI first, top-most first, then colliders.
std::vector<Target> Targets();
/// Window pixels that a finger must travel before a drag begins.
float DragThreshold();
/// The nearest object at or above `object` with an enabled component that takes `I`.
template <class I>
GameObject* HandlerOf(GameObject* object) {
    for (GameObject* at = object; at; at = at->parent()) {
        for (const auto& component : at->components()) {
            if (component->running() && dynamic_cast<I*>(component.get())) return at;
        }
    }
    return nullptr;
}

}  // namespace EventSystem
