#include "characters/accessories/tallycube_accessory.h"

#include <algorithm>
#include <map>

#include "engine/content/fields.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace {

/// One rounded piece: its size and rounding in cubes, where it sits, and whether it takes the accent colour.
struct Piece {
    Vec3 size;
    float round;
    Vec3 at;
    bool accent = false;
};

using Kind = TallycubeAccessory::Kind;

const std::vector<Piece>& PiecesOf(Kind kind) {
    static const std::map<Kind, std::vector<Piece>> pieces = {
        {Kind::Shoe,
         {{{0.36f, 0.2f, 0.46f}, 0.1f, {0, 0, -0.04f}}, {{0.38f, 0.06f, 0.48f}, 0.03f, {0, -0.09f, -0.04f}, true}}},
        {Kind::Shorts,
         {{{0.34f, 0.26f, 0.34f}, 0.1f, {0, 0.47f, 0}}, {{0.36f, 0.05f, 0.36f}, 0.02f, {0, 0.35f, 0}, true}}},
        {Kind::Watch,
         {{{0.1f, 0.26f, 0.26f}, 0.05f, {-0.12f, 0.02f, 0}, true},
          {{0.06f, 0.17f, 0.17f}, 0.08f, {-0.12f, 0.02f, -0.1f}}}},
        {Kind::Hat,
         {{{0.95f, 0.08f, 0.95f}, 0.04f, {0, 0, 0}},
          {{0.62f, 0.42f, 0.62f}, 0.14f, {0, 0.24f, 0}},
          {{0.64f, 0.1f, 0.64f}, 0.04f, {0, 0.08f, 0}, true}}},
        {Kind::Hair,
         {{{0.3f, 0.3f, 0.3f}, 0.15f, {-0.2f, 0.06f, 0}},
          {{0.34f, 0.38f, 0.34f}, 0.17f, {0, 0.12f, 0}},
          {{0.3f, 0.3f, 0.3f}, 0.15f, {0.2f, 0.06f, 0}}}},
        {Kind::Glove, {{{0.34f, 0.34f, 0.3f}, 0.15f, {0, 0, 0}}, {{0.3f, 0.1f, 0.3f}, 0.05f, {0, -0.17f, 0}, true}}},
        // two round buttons, big and bright enough that they read as buttons and not as a second mouth
        {Kind::Buttons,
         {{{0.24f, 0.24f, 0.24f}, 0.12f, {0, 0.2f, -0.44f}},
          {{0.24f, 0.24f, 0.24f}, 0.12f, {0, -0.2f, -0.44f}},
          {{0.08f, 0.08f, 0.08f}, 0.04f, {-0.04f, 0.24f, -0.55f}, true},
          {{0.08f, 0.08f, 0.08f}, 0.04f, {-0.04f, -0.16f, -0.55f}, true}}},
        {Kind::Pocket,
         {{{0.42f, 0.34f, 0.04f}, 0.06f, {0.1f, -0.12f, -0.485f}},
          {{0.44f, 0.07f, 0.05f}, 0.03f, {0.1f, 0.04f, -0.49f}, true}}},
        {Kind::Binder,
         {{{0.7f, 0.12f, 0.5f}, 0.04f, {0, 0.02f, 0}}, {{0.72f, 0.05f, 0.1f}, 0.02f, {0, 0.09f, -0.12f}, true}}},
        {Kind::Backpack,
         {{{0.6f, 0.7f, 0.3f}, 0.14f, {0, 0, 0.6f}}, {{0.5f, 0.2f, 0.1f}, 0.05f, {0, -0.15f, 0.45f}, true}}},
    };
    static const std::vector<Piece> none;
    const auto found = pieces.find(kind);
    return found == pieces.end() ? none : found->second;
}

/// Accessories of one kind share their meshes, and so draw together.
const Shared<Mesh>& MeshOf(const Piece& piece) {
    static std::map<std::array<float, 4>, Shared<Mesh>> meshes;
    auto& mesh = meshes[{piece.size.x, piece.size.y, piece.size.z, piece.round}];
    // a ball needs more steps than a rounded box before its outline looks round
    const bool ball = piece.round * 2 >= std::min({piece.size.x, piece.size.y, piece.size.z});
    if (!mesh) mesh = Mesh::RoundedBox(piece.size, piece.round, ball ? 4 : 2);
    return mesh;
}

}  // namespace

void TallycubeAccessory::Bind(Fields& fields) { FIELDS(kind, color, accent, side); }

void TallycubeAccessory::OnWake() {
    if (gameObject().childCount() > 0) return;
    for (const Piece& piece : PiecesOf(kind)) {
        GameObject& part = GameObject::Create("Piece", gameObject());
        // pieces off to one side (a watch's face) follow the side the accessory is worn on
        part.transform().SetLocalPosition({piece.at.x * side, piece.at.y, piece.at.z});
        auto& renderer = part.Add<MeshRenderer>();
        renderer.mesh = MeshOf(piece);
        renderer.SetColor(piece.accent ? accent : color);
    }
}
