#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/maths.h"

class Material;

/// One corner of what the 2D shader draws. Colours are straight-alpha sRGB, packed as RGBA bytes.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;
    uint32_t outline;
    /// x: 0 a picture, 1 a distance field; y: outline thickness (texels, or distance units for a field);
    /// z: grey scale 0..1; w: extra softness of a distance field edge, or a picture's alpha cutoff.
    Vec4 params;
};

uint32_t PackColor(Color color);

/// How the stencil takes a draw: masks count up as they nest, and what they hold tests equal to their depth.
struct StencilState {
    enum class Op : uint8_t { None, Test, TestNot, Push, Pop };
    Op op = Op::None;
    int ref = 0;
    bool operator==(const StencilState&) const = default;
};

/// Which program draws a run: plain pictures, pictures with an outline, or distance-field text.
enum class SpriteVariant : uint8_t { Picture, Outline, Field };

/// What a run of vertices shares beyond its texture: a picture's look from its material.
struct SpriteLook {
    Color outline{1, 1, 1, 1};
    float outlineThickness = 0;  // texels
    float greyScale = 0;
    /// Alpha at or below which a picture's texels are left out, for masks.
    float cutoff = 0;

    static SpriteLook Of(const Material* material);
};

/// Gathers 2D geometry into as few draws as the textures and stencil allow.
class Batcher {
public:
    void Begin(const Mat4& viewProjection);
    /// Draws what has gathered.
    void Flush();

    void SetTexture(Texture* texture);
    void SetStencil(StencilState stencil);
    void SetVariant(SpriteVariant variant);
    /// A quad's corners from the bottom left, counter-clockwise.
    void Quad(const SpriteVertex (&corners)[4]);
    void Triangles(const SpriteVertex* vertices, size_t count);

    /// A picture's rectangle in `matrix`'s space, `uv` over it, with a look.
    void Picture(const Mat4& matrix, Rect local, Rect uv, Color color, const SpriteLook& look = {});

    int drawCalls() const { return m_drawCalls; }
    static Texture* White();

private:
    void Push(const SpriteVertex (&corners)[4]);
    /// Tells a frame that is being kept what these vertices draw and where, and how many indices draw them.
    void NotePiece(const SpriteVertex* vertices, size_t count, size_t indices);
    /// Leaves the `count` vertices from `first` where they were last frame when they have hardly moved since.
    void Settle(size_t first, size_t count);
    /// Tells the texture how large this quad shows it.
    void NoteScale(const SpriteVertex (&quad)[4], Rect uv);

    Mat4 m_viewProjection{1};
    /// Half the viewport, in pixels: from clip space to the screen.
    Vec2 m_halfViewport{0};
    Texture* m_texture = nullptr;
    StencilState m_stencil;
    SpriteVariant m_variant = SpriteVariant::Picture;
    std::vector<SpriteVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    int m_drawCalls = 0;
};
