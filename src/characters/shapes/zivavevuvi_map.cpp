/*
 * Turns the JSON of one shape map into cubes, cages, glass, face and limb cells, and answers
 * lookups by cell. Parse checks the size, reads the properties, then goes over the layers twice:
 * first for cubes and what is drawn on them, then for face and limbs, which depend on the final
 * number of cubes. Three last steps work out the sizes, the face and the centre. The cell lists
 * are stored row by row from the top, while cells given to callers count y upward from the bottom.
 * Broken structure rejects the whole map, whereas a missing layer is only logged.
 */
#include "characters/shapes/zivavevuvi_map.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

#include "characters/shapes/map_tile_key.h"
#include "characters/shapes/zivavevuvi_map_special_tiles.h"
#include "engine/scene/log.h"

namespace {

using Json = nlohmann::json;

/// The editor keeps a tile's flips in the top three bits of its code.
constexpr int64_t kFlipBits = 0xE0000000;

bool Among(int number, std::initializer_list<int> numbers) { return std::ranges::count(numbers, number) > 0; }

std::string Lower(std::string text) {
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Drops every quote mark, so a property name typed with quotes still matches.
std::string Unquoted(std::string text) {
    std::erase(text, '"');
    return text;
}

/// A flag as the editor writes it: a JSON boolean, or the text "true" or "false" in any case.
std::optional<bool> Flag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return std::nullopt;
    const std::string text = Lower(value.get<std::string>());
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<float> Number(const Json& value) {
    if (value.is_number()) return value.get<float>();
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // The whole text must be a finite number: "1.5" passes, while "1.5x", "inf" and an empty text
    // do not. The empty text needs its own test, because strtof leaves the end at the terminator
    // there too.
    if (text.empty() || *end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// A layer's codes, or nothing when its data is not a list of whole numbers of the grid's length. An empty list is a
/// layer with nothing drawn on it.
std::optional<std::vector<int>> Codes(const Json& data, size_t cells) {
    if (data.is_array() && data.empty()) return std::vector<int>(cells, 0);
    if (!data.is_array() || data.size() != cells) return std::nullopt;
    std::vector<int> codes;
    codes.reserve(cells);
    for (const auto& entry : data) {
        if (!entry.is_number_integer()) return std::nullopt;
        const int64_t code = entry.get<int64_t>();
        // Removes the flip bits so that a flipped tile reads as the plain one: 0x80000005 becomes
        // 5. The INT_MAX mask makes the result fit an int. Negative codes stay negative and are
        // only clamped, so they cannot turn into a valid tile.
        codes.push_back(code < 0 ? int(std::max<int64_t>(code, INT_MIN)) : int(code & ~kFlipBits & INT_MAX));
    }
    return codes;
}

}  // namespace

// Codes 1 to 8 stand for themselves; 9, 10 and 11 are all number 9, with nineRow 0, 1 or 2; 12 to
// 21 give the tens, so 12 is 10 and 21 is 100. Other codes give -1, and nineRow is then 0.
int ZivavevuviMap::GetBlockIdFromTileCode(int cellValue, int& nineRow) {
    nineRow = 0;
    if (cellValue >= 1 && cellValue <= 8) return cellValue;
    if (cellValue >= 9 && cellValue <= 11) {
        nineRow = cellValue - 9;
        return 9;
    }
    if (cellValue >= 12 && cellValue <= 21) return (cellValue - 11) * 10;
    return -1;
}

// Relies on the cage codes lying together in the enum from Cage_B to Cage_TL; another kind of tile
// put between them would be taken for a cage.
std::string ZivavevuviMap::CheckForCagesCode(int cellValue) {
    if (cellValue < int(MapTileKey::Cage_B) || cellValue > int(MapTileKey::Cage_TL)) return "";
    return std::string(EnumName(MapTileKey(cellValue)));
}

int ZivavevuviMap::IndexOf(int column, int rowFromTop) const {
    if (column < 0 || column >= m_widthTotal || rowFromTop < 0 || rowFromTop >= m_heightTotal) return -1;
    return rowFromTop * m_widthTotal + column;
}

const MapTileBlock* ZivavevuviMap::BlockAt(Vec2i cell) const {
    // Flips y into a row from the top: in a map 4 wide and 3 high, cell (1, 1) is row 1 and index
    // 5. The returned pointer leads into this map's own list, so it must not be used after the map
    // is gone or its list changes.
    const int index = IndexOf(cell.x, m_heightTotal - 1 - cell.y);
    return index >= 0 && size_t(index) < BlockCells.size() && BlockCells[index] ? &*BlockCells[index] : nullptr;
}

const MapTileBlock* ZivavevuviMap::GlassAt(Vec2i cell) const {
    const int index = IndexOf(cell.x, m_heightTotal - 1 - cell.y);
    return index >= 0 && size_t(index) < EmptyCells.size() && EmptyCells[index] ? &*EmptyCells[index] : nullptr;
}

std::optional<ZivavevuviMap> ZivavevuviMap::Parse(std::string_view text, int tallycubeId, int shapeIndex) {
    const auto fail = [&](std::string_view why) -> std::optional<ZivavevuviMap> {
        Log::Error("[TallycubeMap] {} TC={}, Index={}", why, tallycubeId, shapeIndex);
        return std::nullopt;
    };
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // line turns into a logged failure.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("The shape map is not a JSON object.");
    // Reading an absent key through a const JSON object is undefined, hence the contains checks
    // here and below. The null that stands in then fails the number test.
    const Json& width = root.contains("width") ? root["width"] : Json();
    const Json& height = root.contains("height") ? root["height"] : Json();
    // Compared as 64-bit values before narrowing to int, so a huge number cannot wrap into range.
    // The upper limit also bounds the cell lists allocated below.
    if (!width.is_number_integer() || !height.is_number_integer() || width.get<int64_t>() < 1 ||
        height.get<int64_t>() < 1 || width.get<int64_t>() > kMaxSide || height.get<int64_t>() > kMaxSide) {
        return fail(fmt::format("The shape map's width and height must be whole numbers from 1 to {}.", kMaxSide));
    }

    ZivavevuviMap map;
    map.m_widthTotal = width.get<int>();
    map.m_heightTotal = height.get<int>();
    const size_t cells = size_t(map.m_widthTotal) * size_t(map.m_heightTotal);
    map.BlockCells.assign(cells, std::nullopt);
    map.EmptyCells.assign(cells, std::nullopt);
    // The reverse of IndexOf, with y counted from the bottom: in a map 4 wide and 3 high, index 5
    // becomes column 1, y 1.
    const auto cellOf = [&map](size_t i) {
        return Vec2i(int(i % size_t(map.m_widthTotal)), map.m_heightTotal - 1 - int(i / size_t(map.m_widthTotal)));
    };

    if (root.contains("properties") && root["properties"].is_array()) {
        for (const auto& property : root["properties"]) {
            if (!property.is_object() || !property.contains("name") || !property["name"].is_string()) continue;
            const std::string name = Lower(Unquoted(property["name"].get<std::string>()));
            const Json& value = property.contains("value") ? property["value"] : Json();
            if (name == "hero" || name == "default") {
                const auto flag = Flag(value);
                // An unreadable hero or default flag, or one without a value, rejects the map. An
                // unreadable offset is only logged and keeps its former value.
                if (!flag) return fail(fmt::format("The property \"{}\" is no boolean: {}.", name, value.dump()));
                (name == "hero" ? map.m_isHero : map.m_isDefault) = *flag;
                continue;
            }
            // the editor keeps the names as typed; they are matched whatever their case
            const std::pair<std::string_view, float*> offsets[] = {
                {"OffsetFaceX", &map.OffsetFace.x},       {"OffsetFaceY", &map.OffsetFace.y},
                {"OffsetPiplingX", &map.OffsetPipling.x}, {"OffsetPiplingY", &map.OffsetPipling.y},
                {"OffsetHatX", &map.OffsetHat.x},         {"OffsetHatY", &map.OffsetHat.y},
                {"OffsetArmX", &map.OffsetArm.x},         {"OffsetArmY", &map.OffsetArm.y}};
            for (const auto& [key, target] : offsets) {
                if (name != Lower(std::string(key))) continue;
                const auto number = Number(value);
                if (!number) {
                    Log::Error("[TallycubeMap] The property \"{}\" is no number: {}. TC={}, Index={}", name,
                               value.dump(), tallycubeId, shapeIndex);
                    continue;
                }
                *target = *number;
            }
        }
    }

    // A map without a layer list is not rejected; it passes through with no cubes and the missing
    // layers are logged at the end.
    const Json& layers = root.contains("layers") && root["layers"].is_array() ? root["layers"] : Json::array();
    // Layers without data (groups of drawn objects, say) are the editor's own and pass unread.
    const auto dataOf = [&](const Json& layer) -> const Json* {
        return layer.is_object() && layer.contains("data") ? &layer["data"] : nullptr;
    };
    const auto nameOf = [](const Json& layer) {
        return layer.is_object() && layer.contains("name") && layer["name"].is_string()
                   ? layer["name"].get<std::string>()
                   : std::string();
    };
    bool foundBody = false, foundCages = false, foundEmpty = false;
    for (const auto& layer : layers) {
        const std::string name = nameOf(layer);
        const Json* data = dataOf(layer);
        // This layer counts as found by its name alone, even when it has no data; the body and
        // cage layers must have data to count.
        if (name == KEY_ARRAY_EMPTY) foundEmpty = true;
        if (!data) continue;
        const bool known = name == KEY_ARRAY_BODY || name == KEY_ARRAY_CAGE || name == KEY_ARRAY_EMPTY ||
                           name == KEY_ARRAY_SPECIAL || name == KEY_ARRAY_SPECIAL_HATS;
        // Leaves other layers before their data is checked, so their length cannot reject the map.
        // The face and limb layer is also passed over here and read in the second pass.
        if (!known) continue;
        const auto codes = Codes(*data, cells);
        if (!codes) {
            return fail(fmt::format("The layer \"{}\" must hold {} whole numbers, one for each cell.", name, cells));
        }
        // The body layer must come before the cage and special layers in the file, since those
        // look up its cubes and its count. The count comes from the cubes drawn, not from
        // tallycubeId, which is used only in log lines.
        if (name == KEY_ARRAY_BODY) {
            foundBody = true;
            for (size_t i = 0; i < cells; ++i) {
                int nineRow = 0;
                const int number = GetBlockIdFromTileCode((*codes)[i], nineRow);
                if (number < 0) continue;
                map.BlockCells[i] = MapTileBlock(number, (*codes)[i], cellOf(i));
                map.BlockCells[i]->NineRow = nineRow;
                ++map.TallycubeNumber;
            }
        } else if (name == KEY_ARRAY_CAGE) {
            foundCages = true;
            for (size_t i = 0; i < cells; ++i) {
                const std::string tag = CheckForCagesCode((*codes)[i]);
                if (tag.empty()) continue;
                // A cage without a cube is logged and skipped, while a special mark without one
                // rejects the map further down.
                if (!map.BlockCells[i]) {
                    Log::Error(
                        "[TallycubeMap] Error, blocktile is null. Code={}. A cage is drawn over a tile that does "
                        "not have a block on it.",
                        tag);
                    continue;
                }
                map.BlockCells[i]->CageTag = tag;
            }
        } else if (name == KEY_ARRAY_EMPTY) {
            for (size_t i = 0; i < cells; ++i) {
                // Glass cells carry the number -1 because they are no cube; they keep their tile
                // code and cell.
                if ((*codes)[i] > 0) map.EmptyCells[i] = MapTileBlock(-1, (*codes)[i], cellOf(i));
            }
        } else {
            namespace Special = ZivavevuviMapSpecialTiles;
            const int n = map.TallycubeNumber;
            const int w = map.m_widthTotal, h = map.m_heightTotal;
            // Stays true when the number of cubes has no special tiles, so such a layer is
            // ignored, though its length has already been checked.
            bool marked = true;
            if (name == KEY_ARRAY_SPECIAL && Among(n, {3, 35, 90})) {
                marked = Special::ProcessSpecialTile(*codes, w, h, map.BlockCells);
            } else if (name == KEY_ARRAY_SPECIAL && Among(n, {6, 17, 29})) {
                marked = Special::ProcessSpecialTiles(*codes, w, h, map.BlockCells);
            } else if (name == KEY_ARRAY_SPECIAL_HATS && Among(n, {20, 21, 26, 30, 70, 90})) {
                marked = Special::ProcessSpecialHatTile(*codes, w, h, map.BlockCells);
            } else if (name == KEY_ARRAY_SPECIAL_HATS && Among(n, {31, 49})) {
                marked = Special::ProcessSpecialHatTiles(*codes, w, h, map.BlockCells);
            }
            if (!marked) return fail(fmt::format("The layer \"{}\" marks a cell that holds no cube.", name));
        }
    }

    // Read after the first pass, when the count is final wherever the limb layer stands in the
    // file. With 8 or 80 cubes each limb tile is added to a list; otherwise a later tile of the
    // same kind replaces the earlier one.
    const bool eight = map.TallycubeNumber == 8 || map.TallycubeNumber == 80;
    std::vector<Vec2i> faceCells;
    for (const auto& layer : layers) {
        const Json* data = dataOf(layer);
        if (nameOf(layer) != KEY_ARRAY_FACE_LIMBS || !data) continue;
        const auto codes = Codes(*data, cells);
        if (!codes) {
            return fail(fmt::format("The layer \"{}\" must hold {} whole numbers, one for each cell.",
                                    KEY_ARRAY_FACE_LIMBS, cells));
        }
        for (size_t i = 0; i < cells; ++i) {
            const int code = (*codes)[i];
            const Vec2i cell = cellOf(i);
            // A limb is drawn on the cell beside or below its cube, so both are kept. A right arm
            // drawn at (1, 2) belongs to the cube at (2, 2), and a leg at (1, 0) to the cube at
            // (1, 1), as y grows upward.
            const auto hang = [&](Vec2i cube) { return LimbCell{cell, {0, 0}, cube}; };
            switch (MapTileKey(code)) {
                case MapTileKey::Limb_Arm_R:
                    (eight ? map.ArmRCellsTC8.emplace_back() : map.ArmRCell) = hang(cell + Vec2i(1, 0));
                    break;
                case MapTileKey::Limb_Arm_L:
                    (eight ? map.ArmLCellsTC8.emplace_back() : map.ArmLCell) = hang(cell - Vec2i(1, 0));
                    break;
                case MapTileKey::Face:
                    faceCells.push_back(cell);
                    break;
                // The stored maps draw each leg with the other leg's code.
                case MapTileKey::Limb_Leg_L:
                    (eight ? map.LegRCellsTC8.emplace_back() : map.LegRCell) = hang(cell + Vec2i(0, 1));
                    break;
                case MapTileKey::Limb_Leg_R:
                    (eight ? map.LegLCellsTC8.emplace_back() : map.LegLCell) = hang(cell + Vec2i(0, 1));
                    break;
                case MapTileKey::Limb_Legs:
                    map.LegsCell = hang(cell + Vec2i(0, 1));
                    break;
                case MapTileKey::Glintkin:
                    map.PiplingCell = Vec2(cell);
                    break;
                default:
                    break;
            }
        }
    }

    if (!foundBody) {
        Log::Error(
            "[TallycubeMap] Did not find BODY layer in JSON. Something when wrong with the map export. TC={}, "
            "Index={}",
            tallycubeId, shapeIndex);
    }
    if (!foundCages) {
        Log::Error(
            "[TallycubeMap] Did not find CAGE layer in JSON. Something when wrong with the map export. TC={}, "
            "Index={}",
            tallycubeId, shapeIndex);
    }
    // Only hero and default shapes are expected to have this layer; its absence is an error for
    // the first shape loaded and a warning for later ones.
    if (!foundEmpty && (map.m_isHero || map.m_isDefault)) {
        const auto line =
            fmt::format("[TallycubeMap] Did not find EMPTY layer in JSON. TC={}, Index={}", tallycubeId, shapeIndex);
        Log::Write(shapeIndex == 0 ? Log::Level::Error : Log::Level::Warning, line);
    }
    if (faceCells.empty()) {
        Log::Error(
            "[TallycubeMap] Did not find FACE in JSON. Something when wrong with the map export. TC={}, "
            "Index={}",
            tallycubeId, shapeIndex);
    }

    map.ProcessMapSize();
    map.ProcessFace(faceCells);
    map.FindCenterAndPositionLimbs();
    return map;
}

void ZivavevuviMap::ProcessMapSize() {
    struct Box {
        int minX = INT_MAX, maxX = 0, minY = INT_MAX, maxY = 0;
        // A minimum still at INT_MAX means nothing was found, and the size is 0 instead of a
        // meaningless difference.
        int Width() const { return minX == INT_MAX ? 0 : maxX + 1 - minX; }
        int Height() const { return minY == INT_MAX ? 0 : maxY + 1 - minY; }
    };
    // Columns and rows counted from the top; the glass box's bounds are set, not widened, by the cubes that move
    // the cube box, so that glass above the cubes reaches down over them.
    Box cubes, glass;
    // The direction, bottom row first, is part of the result. With a cube in row 3 and glass in
    // row 1, the cube first sets the glass box to row 3, then the glass lowers its minimum to 1:
    // the glass box is 3 high and the cube box 1.
    for (int row = m_heightTotal - 1; row >= 0; --row) {
        for (int column = 0; column < m_widthTotal; ++column) {
            const int i = IndexOf(column, row);
            if (BlockCells[i]) {
                if (column < cubes.minX) cubes.minX = glass.minX = column;
                if (column >= cubes.maxX) cubes.maxX = glass.maxX = column;
                if (row < cubes.minY) cubes.minY = glass.minY = row;
                if (row >= cubes.maxY) cubes.maxY = glass.maxY = row;
            }
            if (EmptyCells[i]) {
                if (column < glass.minX) glass.minX = column;
                if (column >= glass.maxX) glass.maxX = column;
                if (row < glass.minY) glass.minY = row;
                if (row >= glass.maxY) glass.maxY = row;
            }
        }
    }
    m_width = cubes.Width();
    m_height = cubes.Height();
    m_emptyWidth = glass.Width();
    m_emptyHeight = glass.Height();
}

void ZivavevuviMap::ProcessFace(const std::vector<Vec2i>& faceCells) {
    // Without face cells the face members keep their initial values; Parse has already logged the
    // absence.
    if (faceCells.empty()) return;
    if (faceCells.size() == 1) {
        FaceId = 0;
        FaceCell = Vec2(faceCells.front());
        return;
    }
    Vec2i low = faceCells.front(), high = faceCells.front();
    for (const Vec2i cell : faceCells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // The box around all the face cells: cells from (1, 3) to (2, 4) give size 2 by 2, centre
    // (1.5, 3.5) and FaceId 1. The id follows from the width alone, so the height does not change
    // it.
    FaceSize = Vec2(high - low + 1);
    FaceCell = Vec2(low) + Vec2(high - low) / 2.0f;
    FaceId = int(FaceSize.x) - 1;
}

void ZivavevuviMap::FindCenterAndPositionLimbs() {
    if (TallycubeNumber == 8 || TallycubeNumber == 80) {
        std::optional<int> left, right;
        // Takes the lowest column among the left legs' cubes and the highest among the right
        // legs': left cubes at 5 and 6 and right ones at 1 and 2 give (5 + 2) / 2 = 3.5. If one
        // side has no legs, the other side's column is used for both, and with none at all the
        // centre is 0.
        for (const auto& leg : LegLCellsTC8) left = std::min(left.value_or(INT_MAX), leg.CubeCell.x);
        for (const auto& leg : LegRCellsTC8) right = std::max(right.value_or(INT_MIN), leg.CubeCell.x);
        m_centerX = float(left.value_or(right.value_or(0)) + right.value_or(left.value_or(0))) / 2;
    } else {
        m_centerX = float(LegLCell.Cell.x + LegRCell.Cell.x) / 2;
    }
    // A tile for both legs overrides the centre found above and hangs both legs on its one cube.
    // Column 0 is read as no such tile.
    if (LegsCell.Cell.x != 0) {
        m_centerX = float(LegsCell.Cell.x);
        LegRCell.CubeCell = LegsCell.CubeCell;
        LegLCell.CubeCell = LegsCell.CubeCell;
    }
}
