#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/damage.h"

class Mesh;

/// The GL programs and buffers behind every draw. Main thread, with a context.
namespace Gpu {

struct MeshInstance {
    Mat4 model;
    Vec4 color;  // straight alpha, sRGB
    /// x: 1 unlit; y: rim light; z: emission.
    Vec4 params;
};

struct Light {
    Vec3 towardsLight = glm::normalize(Vec3(-0.45f, 0.8f, -0.55f));
    Color sky = Color::Hex(0xc9dcff), ground = Color::Hex(0x8a7f9c);
};

void DrawSprites(const Mat4& viewProjection, const std::vector<SpriteVertex>& vertices,
                 const std::vector<uint32_t>& indices, Texture& texture, StencilState stencil, SpriteVariant variant);
/// Equal meshes in one instanced draw, back faces culled, with depth.
void DrawMeshes(const Mat4& viewProjection, Vec3 cameraPosition, Mesh& mesh, const std::vector<MeshInstance>& instances,
                const Light& light);
/// Clears what `depth` and `stencil` say, and the colour when `color` is set; within the scissor of a redraw.
void Clear(const Color* color, bool depth, bool stencil);
void SetDepthTest(bool on);

/// From here until `EndRecording` the draws above are kept rather than made, each with the pieces it draws, in
/// `window` pixels; `Replay` then makes them in the rectangles that changed.
void BeginRecording(Vec2i window);
bool recording();
/// A piece of what the draw that follows will draw, for the batcher's pictures: the next `indices` of its indices.
void NotePiece(const Damage::Piece& piece, uint32_t indices);
/// Puts back where they were drawn last frame the `count` vertices of a batcher's piece that have all moved less
/// than a fraction of a pixel since; `seed` is the piece's `PieceSeed`.
void Settle(const Mat4& viewProjection, uint64_t seed, SpriteVertex* vertices, size_t count);
/// What a piece drawn with `texture` hashes from besides its vertices; never the same twice while the texture
/// cannot be drawn yet, so that its rectangle is drawn again until it can.
uint64_t PieceSeed(const Mat4& viewProjection, const Texture* texture, StencilState stencil, SpriteVariant variant);
/// The draws kept since `BeginRecording`, and their pieces.
const std::vector<Damage::Piece>& EndRecording();
/// Draws the pictures that have stayed the same for a while, or since their scene came in, with nothing that changed
/// behind them, into a picture of their own, where what it holds changed, so that `Replay` starts from it. Gives how
/// many it holds, 0 when there are too few to be worth it. For a target without multisampling.
size_t PrepareStillLayers(Vec2i size);
/// The next frame recorded is the first of a scene; the still layers' picture goes until `ReadyStillLayers`.
void SceneComes();
/// Has the still layers' picture made, and the driver ready to copy from it, ahead of the first frame that keeps any.
void ReadyStillLayers(Vec2i size);
/// Has the driver build its code for drawing words from `atlas` into the frame and into the still layers now, in the
/// frame that waits for a scene's pictures, rather than in the one in which its first word pops in. Once a context.
void ReadyWords(Texture& atlas, Vec2i size);
/// On by default; off draws every layer each time, as a check.
void KeepStillLayers(bool allowed);
/// Makes the kept draws in the rectangles `boxes`, which must not overlap: each draw in each rectangle it reaches
/// into, clipped to it.
void Replay(const std::vector<Damage::Box>& boxes);

/// Counts draws since the last call.
int TakeDrawCalls();
/// Counts the triangles of meshes drawn since the last call, once for each time a draw was made again.
int64_t TakeMeshTriangles();
void CountDraw();
/// Counts clears of depth or stencil while replaying, since the last call.
int TakeClears();
void CountClear();

}  // namespace Gpu

namespace Gpu {
/// Rises each time a GL context is made, so that names from an earlier one are made again.
unsigned Generation();
void NewContext();
/// Forgets the programs and buffers of the context that is going.
void ReleaseContext();
}  // namespace Gpu
