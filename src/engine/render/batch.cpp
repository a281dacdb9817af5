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

/// A picture whose clear texels cover less than this share of its rectangle is drawn whole: the corners it would
/// leave out cost less than the triangles that leave them out.
constexpr float kLeastTrimmed = 0.08f;

/// Texels of the picture beyond those that show from which a draw at `least` screen pixels a texel can still take
/// colour. Filtering reads the texels around a point, half a texel away; drawn smaller than its texels, a picture is
/// read from its smaller levels, whose texels each hold 2^k of its own and reach as far again. The level is the one
/// the driver picks and the next, and one more for how it rounds. Near its own size a driver may already read the
/// next level: by a hair, or, for a picture turned off the pixel grid, by as much as a driver's rough guess at the
/// level can be out.
float Reach(float least, bool turned) {
    if (least >= (turned ? 1.5f : 1.05f)) return 1;
    const float level = std::max(0.0f, std::ceil(std::log2(1 / least))) + 2;
    return std::exp2(level + 1);
}

/// Past this many texels a pixel of the level it is read from, a picture's hard edges step, and crawl as it turns or
/// bobs: the next level is read instead, a little softer, as blending the two would mostly have it anyway.
constexpr float kMostTexelsAPixel = 1.68f;

/// The level of a picture drawn at `least` screen pixels a texel along the axis that shrinks it most whose texels are
/// from 0.84 to 1.68 a pixel; -1, for the GPU to choose, when how large it shows cannot be told, or when that level is
/// the picture's own: the GPU then reads mostly that level anyway, and one level alone saved nothing there.
int LevelAt(float least) {
    if (!(least > 0) || !std::isfinite(least)) return -1;
    const float level = std::floor(std::log2(1 / least) - std::log2(kMostTexelsAPixel) + 1);
    return level >= 1 ? int(std::min(level, 15.0f)) : -1;
}

/// Room for a rectangle cut by eight sides, which leaves at most eight corners, and for rounding.
constexpr int kMostCorners = 16;

/// The part of the convex polygon `points` where `normal` · p <= `most`.
int Clip(Vec2 (&points)[kMostCorners], int count, Vec2 normal, float most) {
    Vec2 kept[kMostCorners];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count];
        const float da = glm::dot(normal, a) - most, db = glm::dot(normal, b) - most;
        if (da <= 0 && n < kMostCorners) kept[n++] = a;
        if ((da < 0) != (db < 0) && da != 0 && db != 0 && n < kMostCorners) {
            kept[n++] = a + (b - a) * (da / (da - db));
        }
    }
    std::copy(kept, kept + n, points);
    return n;
}

float Area(const Vec2* points, int count) {
    float twice = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

void Batcher::TrimPictures(bool allowed) { s_trim = allowed; }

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

void Batcher::Push(const SpriteVertex (&corners)[4]) { Push(corners, 4); }

void Batcher::Push(const SpriteVertex* corners, size_t count) {
    const auto base = uint32_t(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + count);
    Settle(base, count);
    NotePiece(&m_vertices[base], count, (count - 2) * 3);
    NoteNeeds(&m_vertices[base], count);
    for (uint32_t i = 1; i + 1 < count; ++i) m_indices.insert(m_indices.end(), {base, base + i, base + i + 1});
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
    const Vec2 scales = ScalesOf(matrix, local, uv);
    const float scale = std::max(scales.x, scales.y), shown = gradientScale > 0 ? gradientScale : scale;
    // Only the part of the rectangle that can show a texel: its clear margins, and the corners of a round picture,
    // would cost their shading and blending for pixels that stay as they were.
    Vec2 places[8], uvs[8];
    // An outline reaches past the texels that show.
    const size_t count =
        Trimmed(matrix, local, uv, look.outlineThickness > 0 ? 0 : std::min(scales.x, scales.y), places, uvs);
    SpriteVertex polygon[8];
    for (size_t i = 0; i < count; ++i) {
        polygon[i] = {Vec3(matrix * Vec4(places[i], 0, 1)), uvs[i], packed, outline, params};
    }
    SpriteVariant variant(look.outlineThickness > 0 ? SpriteVariant::Outline : SpriteVariant::Picture);
    // A flat colour has no gradient to band; a scale that cannot be told is taken as stretched.
    variant.dither = m_texture && m_texture != White() && !(shown > 0 && shown < kStretched);
    // Pictures of one texture at other sizes go in runs of their own, each read from its level.
    if (s_pickLevels && m_texture && m_texture != White()) {
        variant.level = int8_t(LevelAt(std::min(scales.x, scales.y)));
    }
    SetVariant(variant);
    if (m_texture) {
        // An outline reaches a number of the GPU's texels, so an outlined picture stays whole.
        const bool measured = scale > 0 && look.outlineThickness <= 0;
        if (measured) m_texture->NoteDrawnScale(scale);
        if (!measured && look.outlineThickness > 0) m_texture->NoteDrawnScale(Texture::kKeepWhole);
    }
    if (count >= 3) Push(polygon, count);
}

size_t Batcher::Trimmed(const Mat4& matrix, Rect local, Rect uv, float least, Vec2 (&places)[8], Vec2 (&uvs)[8]) const {
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        places[i] = glm::mix(local.min, local.max, corners[i]);
        uvs[i] = glm::mix(uv.min, uv.max, corners[i]);
    }
    const Texture::Shown* shown = m_texture && s_trim && least > 0 ? m_texture->shown() : nullptr;
    // Beyond its edge a clamped texture repeats its edge's texels, and a repeated one its other side.
    const bool within = glm::all(glm::greaterThanEqual(glm::min(uv.min, uv.max), Vec2(0))) &&
                        glm::all(glm::lessThanEqual(glm::max(uv.min, uv.max), Vec2(1)));
    if (!shown || !within || m_texture->wrap() != Texture::Wrap::Clamp) return 4;
    if (shown->empty) return 0;
    // In the texture's texels, from `from` at uv.min to `to` at uv.max.
    const Vec2 size = m_texture->size(), from = uv.min * size, to = uv.max * size;
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    if (high.x <= low.x || high.y <= low.y) return 4;
    Vec2 points[kMostCorners] = {low, {high.x, low.y}, high, {low.x, high.y}};
    int count = 4;
    // Each side of what shows, moved out by as far as a pixel drawn there can read: along a diagonal, across and up.
    const Vec2 origin(m_viewProjection * matrix * Vec4(local.min, 0, 1)),
        across = Vec2(m_viewProjection * matrix * Vec4(local.max.x, local.min.y, 0, 1)) - origin,
        up = Vec2(m_viewProjection * matrix * Vec4(local.min.x, local.max.y, 0, 1)) - origin;
    const auto along = [](Vec2 side, int axis) { return std::abs(side[1 - axis]) <= 1e-4f * std::abs(side[axis]); };
    const bool turned = !(along(across, 0) && along(up, 1)) && !(along(across, 1) && along(up, 0));
    // A picture that went up without its largest levels is read from texels that each hold `coarser` across of its
    // own, and those reach as far again past what shows.
    const int uploaded = m_texture->uploadedWidth();
    const float coarser = uploaded > 0 ? std::max(1.0f, float(m_texture->width()) / float(uploaded)) : 1.0f;
    const float reach = coarser > 1 ? (Reach(least * coarser, turned) + 1) * coarser : Reach(least, turned);
    const std::pair<Vec2, float> sides[8] = {
        {{-1, 0}, reach - shown->min.x},
        {{1, 0}, shown->max.x + reach},
        {{0, -1}, reach - shown->min.y},
        {{0, 1}, shown->max.y + reach},
        {{-1, -1}, 2 * reach - shown->leastSum},
        {{1, 1}, shown->mostSum + 2 * reach},
        {{-1, 1}, 2 * reach - shown->leastDifference},
        {{1, -1}, shown->mostDifference + 2 * reach},
    };
    for (const auto& [normal, most] : sides) {
        count = Clip(points, count, normal, most);
        if (count < 3) return 0;
    }
    if (count > 8 || Area(points, count) > (1 - kLeastTrimmed) * (high.x - low.x) * (high.y - low.y)) return 4;
    // Counter-clockwise in the texture is counter-clockwise on the rectangle unless exactly one axis is flipped.
    const bool mirrored = (to.x < from.x) != (to.y < from.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 point = points[mirrored ? count - 1 - i : i];
        places[i] = glm::mix(local.min, local.max, (point - from) / (to - from));
        uvs[i] = point / size;
    }
    return size_t(count);
}

float Batcher::ScaleOf(const Mat4& matrix, Rect local, Rect uv) const {
    const Vec2 scales = ScalesOf(matrix, local, uv);
    return std::max(scales.x, scales.y);
}

Vec2 Batcher::ScalesOf(const Mat4& matrix, Rect local, Rect uv) const {
    if (!m_texture || m_halfViewport.x <= 0) return Vec2(0);
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 screen[4];
    float w[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 clip = m_viewProjection * matrix * Vec4(glm::mix(local.min, local.max, corners[i]), 0, 1);
        if (clip.w <= 1e-6f) return Vec2(0);
        screen[i] = Vec2(clip) / clip.w * m_halfViewport;
        w[i] = clip.w;
    }
    const Vec2 texels = glm::abs(uv.max - uv.min) * m_texture->size();
    if (texels.x <= 0 || texels.y <= 0) return Vec2(0);
    const Vec2 scales(glm::length(screen[1] - screen[0]) / texels.x, glm::length(screen[3] - screen[0]) / texels.y);
    // In a perspective the far texels are smaller than the corners tell.
    for (const float each : w) {
        if (std::abs(each - w[0]) > 1e-5f * std::abs(w[0])) return Vec2(std::max(scales.x, scales.y), 0);
    }
    return scales;
}

Texture* Batcher::White() {
    static Shared<Texture> white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
    return white.get();
}
