#pragma once

#include "engine/content/asset.h"
#include "engine/scene/game_object.h"

class Mesh;

/// The shared meshes of the cube characters, and a cube laid out as the cube component expects it, for builds whose
/// build asset names no cube template.
namespace CubeParts {

/// A cube of one unit, its edges rounded, for glass.
const Shared<Mesh>& RoundedCube();
/// The same, filled across its middle so that no light shows where four cubes meet: one mesh for every body cube, so
/// that all of them draw as one.
const Shared<Mesh>& SolidCube();
/// A thin rounded bar one cube long, for cage edges.
const Shared<Mesh>& CageBar();
/// A cube with "SpriteOverlay", a cage of four edges and a "Glow", under `parent`.
GameObject& MakeCube(Node parent);
/// A glass cube.
GameObject& MakeGlass(Node parent);

}  // namespace CubeParts
