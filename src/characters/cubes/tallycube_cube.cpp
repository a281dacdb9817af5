/*
 * Gives one cube its colours, glow and cage from the map cell it stands for. Init stores the cell,
 * looks up the child objects and hides them, and only then colours the cube and shows its cage
 * edges. Afterwards Glow and ResetGlow switch between the highlight and body colours, and both end
 * in Paint. The colours are worked out from the stored cell each time, not from the arguments.
 */
#include "characters/cubes/tallycube_cube.h"

#include "characters/cubes/tallycube_cube_cage.h"
#include "characters/tallycube_globals.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"

void TallycubeCube::Bind(Fields& fields) { fields("highlightColor", highlightColor); }

void TallycubeCube::Init(int tallycubeNum, const MapTileBlock& blockTile, int index) {
    m_blockTile = blockTile;
    m_tallycubeNumber = tallycubeNum;
    m_blockTileNumber = blockTile.Number;
    m_index = index;

    if (const auto overlay = FindCubeSpriteOverlay()) {
        overlay->SetActive(false);
    } else {
        // A missing child is logged and Init carries on; later uses of the cage and the glow check
        // for null.
        Log::Error("[TallycubeCube] Could not find spriteRenderer. {}", name());
    }
    if (const auto cage = FindCubeFrameEdges()) {
        cage->SetActive(false);
    } else {
        Log::Error("[TallycubeCube] Could not find CubeTenEdges. {}", name());
    }
    if (const auto glow = FindGlow()) {
        // The children are switched on once here, so that Glow and ResetGlow need to switch only
        // their parent.
        for (const auto& child : glow->children()) child->SetActive(true);
        glow->SetActive(false);
    } else {
        Log::Error("[TallycubeCube] Could not find cubeGlow. Child should be named: 'Glow'. Gameobject={}", name());
    }
    SetColor(m_blockTileNumber);
    ResetGlow();
    SetCages(tallycubeNum, m_blockTile);
}

Ref<GameObject> TallycubeCube::FindCubeSpriteOverlay() { return m_spriteOverlay = gameObject().Find("SpriteOverlay"); }

Ref<TallycubeCubeCage> TallycubeCube::FindCubeFrameEdges() {
    return m_cubeCage = gameObject().GetInChildren<TallycubeCubeCage>(true);
}

Ref<GameObject> TallycubeCube::FindGlow() { return m_cubeGlow = gameObject().Find("Glow"); }

// Overwrites highlightColor too, so a value bound from content lasts only until the first call.
void TallycubeCube::SetColor([[maybe_unused]] int blockTileNumber) {
    int nineRow = 0;
    const int number = ZivavevuviMap::GetBlockIdFromTileCode(m_blockTile.MapTileCode, nineRow);
    const bool tenAsRed = m_tallycubeNumber == 70 && number == 10;
    m_bodyColor = TallycubeGlobals::GetColor(number, nineRow, tenAsRed);
    highlightColor = TallycubeGlobals::GetColorGlow(number, nineRow);
    if (m_tallycubeNumber == 100) {
        // a checkerboard of two pinks
        Log::Info("onehundre ({}, {})", m_blockTile.Cell.x, m_blockTile.Cell.y);
        // Without abs a negative sum would give -1: cell (-2, -1) sums to -3, which becomes 3 and
        // then parity 1.
        const int parity = std::abs(m_blockTile.Cell.x + m_blockTile.Cell.y) % 2;
        m_bodyColor = TallycubeGlobals::GetColor100(parity);
        highlightColor = TallycubeGlobals::GetColorGlow100(parity);
    }
    Paint(m_bodyColor);
}

void TallycubeCube::Glow() {
    Paint(highlightColor);
    if (m_cubeGlow) m_cubeGlow->SetActive(true);
}

void TallycubeCube::ResetGlow() {
    // Reads the stored cell again, so a cell replaced through SetBlockTile shows its colour from
    // here on.
    SetColor(m_blockTileNumber);
    if (m_cubeGlow) m_cubeGlow->SetActive(false);
}

void TallycubeCube::SetCages([[maybe_unused]] int tallycubeNum, const MapTileBlock& blockTile) {
    // An untagged cell leaves the cage as it was, which after Init means hidden.
    if (blockTile.CageTag.empty() || !m_cubeCage) return;
    std::string tag = blockTile.CageTag;
    const size_t underscore = tag.find('_');
    // Only the letters after the first underscore count, in either case: "x_TL" becomes "tl" and
    // shows the top and left edges. A tag with no underscore names no edge, so its cage stays
    // hidden.
    tag = underscore == std::string::npos ? "" : tag.substr(underscore + 1);
    std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto has = [&tag](char edge) { return tag.find(edge) != std::string::npos; };
    const bool top = has('t'), bottom = has('b'), left = has('l'), right = has('r');
    m_cubeCage->SetActive(top || bottom || left || right);
    m_cubeCage->Init(top, bottom, left, right, TallycubeGlobals::GetColorCage(blockTile.Number, 1));
}

void TallycubeCube::Paint(Color color) {
    // Tinting, rather than a material for each cube, keeps all the cubes of a character in one instanced draw.
    for (const auto& component : gameObject().components()) {
        if (auto* tint = dynamic_cast<ITintable*>(component.get())) tint->SetColor(color);
    }
}
