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

/// Runs once a frame, after the input pump.
void Update();
/// Window pixels from the bottom left.
Hit Raycast(Vec2 pixel);
bool IsOverUI(int pointerId);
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
