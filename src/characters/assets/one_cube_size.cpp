/*
 * Works out how large a cube can be drawn so that every picture of a group fits its place.
 * Rectangular places use UnitsPerCube directly. For round ones, ReachOf first measures a close
 * circle about each picture's visible pixels, and UnitsPerCubeInRound takes the radii. Input that
 * cannot be measured gives 0 rather than an error.
 */
#include "characters/assets/one_cube_size.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"

namespace OneCubeSize {

float UnitsPerCube(std::span<const Vec2> sizesInCubes, Vec2 box) {
    float units = 0;
    bool any = false;
    for (const Vec2 size : sizesInCubes) {
        // A size without area is passed over, which also keeps the division below from dividing by
        // zero.
        if (size.x <= 0 || size.y <= 0) continue;
        const float fits = std::min(box.x / size.x, box.y / size.y);
        // The tightest picture decides: in a 100 by 100 box, 2 by 4 cubes allow 25 units and 1 by
        // 10 allow 10, so the answer is 10. The first fit is taken as it is, since a minimum with
        // the starting 0 would stay 0.
        units = any ? std::min(units, fits) : fits;
        any = true;
    }
    return std::max(units, 0.0f);
}

Reach ReachOf(const Sprite& picture, float margin) {
    const auto& texture = picture.texture();
    if (!texture || picture.pixelsPerUnit() <= 0) return {};
    return ReachOf(texture->GetPixels(), {texture->width(), texture->height()}, picture.rect(), picture.pixelsPerUnit(),
                   margin);
}

Reach ReachOf(const std::vector<uint8_t>& rgba, Vec2i texels, Rect rect, float pixelsPerUnit, float margin) {
    const int width = texels.x, height = texels.y;
    if (pixelsPerUnit <= 0 || width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return {};
    const int x0 = std::max(0, int(std::floor(rect.min.x))), x1 = std::min(width, int(std::ceil(rect.max.x)));
    const int y0 = std::max(0, int(std::floor(rect.min.y))), y1 = std::min(height, int(std::ceil(rect.max.y)));
    // the outermost corners of each row's first and last pixel that shows: nothing else can be farthest from a middle
    std::vector<Vec2> ends;
    for (int y = y0; y < y1; ++y) {
        int left = -1, right = -1;
        for (int x = x0; x < x1; ++x) {
            // the faint edge of a soft shadow or rim is not yet the picture
            if (rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] < 24) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left < 0) continue;
        for (const float dy : {0.0f, 1.0f}) {
            ends.push_back(Vec2(float(left), float(y) + dy) - rect.center());
            // A pixel covers a whole unit, so its far edge lies at right + 1.
            ends.push_back(Vec2(float(right + 1), float(y) + dy) - rect.center());
        }
    }
    if (ends.empty()) return {};
    const auto farthest = [&](Vec2 middle) {
        float most = 0;
        for (const Vec2 end : ends) most = std::max(most, glm::dot(end - middle, end - middle));
        return std::sqrt(most);
    };
    // the round's middle, found by closing in on it from the picture's middle
    Vec2 middle{0};
    float best = farthest(middle);
    // The step starts at an eighth of the longer side and halves once no move helps: 256 pixels
    // give 32, 16, 8, 4, 2 and 1, then it ends at 0.5.
    for (float step = std::max(rect.size().x, rect.size().y) / 8; step > 0.5f; step /= 2) {
        for (bool better = true; better;) {
            better = false;
            for (const Vec2 move : {Vec2(step, 0), Vec2(-step, 0), Vec2(0, step), Vec2(0, -step)}) {
                if (const float there = farthest(middle + move); there < best) {
                    best = there, middle += move, better = true;
                }
            }
        }
    }
    return {(best + margin) / pixelsPerUnit, middle / pixelsPerUnit};
}

float UnitsPerCubeInRound(std::span<const float> reachesInCubes, float radius) {
    float units = 0;
    bool any = false;
    for (const float reach : reachesInCubes) {
        if (reach <= 0) continue;
        // A radius of 60 and a reach of 3 cubes give 20 units a cube.
        const float fits = radius / reach;
        units = any ? std::min(units, fits) : fits;
        any = true;
    }
    return std::max(units, 0.0f);
}

}  // namespace OneCubeSize
