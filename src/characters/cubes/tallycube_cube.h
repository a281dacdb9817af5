#pragma once

#include "characters/shapes/zivavevuvi_map.h"
#include "engine/scene/component.h"

class TallycubeCubeCage;

/// One cube of a character: coloured from the character's tables, lit up on demand, caged when it belongs to a group.
class TallycubeCube : public Component {
public:
    void Bind(Fields& fields) override;

    /// Sets up a new cube of character `tallycubeNum` for its cell; `index` is the cell's place in the layer data.
    void Init(int tallycubeNum, const MapTileBlock& blockTile, int index);
    /// Colours the cube from its cell; the argument is not read.
    void SetColor(int blockTileNumber = 0);
    /// Shows the highlight.
    void Glow();
    /// Back to the body colour, glow hidden.
    void ResetGlow();
    /// Shows the cage edges that the cell's tag names; the number is not read.
    void SetCages(int tallycubeNum, const MapTileBlock& blockTile);

    const MapTileBlock& BlockTile() const { return m_blockTile; }
    void SetBlockTile(const MapTileBlock& blockTile) { m_blockTile = blockTile; }
    /// The child that shows a sticker or badge on the cube; empty when the cube has none.
    Ref<GameObject> SpriteOverlay() const { return m_spriteOverlay; }
    Ref<TallycubeCubeCage> CubeCage() const { return m_cubeCage; }
    Ref<GameObject> CubeGlow() const { return m_cubeGlow; }
    Color bodyColor() const { return m_bodyColor; }

    Color highlightColor{1, 1, 1, 1};

    Ref<GameObject> FindCubeSpriteOverlay();
    Ref<TallycubeCubeCage> FindCubeFrameEdges();
    Ref<GameObject> FindGlow();

private:
    void Paint(Color color);

    Ref<GameObject> m_spriteOverlay, m_cubeGlow;
    Ref<TallycubeCubeCage> m_cubeCage;
    Color m_bodyColor{1, 1, 1, 1};
    int m_tallycubeNumber = 0, m_blockTileNumber = 0, m_index = 0;
    MapTileBlock m_blockTile;
};
