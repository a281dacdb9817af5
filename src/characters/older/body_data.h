#pragma once

#include <string>
#include <vector>

#include "engine/scene/maths.h"

/// Where an older-style body's head, spine, digit, arms and feet go on a shape of filled cells.
struct BodyData {
    enum class HEAD_SIZE { Small = 0, Medium = 1, Large = 2 };

    /// Rows by columns, row 0 at the top.
    std::vector<std::vector<bool>> ShapeGrid;
    int Id = 0;
    HEAD_SIZE HeadSize = HEAD_SIZE::Small;
    /// Cells are (column, row); positions take x as the column and y upward from the bottom row.
    Vec3 HeadCell{0}, HeadPosition{0}, SpinePosition{0}, PiplingPosition{0}, CenterPosition{0}, ThreeButtonPosition{0};
    float ThreeButtonRotation = 0;
    Vec3 ArmCellLeft{0}, ArmCellRight{0}, FeetCell{0};

    std::string ToString() const;
};

/// Works out a body from a shape of filled cells, the older way.
namespace BodyDataParser {
BodyData Parse(int id, std::vector<std::vector<bool>> shapeGrid);
}
