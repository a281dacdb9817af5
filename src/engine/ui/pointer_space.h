#pragma once

#include "engine/scene/transform.h"

/// Where a window pixel falls in a UI rectangle's own space, through the canvas above it.
namespace PointerSpace {

/// In the rectangle's space, whose origin is its pivot. Without a canvas, the pixel is taken as a world point.
Vec2 ToLocal(const RectTransform& rect, Vec2 pixel);

}  // namespace PointerSpace
