#pragma once

#include <optional>
#include <span>
#include <vector>

#include "characters/shapes/zivavevuvi_map.h"

/// Puts the accessory marks of a shape map's Special and Hats layers on its cubes.
namespace ZivavevuviMapSpecialTiles {

using Grid = std::vector<std::optional<MapTileBlock>>;

/// The mark of a code: 1 to 9 for the special codes, -1 for others.
int CheckForSpecialCode(int cellValue);

/// Each marks every cube under a positive entry of `layer`, and is false when an entry lies over no cube. The plain
/// forms give every mark 1; the others the mark of the code. `layer` is row by row from the top, `width` by `height`.
bool ProcessSpecialTile(std::span<const int> layer, int width, int height, Grid& cubes);
bool ProcessSpecialTiles(std::span<const int> layer, int width, int height, Grid& cubes);
bool ProcessSpecialHatTile(std::span<const int> layer, int width, int height, Grid& cubes);
bool ProcessSpecialHatTiles(std::span<const int> layer, int width, int height, Grid& cubes);

}  // namespace ZivavevuviMapSpecialTiles
