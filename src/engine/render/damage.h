#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/maths.h"

/// What changed on the window between two frames. Each frame says what it draws as pieces: a hash of everything that
/// decides a piece's pixels and the rectangle it may touch. Pieces that are in one frame and not the next, or that
/// moved in the order of drawing, mark their rectangles, and only those are drawn again; the rest of the window is
/// kept from the frame before.
namespace Damage {

/// Window pixels from the bottom left, `max` not included.
struct Box {
    Vec2i min{0}, max{0};

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    int64_t area() const { return empty() ? 0 : int64_t(max.x - min.x) * (max.y - min.y); }
    bool Touches(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Box Union(const Box& other) const;
    bool operator==(const Box&) const = default;
};

struct Piece {
    uint64_t hash = 0;
    Box box;
};

/// A running hash of plain bytes.
uint64_t Hash(const void* bytes, size_t count, uint64_t seed);
template <class T>
uint64_t HashOf(const T& value, uint64_t seed) {
    return Hash(&value, sizeof value, seed);
}

/// The window-pixel box around points in clip space, or the whole window when some point is behind the eye.
Box AroundClipPoints(const Vec4* points, size_t count, Vec2i window);

/// The rectangles to draw again for `now` after `before`, clipped to `window`, merged into a few that do not overlap.
/// Empty when nothing changed; the whole window when most of it did.
std::vector<Box> Changed(const std::vector<Piece>& before, const std::vector<Piece>& now, Vec2i window);

}  // namespace Damage
