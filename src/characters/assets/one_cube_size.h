#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/maths.h"

class Sprite;

/// Friends' pictures shown side by side share one cube size, so that a bigger number looks bigger: the largest size
/// at which every picture fits its place. A picture's size in cubes is its sprite's size, the bake drawing each
/// sticker at its own pixels a cube.
namespace OneCubeSize {

/// Canvas units a cube for pictures `sizesInCubes` across that must each fit `box`; 0 with none.
float UnitsPerCube(std::span<const Vec2> sizesInCubes, Vec2 box);

/// The least round about all of a picture that shows, `margin` pixels beyond it (an outline drawn round it), in cubes:
/// what must fit a round place. Its middle is from the middle of the picture, upwards; its radius 0 when the picture's
/// pixels cannot be read.
struct Reach {
    float radius = 0;
    Vec2 middle{0};
};
Reach ReachOf(const Sprite& picture, float margin = 0);
/// The same of a picture's pixels read already (RGBA rows from the bottom up, `texels` across and up), the part of them
/// in `rect` at `pixelsPerUnit`: on any thread.
Reach ReachOf(const std::vector<uint8_t>& rgba, Vec2i texels, Rect rect, float pixelsPerUnit, float margin = 0);

/// Canvas units a cube for pictures reaching `reachesInCubes` from their middles that must each lie inside a round of
/// `radius` about theirs; 0 with none.
float UnitsPerCubeInRound(std::span<const float> reachesInCubes, float radius);

}  // namespace OneCubeSize
