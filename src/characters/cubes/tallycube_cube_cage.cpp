/*
 * Shows or hides the four edge objects of a cube's frame and tints them. An edge that content
 * leaves unset is skipped.
 */
#include "characters/cubes/tallycube_cube_cage.h"

#include "characters/cubes/tint_all.h"
#include "engine/content/fields.h"

void TallycubeCubeCage::Bind(Fields& fields) {
    fields("up", up);
    fields("down", down);
    fields("left", left);
    fields("right", right);
}

void TallycubeCubeCage::Init(bool isUp, bool isDown, bool isLeft, bool isRight, Color color) {
    const std::pair<Ref<GameObject>&, bool> edges[] = {{up, isUp}, {down, isDown}, {left, isLeft}, {right, isRight}};
    for (const auto& [edge, shown] : edges) {
        if (edge) edge->SetActive(shown);
    }
    // Hidden edges are tinted as well, so an edge shown later already has the right colour.
    SetEdgeColor(color);
}

void TallycubeCubeCage::SetEdgeColor(Color color) {
    for (const Ref<GameObject>& edge : {up, down, left, right}) {
        if (edge) TintAll(*edge, color);
    }
}
