/*
 * Derives where a body's head, spine, arms, feet and other parts go from a grid of filled cells.
 * Parse stores the grid in the result, reads it through a Shape and finds the head first, because
 * the spine, arms and pipling are worked out from it, and the centre and feet from the spine. Grid
 * rows count down from the top, while head positions count upward from the bottom row, so their y
 * is flipped with the number of rows. A grid with no filled cell gives a body holding just its id
 * and grid.
 */
#include "characters/older/body_data.h"

#include <cfloat>
#include <climits>

#include "engine/scene/log.h"

namespace {

std::string Text(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// A bounds-checked view of a grid. It keeps a reference, so the grid must outlive it and must not
// be moved meanwhile; Parse therefore builds it on data.ShapeGrid after the move.
class Shape {
public:
    explicit Shape(const std::vector<std::vector<bool>>& grid) : m_grid(grid) {}

    int rows() const { return int(m_grid.size()); }
    // The first row sets the width to scan, while filled checks each row's own length, so a
    // shorter row reads as empty at its end.
    int columns() const { return m_grid.empty() ? 0 : int(m_grid.front().size()); }
    bool filled(int column, int row) const {
        return row >= 0 && row < rows() && column >= 0 && size_t(column) < m_grid[size_t(row)].size() &&
               m_grid[size_t(row)][size_t(column)];
    }
    bool block(int column, int row, int width, int height) const {
        for (int y = row; y < row + height; ++y) {
            for (int x = column; x < column + width; ++x) {
                if (!filled(x, y)) return false;
            }
        }
        return true;
    }
    /// The first cell in reading order whose block of that size is filled.
    std::optional<Vec2i> FindBlock(int width, int height) const {
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) {
                if (block(column, row, width, height)) return Vec2i(column, row);
            }
        }
        return std::nullopt;
    }
    std::optional<int> TopRow() const {
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) {
                if (filled(column, row)) return row;
            }
        }
        return std::nullopt;
    }
    std::vector<int> FilledIn(int row) const {
        std::vector<int> columnsFilled;
        for (int column = 0; column < columns(); ++column) {
            if (filled(column, row)) columnsFilled.push_back(column);
        }
        return columnsFilled;
    }

private:
    const std::vector<std::vector<bool>>& m_grid;
};

// Needs HeadCell to be set already. It tries the cell below the head, then the one to its left,
// then the one to its right, and flips the row into a height: in 3 rows, a button in row 1 gets y
// 1.
void PlaceThreeButton(BodyData& data, const Shape& shape) {
    const int column = int(data.HeadCell.x), row = int(data.HeadCell.y);
    for (const Vec2i cell : {Vec2i(column, row + 1), Vec2i(column - 1, row), Vec2i(column + 1, row)}) {
        if (shape.filled(cell.x, cell.y)) {
            data.ThreeButtonPosition = {float(cell.x), float(shape.rows() - 1 - cell.y), -1.1f};
            return;
        }
    }
    data.ThreeButtonPosition = {0, float(shape.rows() - 1), 0};
}

// Tries the biggest head the id allows and falls through to smaller ones: 3 by 3 from id 9, then 3
// by 2 and 2 by 3 from id 6, then 2 by 2 from id 4. Id 7 skips them all and takes a single cell.
// The order matters, since a filled 3 by 3 block also contains the smaller ones.
bool FindHead(BodyData& data, const Shape& shape) {
    const int id = data.Id, rows = shape.rows();
    const auto head = [&](Vec2i cell, BodyData::HEAD_SIZE size, Vec3 position) {
        data.HeadSize = size;
        data.HeadCell = {float(cell.x), float(cell.y), 0};
        data.HeadPosition = position;
        return true;
    };
    if (id >= 9) {
        if (const auto at = shape.FindBlock(3, 3)) {
            // The centre of the block: found at column 1, row 0 of a 4-row shape, it gives x 2 and
            // y 2.
            return head(*at, BodyData::HEAD_SIZE::Large, {at->x + 1.0f, rows - (at->y + 2.0f), -2});
        }
    }
    if (id >= 6 && id != 7) {
        if (const auto at = shape.FindBlock(3, 2)) {
            return head(*at, BodyData::HEAD_SIZE::Large, {at->x + 1.0f, rows - (at->y + 1.5f), -1.5f});
        }
        if (const auto at = shape.FindBlock(2, 3)) {
            return head(*at, BodyData::HEAD_SIZE::Medium, {at->x + 0.5f, rows - (at->y + 1.5f), -1.5f});
        }
    }
    if (id >= 4 && id != 7) {
        if (const auto at = shape.FindBlock(2, 2)) {
            return head(*at, BodyData::HEAD_SIZE::Medium, {at->x + 0.5f, rows - (at->y + 1.5f), -1.5f});
        }
    }
    if (rows == 1) {
        if (id == 3) {
            head({0, 0}, BodyData::HEAD_SIZE::Small, {0, 0, -1});
            PlaceThreeButton(data, shape);
            data.ThreeButtonRotation = 90;
            return true;
        }
        // The position is the middle of the row and may fall between cells, while the head cell
        // must be whole: 4 columns give cell 2 but x 1.5.
        const int columns = shape.columns();
        return head({columns / 2, 0}, BodyData::HEAD_SIZE::Small, {columns / 2.0f - 0.5f, 0, -1});
    }
    const auto top = shape.TopRow();
    if (!top) return false;
    int best = -1;
    Vec2i chosen{0, 0};
    for (const int column : shape.FilledIn(*top)) {
        const int row = *top;
        int score = 0;
        for (const Vec2i next :
             {Vec2i(column + 1, row), Vec2i(column, row + 1), Vec2i(column - 1, row), Vec2i(column, row - 1)}) {
            score += !shape.filled(next.x, next.y);
        }
        // Open sides score 1 each and a cube underneath adds 3, which favours a head that stands
        // on something. With columns 0 and 1 filled and a cube only under column 1, column 0
        // scores 3 and column 1 scores 2 + 3 = 5. The strict comparison below leaves a tie with
        // the leftmost cell.
        if (shape.filled(column, row + 1)) score += 3;
        if (score > best) {
            best = score;
            chosen = {column, row};
        }
    }
    head(chosen, BodyData::HEAD_SIZE::Small, {float(chosen.x), rows - (chosen.y + 1.0f), -1});
    if (id == 3) PlaceThreeButton(data, shape);
    return true;
}

}  // namespace

std::string BodyData::ToString() const {
    return fmt::format(
        "id={}, HeadSize={}, HeadCell={}, HeadPosition={}, SpinePosition={}, PiplingPosition={}, "
        "CenterPosition={}, ---  , ArmCellLeft={}, ArmCellRight={}, FeetCell={}",
        Id, int(HeadSize), Text(HeadCell), Text(HeadPosition), Text(SpinePosition), Text(PiplingPosition),
        Text(CenterPosition), Text(ArmCellLeft), Text(ArmCellRight), Text(FeetCell));
}

BodyData BodyDataParser::Parse(int id, std::vector<std::vector<bool>> shapeGrid) {
    BodyData data;
    data.Id = id;
    data.ShapeGrid = std::move(shapeGrid);
    const Shape shape(data.ShapeGrid);
    const int rows = shape.rows();
    if (!shape.TopRow()) {
        Log::Warning("Could NOT find head cube. The Shape data is probably empty, thus no shape.");
        return data;
    }
    if (!FindHead(data, shape)) Log::Error("[BodyDataParser] Did not find a head. ID={}", id);

    const std::vector<int> bottom = shape.FilledIn(rows - 1);
    // A medium head lies between two columns, so x 1.5 is tested as column 1. If the bottom row
    // has a cube there, the spine takes over the head's whole position, not just its column.
    const int headColumn = int(std::floor(data.HeadPosition.x));
    if (std::ranges::count(bottom, headColumn) > 0) {
        data.SpinePosition = data.HeadPosition;
    } else if (!bottom.empty()) {
        // The middle filled cell of the bottom row, the left one of the two when their number is
        // even: columns 0, 1, 3 and 4 give column 1.
        data.SpinePosition = {float(bottom[(bottom.size() - 1) / 2]), float(rows - 1), 0};
    } else {
        Log::Error("[BodyDataParser] Did not find a location for the spine. Check the shape data.");
    }

    int lowest = INT_MAX, highest = INT_MIN;
    for (int row = 0; row < rows; ++row) {
        for (const int column : shape.FilledIn(row)) {
            lowest = std::min(lowest, column);
            highest = std::max(highest, column);
        }
    }
    // Relative to the spine: a shape over columns 0 to 2 with its spine at 0 gives 1.
    data.CenterPosition = {(highest - lowest) / 2.0f - data.SpinePosition.x, 0, 0};

    if (const auto top = shape.TopRow()) {
        const int column = shape.FilledIn(*top).back();
        float y = float(rows + *top);
        if ((id == 3 || id == 7) && int(data.HeadCell.x) == column) y += 0.3f;
        data.PiplingPosition = {float(column), y, -0.5f};
    } else {
        Log::Error("[BodyDataParser] FindPiplingPosition: Could not find pipling position.");
    }

    // Arms go in the row under the head, except in a one-row shape, where they share the head's
    // row. Left runs toward higher columns. Each search stops at the first gap or at the grid's
    // edge, and an arm with no filled neighbour stays in the head's column.
    const int headRow = int(data.HeadCell.y), armRow = rows == 1 ? headRow : headRow + 1;
    const int startColumn = int(data.HeadCell.x);
    int left = startColumn, right = startColumn;
    while (shape.filled(left + 1, armRow)) ++left;
    while (shape.filled(right - 1, armRow)) --right;
    data.ArmCellLeft = {float(left), float(armRow), 0};
    data.ArmCellRight = {float(right), float(armRow), 0};

    const float spineX = data.SpinePosition.x;
    // A spine at 1.5 with bottom cubes in both columns 1 and 2 stands between two feet, so the
    // feet cell keeps the half column.
    const bool between = spineX != std::floor(spineX) && std::ranges::count(bottom, int(std::floor(spineX))) > 0 &&
                         std::ranges::count(bottom, int(std::ceil(spineX))) > 0;
    if (between) {
        data.FeetCell = data.SpinePosition;
    } else if (!bottom.empty()) {
        Vec3 chosen{FLT_MAX, 0, 0};
        for (const int column : bottom) {
            if (!(chosen.x < std::abs(float(column) - spineX))) chosen = {float(column), float(rows - 1), 0};
        }
        data.FeetCell = chosen;
    } else {
        Log::Error("[BodyDataParser] FindLegPositions: did not find any cells for the legs.");
    }
    return data;
}
