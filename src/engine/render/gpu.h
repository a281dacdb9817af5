#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/batch.h"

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
/// Counts draws since the last call.
int TakeDrawCalls();
void CountDraw();

}  // namespace Gpu

namespace Gpu {
/// Rises each time a GL context is made, so that names from an earlier one are made again.
unsigned Generation();
void NewContext();
/// Forgets the programs and buffers of the context that is going.
void ReleaseContext();
}  // namespace Gpu
