#pragma once

#include "engine/content/asset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/maths.h"

class Mesh;

/// The shared meshes of the cube characters, and a cube laid out as the cube component expects it, for builds whose
/// build asset names no cube template.
namespace CubeParts {

/// A cube of one unit, its edges rounded: one mesh for every cube, so that all of them draw as one.
const Shared<Mesh>& RoundedCube();
/// What fills the hole that the rounded corners of four cubes leave where they meet, centred on that point.
const Shared<Mesh>& JointPlug();
/// A thin rounded bar one cube long, for cage edges.
const Shared<Mesh>& CageBar();
/// A cube with "SpriteOverlay", a cage of four edges and a "Glow", under `parent`.
GameObject& MakeCube(Node parent);
/// Fills the hole at the upper right corner of `cube`, where it meets three others, in a shade of `colour`.
GameObject& PlugJoint(GameObject& cube, Color colour);
/// Fills the notches that the rounded edges of `cube` and the one above it (or on its right) leave at the sides of
/// their seam, where a cage's bars run on past them, in a shade of `colour`.
GameObject& PlugSeam(GameObject& cube, Color colour, bool above);
/// A glass cube.
GameObject& MakeGlass(Node parent);

}  // namespace CubeParts
