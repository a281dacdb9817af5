#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace Damage {
namespace {

/// More rectangles than this cost more in repeated draws than the pixels they save.
constexpr size_t kMostBoxes = 12;
/// Changes are gathered in squares of this many pixels.
constexpr int kTile = 32;
/// Past this share of the window, drawing it all is as cheap.
constexpr double kMostlyChanged = 0.6;
/// Filtering and the rounding of edges reach a pixel or two past a piece's corners.
constexpr int kMargin = 2;

}  // namespace

Box Box::Union(const Box& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

uint64_t Hash(const void* bytes, size_t count, uint64_t seed) {
    // FNV-1a over words where it can, with a final mix so that near inputs land far apart.
    uint64_t hash = seed ^ 0xcbf29ce484222325ull;
    const auto* p = static_cast<const unsigned char*>(bytes);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    for (; i < count; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

Box AroundClipPoints(const Vec4* points, size_t count, Vec2i window) {
    const Box whole{{0, 0}, window};
    if (count == 0) return {};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < count; ++i) {
        if (!(points[i].w > 1e-6f)) return whole;
        const Vec2 ndc = Vec2(points[i]) / points[i].w;
        if (!std::isfinite(ndc.x) || !std::isfinite(ndc.y)) return whole;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    const Vec2 size(window);
    const Vec2 from = (low * 0.5f + 0.5f) * size, to = (high * 0.5f + 0.5f) * size;
    // Far outside the window it touches nothing; clamping first keeps the conversion in range.
    const Vec2 lo = glm::clamp(glm::floor(from) - float(kMargin), Vec2(-1), size + 1.0f);
    const Vec2 hi = glm::clamp(glm::ceil(to) + float(kMargin), Vec2(-1), size + 1.0f);
    Box box{Vec2i(lo), Vec2i(hi)};
    box.min = glm::max(box.min, Vec2i(0));
    box.max = glm::min(box.max, window);
    return box.empty() ? Box{} : box;
}

std::vector<Box> Changed(const std::vector<Piece>& before, const std::vector<Piece>& now, Vec2i window) {
    const Box whole{{0, 0}, window};
    std::vector<Box> marked;
    // Each earlier piece by hash, in order; a piece of this frame takes the first of its kind that comes after the
    // last one taken, so that a piece that moved in the order of drawing counts as changed.
    std::unordered_map<uint64_t, std::vector<uint32_t>> earlier;
    earlier.reserve(before.size());
    for (uint32_t i = 0; i < before.size(); ++i) earlier[before[i].hash].push_back(i);
    std::vector<bool> taken(before.size(), false);
    int64_t last = -1;
    for (const Piece& piece : now) {
        bool found = false;
        if (const auto same = earlier.find(piece.hash); same != earlier.end()) {
            auto& indices = same->second;
            for (auto at = std::ranges::find_if(indices, [&](uint32_t i) { return int64_t(i) > last; });
                 at != indices.end(); ++at) {
                if (taken[*at] || !(before[*at].box == piece.box)) continue;
                taken[*at] = true;
                last = *at;
                found = true;
                break;
            }
        }
        if (!found && !piece.box.empty()) marked.push_back(piece.box);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!taken[i] && !before[i].box.empty()) marked.push_back(before[i].box);
    }
    for (Box& box : marked) {
        box.min = glm::max(box.min, whole.min);
        box.max = glm::min(box.max, whole.max);
    }
    std::erase_if(marked, [](const Box& box) { return box.empty(); });
    if (marked.empty()) return {};

    // The changes mark tiles of the window; rows of marked tiles become boxes, and boxes of equal width one above
    // the other one box, so that pieces that move side by side, such as the parts of a figure, are not drawn as the
    // whole span around them.
    const Vec2i tiles = (window + kTile - 1) / kTile;
    std::vector<uint8_t> dirty(size_t(tiles.x) * tiles.y, 0);
    for (const Box& box : marked) {
        const Vec2i from = box.min / kTile, to = (box.max - 1) / kTile;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) dirty[size_t(y) * tiles.x + x] = 1;
        }
    }
    std::vector<Box> boxes, open;
    for (int y = 0; y <= tiles.y; ++y) {
        std::vector<Box> row;
        for (int x = 0; y < tiles.y && x < tiles.x;) {
            if (!dirty[size_t(y) * tiles.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles.x && dirty[size_t(y) * tiles.x + x]) ++x;
            row.push_back({{start, y}, {x, y + 1}});
        }
        std::vector<Box> still;
        for (const Box& box : open) {
            const auto same =
                std::ranges::find_if(row, [&](const Box& r) { return r.min.x == box.min.x && r.max.x == box.max.x; });
            if (same != row.end()) {
                still.push_back({box.min, {box.max.x, y + 1}});
                row.erase(same);
            } else {
                boxes.push_back(box);
            }
        }
        for (const Box& r : row) still.push_back(r);
        open = std::move(still);
    }
    for (Box& box : boxes) box = {box.min * kTile, glm::min(box.max * kTile, window)};
    marked = std::move(boxes);
    // Each box costs a pass over the draws that reach it: the two whose union wastes least become one, until few are
    // left.
    while (marked.size() > kMostBoxes) {
        size_t bestI = 0, bestJ = 1;
        int64_t bestWaste = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < marked.size(); ++i) {
            for (size_t j = i + 1; j < marked.size(); ++j) {
                const int64_t waste = marked[i].Union(marked[j]).area() - marked[i].area() - marked[j].area();
                if (waste < bestWaste) {
                    bestWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        marked[bestI] = marked[bestI].Union(marked[bestJ]);
        marked.erase(marked.begin() + std::ptrdiff_t(bestJ));
        // A draw goes into each box once, so that none may overlap another: the union takes in those it reaches.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t k = 0; k < marked.size(); ++k) {
                if (k == bestI || !marked[k].Touches(marked[bestI])) continue;
                marked[bestI] = marked[bestI].Union(marked[k]);
                marked.erase(marked.begin() + std::ptrdiff_t(k));
                if (k < bestI) --bestI;
                grew = true;
                break;
            }
        }
    }
    int64_t area = 0;
    for (const Box& box : marked) area += box.area();
    if (double(area) > kMostlyChanged * double(whole.area())) return {whole};
    return marked;
}

}  // namespace Damage
