#include "engine/render/batch.h"

#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"

namespace {

/// Pixels a texel from which a picture's gradients are dithered. Up to about its own size a picture shows no bands
/// that its texels do not hold already; stretched further, each step of 8 bits between texels becomes a band. Between
/// the scales that pictures are most often drawn at, one and a half (a picture at its size in a window half as large
/// again as the canvas) and two (a sky), so that a picture that breathes does not go in and out of it.
constexpr float kStretched = 1.75f;

}  // namespace

uint32_t PackColor(Color color) {
    const auto byte = [](float v) { return uint32_t(std::lround(Clamp01(std::isfinite(v) ? v : 0) * 255)); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

SpriteLook SpriteLook::Of(const Material* material) {
    SpriteLook look;
    if (!material) return look;
    if (material->IsKeywordEnabled("OUTLINE_ON")) {
        look.outlineThickness = std::max(0.0f, material->GetFloat("_OutlineThickness", 4));
        look.outline = material->GetColor("_OutlineColor", Color{1, 1, 1, 1});
    }
    if (material->IsKeywordEnabled("DESATURATION_ON")) look.greyScale = 1;
    return look;
}

void Batcher::Begin(const Mat4& viewProjection) {
    m_viewProjection = viewProjection;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_halfViewport = Vec2(float(viewport[2]), float(viewport[3])) * 0.5f;
    m_vertices.clear();
    m_indices.clear();
    m_texture = nullptr;
    m_stencil = {};
    m_variant = SpriteVariant::Picture;
    m_grey = m_cutoff = false;
}

void Batcher::Flush() {
    if (!m_indices.empty() && m_texture) {
        SpriteVariant variant = m_variant;
        variant.grey = m_grey;
        variant.cutoff = m_cutoff;
        Gpu::DrawSprites(m_viewProjection, m_vertices, m_indices, *m_texture, m_stencil, variant);
        ++m_drawCalls;
    }
    m_vertices.clear();
    m_indices.clear();
    m_grey = m_cutoff = false;
}

void Batcher::SetTexture(Texture* texture) {
    if (!texture) texture = White();
    if (texture == m_texture) return;
    Flush();
    m_texture = texture;
}

void Batcher::SetStencil(StencilState stencil) {
    if (stencil == m_stencil) return;
    Flush();
    m_stencil = stencil;
}

void Batcher::SetVariant(SpriteVariant::Kind kind) {
    // How large these show their texture cannot be told: dithered, as any picture might need, but text, whose
    // colours are flat, never.
    SpriteVariant variant(kind);
    variant.dither = kind != SpriteVariant::Field;
    SetVariant(variant);
}

void Batcher::SetVariant(SpriteVariant variant) {
    if (variant == m_variant) return;
    Flush();
    m_variant = variant;
}

void Batcher::NoteNeeds(const SpriteVertex* vertices, size_t count) {
    if (m_variant.kind == SpriteVariant::Field) return;
    for (size_t i = 0; i < count; ++i) {
        m_grey = m_grey || vertices[i].params.z > 0;
        m_cutoff = m_cutoff || vertices[i].params.w > 0;
    }
}

void Batcher::Quad(const SpriteVertex (&corners)[4]) {
    // Drawn some other way than as a picture: kept whole.
    if (m_texture) m_texture->NoteDrawnScale(Texture::kKeepWhole);
    Push(corners);
}

void Batcher::NotePiece(const SpriteVertex* vertices, size_t count, size_t indices) {
    if (!Gpu::recording() || count == 0) return;
    std::vector<Vec4> clip(count);
    for (size_t i = 0; i < count; ++i) clip[i] = m_viewProjection * Vec4(vertices[i].position, 1);
    const Vec2i window(glm::round(m_halfViewport * 2.0f));
    const uint64_t seed = Gpu::PieceSeed(m_viewProjection, m_texture ? m_texture : White(), m_stencil, m_variant);
    Gpu::NotePiece({Damage::Hash(vertices, count * sizeof(SpriteVertex), seed),
                    Damage::AroundClipPoints(clip.data(), count, window)},
                   uint32_t(indices));
}

void Batcher::Settle(size_t first, size_t count) {
    if (!Gpu::recording() || count == 0) return;
    Gpu::Settle(m_viewProjection,
                Gpu::PieceSeed(m_viewProjection, m_texture ? m_texture : White(), m_stencil, m_variant),
                &m_vertices[first], count);
}

void Batcher::Push(const SpriteVertex (&corners)[4]) {
    const auto base = uint32_t(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    Settle(base, 4);
    NotePiece(&m_vertices[base], 4, 6);
    NoteNeeds(&m_vertices[base], 4);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_indices.push_back(base + i);
}

void Batcher::Triangles(const SpriteVertex* vertices, size_t count) {
    if (m_texture) m_texture->NoteDrawnScale(Texture::kKeepWhole);
    const auto base = uint32_t(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    Settle(base, count);
    NotePiece(&m_vertices[base], count, count);
    NoteNeeds(&m_vertices[base], count);
    for (uint32_t i = 0; i < count; ++i) m_indices.push_back(base + i);
}

void Batcher::Picture(const Mat4& matrix, Rect local, Rect uv, Color color, const SpriteLook& look,
                      float gradientScale) {
    const uint32_t packed = PackColor(color), outline = PackColor(look.outline);
    const Vec4 params(0, look.outlineThickness, look.greyScale, look.cutoff);
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SpriteVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = glm::mix(local.min, local.max, corners[i]);
        quad[i] = {Vec3(matrix * Vec4(at, 0, 1)), glm::mix(uv.min, uv.max, corners[i]), packed, outline, params};
    }
    const float scale = ScaleOf(matrix, local, uv), shown = gradientScale > 0 ? gradientScale : scale;
    SpriteVariant variant(look.outlineThickness > 0 ? SpriteVariant::Outline : SpriteVariant::Picture);
    // A flat colour has no gradient to band; a scale that cannot be told is taken as stretched.
    variant.dither = m_texture && m_texture != White() && !(shown > 0 && shown < kStretched);
    SetVariant(variant);
    if (m_texture) {
        // An outline reaches a number of the GPU's texels, so an outlined picture stays whole.
        const bool measured = scale > 0 && look.outlineThickness <= 0;
        if (measured) m_texture->NoteDrawnScale(scale);
        if (!measured && look.outlineThickness > 0) m_texture->NoteDrawnScale(Texture::kKeepWhole);
    }
    Push(quad);
}

float Batcher::ScaleOf(const Mat4& matrix, Rect local, Rect uv) const {
    if (!m_texture || m_halfViewport.x <= 0) return 0;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 clip = m_viewProjection * matrix * Vec4(glm::mix(local.min, local.max, corners[i]), 0, 1);
        if (clip.w <= 1e-6f) return 0;
        screen[i] = Vec2(clip) / clip.w * m_halfViewport;
    }
    const Vec2 texels = glm::abs(uv.max - uv.min) * m_texture->size();
    if (texels.x <= 0 || texels.y <= 0) return 0;
    const float across = glm::length(screen[1] - screen[0]) / texels.x,
                up = glm::length(screen[3] - screen[0]) / texels.y;
    return std::max(across, up);
}

Texture* Batcher::White() {
    static Shared<Texture> white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
    return white.get();
}
