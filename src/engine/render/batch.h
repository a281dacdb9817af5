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

/// Which program draws a run: its kind (plain pictures, pictures with an outline, or distance-field text) and the
/// steps that only some runs need. Each mix is a program of its own, because a software rasteriser pays for every
/// step of a shader in every pixel, needed or not.
struct SpriteVariant {
    enum Kind : uint8_t { Picture, Outline, Field };
    Kind kind = Picture;
    /// Half a step of noise in every pixel, which breaks the bands of a gradient stretched well past its texels.
    bool dither = false;
    /// Some of its pictures are greyed.
    bool grey = false;
    /// Some of its pictures leave out their texels at or below an alpha.
    bool cutoff = false;
    /// The one level of the picture's own (0 its full size) that its pictures are read from, where they are all drawn
    /// at one steady size that a batcher could tell; -1 lets the GPU choose for each pixel and blend two levels.
    int8_t level = -1;

    constexpr SpriteVariant(Kind drawn = Picture) : kind(drawn) {}
    bool operator==(const SpriteVariant&) const = default;
};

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
    /// The kind of program for the quads and triangles that follow; pictures choose their own.
    void SetVariant(SpriteVariant::Kind kind);
    /// A quad's corners from the bottom left, counter-clockwise.
    void Quad(const SpriteVertex (&corners)[4]);
    void Triangles(const SpriteVertex* vertices, size_t count);

    /// A picture's rectangle in `matrix`'s space, `uv` over it, with a look. `gradientScale`, when above 0, is the
    /// screen pixels a texel at which its gradients show, where that is not how far the rectangle stretches them.
    void Picture(const Mat4& matrix, Rect local, Rect uv, Color color, const SpriteLook& look = {},
                 float gradientScale = 0);
    /// Screen pixels a texel of the texture, along the axis that stretches it most, for a picture's rectangle in
    /// `matrix`'s space with `uv` over it; 0 when it cannot be told.
    float ScaleOf(const Mat4& matrix, Rect local, Rect uv) const;
    /// Screen pixels a texel across and up, for a picture's rectangle; 0 when it cannot be told. In a perspective,
    /// where its texels are not all shown alike large, the larger as the corners tell it and 0.
    Vec2 ScalesOf(const Mat4& matrix, Rect local, Rect uv) const;

    int drawCalls() const { return m_drawCalls; }
    static Texture* White();

    /// Off draws every picture's whole rectangle, clear texels and all, as a check.
    static void TrimPictures(bool allowed);
    /// On, a picture drawn well below its size is read from one level, of about 1 to 1.7 texels a pixel, rather
    /// than blended from two: on a software rasteriser, which pays for the second level and for finding them in every
    /// pixel.
    static void PickLevels(bool allowed) { s_pickLevels = allowed; }

private:
    void Push(const SpriteVertex (&corners)[4]);
    /// A convex polygon of `count` corners, counter-clockwise.
    void Push(const SpriteVertex* corners, size_t count);
    /// The part of a picture's rectangle `local` in `matrix`'s space, `uv` over it, that can show any of the
    /// texture's texels, drawn at `least` screen pixels a texel along the axis that shrinks it most: its corners
    /// counter-clockwise in `places` and `uvs`, and how many: the whole rectangle when there is too little to leave
    /// out, or when it cannot be told what shows; none when nothing does.
    size_t Trimmed(const Mat4& matrix, Rect local, Rect uv, float least, Vec2 (&places)[8], Vec2 (&uvs)[8]) const;
    static inline bool s_trim = true;
    static inline bool s_pickLevels = false;
    /// Tells a frame that is being kept what these vertices draw and where, and how many indices draw them.
    void NotePiece(const SpriteVertex* vertices, size_t count, size_t indices);
    /// Leaves the `count` vertices from `first` where they were last frame when they have hardly moved since.
    void Settle(size_t first, size_t count);
    void SetVariant(SpriteVariant variant);
    /// What these vertices ask of the run's program beyond its kind.
    void NoteNeeds(const SpriteVertex* vertices, size_t count);

    Mat4 m_viewProjection{1};
    /// Half the viewport, in pixels: from clip space to the screen.
    Vec2 m_halfViewport{0};
    Texture* m_texture = nullptr;
    StencilState m_stencil;
    SpriteVariant m_variant = SpriteVariant::Picture;
    /// Whether the run gathered so far has greyed pictures, or pictures with a cutoff: cheap to leave on for the rest,
    /// which draw the same with them, so they split no run.
    bool m_grey = false, m_cutoff = false;
    std::vector<SpriteVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    int m_drawCalls = 0;
};
