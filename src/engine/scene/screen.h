#pragma once

#include "engine/scene/maths.h"

/// The screen as components see it: pixels from the bottom left.
namespace Screen {

Vec2 size();
float aspect();
void SetSize(Vec2i pixels);

/// What the game asks of its window.
struct Wishes {
    int targetFrameRate = 60;
    bool neverSleep = false;
};
Wishes& wishes();

}  // namespace Screen
