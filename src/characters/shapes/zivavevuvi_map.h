#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/maths.h"

/// One cell of a shape map's grid: a cube, or a glass cell.
struct MapTileBlock {
    /// The cube's colour number; -1 for glass.
    int Number = -1;
    /// The map cell, y counted from the bottom row.
    Vec2i Cell{0, 0};
    int MapTileCode = 0;
    std::string CageTag;
    int SpecialId = 0;
    int SpecialHatId = 0;
    /// Which shade of the nine rows a cube of nine takes.
    int NineRow = 0;

    MapTileBlock() = default;
    MapTileBlock(int number, int code, Vec2i cell) : Number(number), Cell(cell), MapTileCode(code) {}
    bool HasCage() const { return !CageTag.empty(); }
};

/// One parsed shape of a character: where its cubes, glass, limbs, face and digit go.
class ZivavevuviMap {
public:
    enum class ShapeType { None = 0, Default = 1, Hero = 2 };

    /// A limb's own cell and the cell of the cube it hangs from; all zeros when unset.
    struct LimbCell {
        Vec2i Cell{0, 0};
        Vec2 Pos{0, 0};
        Vec2i CubeCell{0, 0};
    };

    static constexpr std::string_view KEY_ARRAY_BODY = "Body";
    static constexpr std::string_view KEY_ARRAY_CAGE = "Cages";
    static constexpr std::string_view KEY_ARRAY_EMPTY = "Empty";
    static constexpr std::string_view KEY_ARRAY_SPECIAL = "Special";
    static constexpr std::string_view KEY_ARRAY_SPECIAL_HATS = "Hats";
    static constexpr std::string_view KEY_ARRAY_FACE_LIMBS = "FaceLimbsPipling";

    /// Grids larger than this on a side are refused, so that a damaged file cannot ask for gigabytes.
    static constexpr int kMaxSide = 256;

    /// The cubes counted in the Body layer: the character that the shape draws, whatever was asked for.
    int TallycubeNumber = 0;
    /// Indexed by column, then by row counted from the top; see `BlockAt`.
    std::vector<std::optional<MapTileBlock>> BlockCells, EmptyCells;
    LimbCell ArmRCell, ArmLCell, LegsCell, LegRCell, LegLCell;
    /// Only for 8 and 80, whose rig has several limbs a side.
    std::vector<LimbCell> ArmRCellsTC8, ArmLCellsTC8, LegRCellsTC8, LegLCellsTC8;
    Vec2 FaceCell{-1, -1};
    /// In cells.
    Vec2 FaceSize{-1, -1};
    int FaceId = 0;
    Vec2 PiplingCell{-1, -1};
    Vec3 OffsetFace{0, 0, 0}, OffsetPipling{0, 0, 0}, OffsetHat{0, 0, 0}, OffsetArm{0, 0, 0};

    /// Reads one shape map. Damage that would make the shape unbuildable (not JSON, a layer of the wrong length, an
    /// absurd size, a limb or mark off the body, a flag that is no boolean) is logged and gives nothing; the number and
    /// index only name the shape in the log.
    static std::optional<ZivavevuviMap> Parse(std::string_view text, int tallycubeId, int shapeIndex);

    /// The colour number of a body code, and its nine-row; -1 for codes that are no cube.
    static int GetBlockIdFromTileCode(int cellValue, int& nineRow);
    /// The cage tag of a cage code, such as "Cage_TBR"; empty for other codes.
    static std::string CheckForCagesCode(int cellValue);

    int WidthTotal() const { return m_widthTotal; }
    int HeightTotal() const { return m_heightTotal; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int EmptyWidth() const { return m_emptyWidth; }
    int EmptyHeight() const { return m_emptyHeight; }
    float CenterX() const { return m_centerX; }
    bool IsDefault() const { return m_isDefault; }
    bool IsHero() const { return m_isHero; }

    /// The cube at a map cell (y from the bottom), or null.
    const MapTileBlock* BlockAt(Vec2i cell) const;
    const MapTileBlock* GlassAt(Vec2i cell) const;
    /// Grid index of a column and a row counted from the top; -1 outside.
    int IndexOf(int column, int rowFromTop) const;

private:
    void ProcessMapSize();
    void ProcessFace(const std::vector<Vec2i>& faceCells);
    void FindCenterAndPositionLimbs();

    int m_widthTotal = 0, m_heightTotal = 0, m_width = 0, m_height = 0, m_emptyWidth = 0, m_emptyHeight = 0;
    float m_centerX = 0;
    bool m_isDefault = false, m_isHero = false;
};
