#pragma once

#include <span>

#include "engine/scene/maths.h"

/// Friends' pictures shown side by side share one cube size, so that a bigger number looks bigger: the largest size
/// at which every picture fits its place. A picture's size in cubes is its sprite's size, the bake drawing each
/// sticker at its own pixels a cube.
namespace OneCubeSize {

/// Canvas units a cube for pictures `sizesInCubes` across that must each fit `box`; 0 with none.
float UnitsPerCube(std::span<const Vec2> sizesInCubes, Vec2 box);

}  // namespace OneCubeSize
