/*
 * Steps through a layer and the cube grid with one shared index and writes a mark into the cube
 * beneath each positive entry. The four public functions run the same loop and differ only in the
 * field written and the value stored.
 */
#include "characters/shapes/zivavevuvi_map_special_tiles.h"

#include "engine/scene/log.h"

namespace ZivavevuviMapSpecialTiles {
namespace {

enum class Slot { Special, Hat };

bool Mark(std::span<const int> layer, int width, int height, Grid& cubes, Slot slot, bool byCode) {
    const size_t cells = size_t(width) * size_t(height);
    // One index reads both containers, so both must hold exactly width times height entries; a
    // mismatch returns false without a log.
    if (layer.size() != cells || cubes.size() != cells) return false;
    for (size_t i = 0; i < cells; ++i) {
        if (layer[i] <= 0) continue;
        auto& cube = cubes[i];
        if (!cube) {
            Log::Error(
                "[ZivavevuviMapSpecialTiles] A mark (code {}) lies over no cube, in column {} and row {} from the top.",
                layer[i], i % size_t(width), i / size_t(width));
            // Marks written before this cell stay on their cubes, so a false result can leave the
            // grid partly marked.
            return false;
        }
        // By code, 44 stores 1 and 52 stores 9, while a positive code outside that range stores
        // -1.
        const int mark = byCode ? CheckForSpecialCode(layer[i]) : 1;
        (slot == Slot::Special ? cube->SpecialId : cube->SpecialHatId) = mark;
    }
    return true;
}

}  // namespace

int CheckForSpecialCode(int cellValue) { return cellValue >= 44 && cellValue <= 52 ? cellValue - 43 : -1; }

bool ProcessSpecialTile(std::span<const int> layer, int width, int height, Grid& cubes) {
    return Mark(layer, width, height, cubes, Slot::Special, false);
}
bool ProcessSpecialTiles(std::span<const int> layer, int width, int height, Grid& cubes) {
    return Mark(layer, width, height, cubes, Slot::Special, true);
}
bool ProcessSpecialHatTile(std::span<const int> layer, int width, int height, Grid& cubes) {
    return Mark(layer, width, height, cubes, Slot::Hat, false);
}
bool ProcessSpecialHatTiles(std::span<const int> layer, int width, int height, Grid& cubes) {
    return Mark(layer, width, height, cubes, Slot::Hat, true);
}

}  // namespace ZivavevuviMapSpecialTiles
