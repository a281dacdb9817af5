#include "characters/assets/one_cube_size.h"

#include <algorithm>

namespace OneCubeSize {

float UnitsPerCube(std::span<const Vec2> sizesInCubes, Vec2 box) {
    float units = 0;
    bool any = false;
    for (const Vec2 size : sizesInCubes) {
        if (size.x <= 0 || size.y <= 0) continue;
        const float fits = std::min(box.x / size.x, box.y / size.y);
        units = any ? std::min(units, fits) : fits;
        any = true;
    }
    return std::max(units, 0.0f);
}

}  // namespace OneCubeSize
