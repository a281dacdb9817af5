/*
 * Turns an image's settings into geometry for the batcher. Image first settles its faded colour
 * and the area it covers, then hands simple, sliced and tiled sprites to the shared sprite code
 * and builds filled ones itself, either as a cropped rectangle or as a fan of triangles. RawImage
 * draws a texture directly, with a chosen part of it stretched over the whole rectangle.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_geometry.h"

namespace {
// Spans in a full turn; a partial fill uses its share of them.
constexpr int kRadialSteps = 64;

/// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rectangle.
Vec2 OnEdge(Rect area, float angle) {
    const Vec2 direction(std::cos(angle), std::sin(angle)), half = area.size() * 0.5f;
    // A direction almost parallel to an axis never reaches that pair of sides, so a huge distance
    // leaves the choice to the other pair. For half sizes 50 and 25, angle 0 gives 50 and 45
    // degrees gives about 35.4, which is the point (25, 25) from the centre.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return area.center() + direction * std::min(tx, ty);
}
}  // namespace

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    FIELDS(sprite, type, fillMethod, fillAmount, fillOrigin, fillClockwise, preserveAspect, pixelsPerUnitMultiplier);
}

const Shared<Material>& Image::material() const {
    // Looked up on first use and kept; an empty result is looked up again on the next call.
    if (!m_material) m_material = Material::Find("Sprite");
    return m_material;
}

Rect Image::DrawnRect() const {
    Rect area = localRect();
    if (!preserveAspect || !sprite || (type != Type::Simple && type != Type::Filled)) return area;
    const Vec2 size = area.size(), spriteSize = sprite->rect().size();
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || size.x <= 0 || size.y <= 0) return area;
    // The smaller ratio keeps the whole sprite inside: a 50x50 sprite in 200x100 gets min(4, 2)
    // and is drawn at 100x100.
    const float scale = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
    const Vec2 fitted = spriteSize * scale;
    const Vec2 pivot = rect() ? rect()->pivot() : Vec2(0.5f);
    // The spare room is shared out by the pivot: with 100 units left over in width, pivot 0 keeps
    // the sprite at the left and 0.5 moves it in by 50.
    const Vec2 min = area.min + (size - fitted) * pivot;
    return {min, min + fitted};
}

void Image::Emit(Batcher& batcher, float alpha) {
    const Color color = m_color.WithAlpha(m_color.a * alpha);
    if (color.a <= 0) return;
    const Mat4& matrix = transform().localToWorld();
    const Rect area = DrawnRect();
    if (!sprite) {
        batcher.SetTexture(nullptr);
        // Leaving here for each type but Filled is what lets the cases below dereference the
        // sprite; EmitFilled copes without one.
        if (type != Type::Filled) return batcher.Picture(matrix, area, {Vec2(0), Vec2(1)}, color);
    }
    const SpriteLook look = SpriteLook::Of(material().get());
    // One canvas unit is one texel of a sprite drawn at 100 texels a unit.
    const float unitsPerTexel =
        sprite ? 100.0f / sprite->pixelsPerUnit() / std::max(pixelsPerUnitMultiplier, 1e-3f) : 1;
    // A sprite of 50 pixels a unit with multiplier 1 arrives here with 2 units per texel. The
    // floor on the multiplier avoids a division by zero.
    switch (type) {
        case Type::Simple:
            EmitSprite(batcher, matrix, *sprite, area, SpriteDrawMode::Simple, unitsPerTexel, color, look);
            break;
        case Type::Sliced:
            EmitSprite(batcher, matrix, *sprite, area, SpriteDrawMode::Sliced, unitsPerTexel, color, look);
            break;
        case Type::Tiled:
            EmitSprite(batcher, matrix, *sprite, area, SpriteDrawMode::Tiled, unitsPerTexel, color, look);
            break;
        case Type::Filled:
            EmitFilled(batcher, matrix, area, color, look);
            break;
    }
}

void Image::EmitFilled(Batcher& batcher, const Mat4& matrix, Rect area, Color color, const SpriteLook& look) const {
    const float amount = Clamp01(fillAmount);
    // An empty area has to leave before uvAt divides by its size.
    if (amount <= 0 || area.empty()) return;
    const Rect uv = sprite ? sprite->uv() : Rect{Vec2(0), Vec2(1)};
    batcher.SetTexture(sprite ? sprite->texture().get() : nullptr);
    batcher.SetVariant(SpriteVariant::Picture);
    // Texture coordinates follow a point's place in the full area, so a partial fill crops the
    // picture and does not squeeze it.
    const auto uvAt = [&](Vec2 point) { return glm::mix(uv.min, uv.max, (point - area.min) / area.size()); };
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = area;
        if (fillOrigin == 0) {
            part.max[axis] = Lerp(area.min[axis], area.max[axis], amount);
        } else {
            // Any origin other than 0 fills back from the far end: a quarter of 0 to 100 covers 75
            // to 100.
            part.min[axis] = Lerp(area.max[axis], area.min[axis], amount);
        }
        batcher.Picture(matrix, part, {uvAt(part.min), uvAt(part.max)}, color, look);
        return;
    }
    // A fan from the centre, starting at the origin's side and sweeping the filled fraction of a turn.
    const float start = kPi * (-0.5f + 0.5f * float(std::clamp(fillOrigin, 0, 3)));
    // Origins 0 to 3 start at the bottom, right, top and left. A clockwise quarter from the bottom
    // runs from -90 to -180 degrees, ending at the left.
    const float sweep = amount * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
    // Rounded up, so a quarter takes 16 spans and even a sliver gets one.
    const int steps = std::max(1, int(std::ceil(kRadialSteps * amount)));
    const uint32_t packed = PackColor(color), outline = PackColor(look.outline);
    const Vec4 params(0, 0, look.greyScale, 0);
    const auto vertex = [&](Vec2 point) {
        return SpriteVertex{Vec3(matrix * Vec4(point, 0, 1)), uvAt(point), packed, outline, params};
    };
    std::vector<SpriteVertex> triangles;
    const Vec2 center = area.center();
    for (int i = 0; i < steps; ++i) {
        const float a = start + sweep * float(i) / float(steps), b = start + sweep * float(i + 1) / float(steps);
        const Vec2 from = OnEdge(area, a), to = OnEdge(area, b);
        // The fan's edge follows the rectangle, so a span that turns a corner gets the corner too.
        const Vec2 corner = OnEdge(area, (a + b) * 0.5f);
        for (const auto& [p, q] : {std::pair{from, corner}, std::pair{corner, to}}) {
            triangles.push_back(vertex(center));
            // Swapping the outer two points when the sweep runs the other way gives the triangles
            // the same winding in both directions.
            if (fillClockwise) {
                triangles.push_back(vertex(p));
                triangles.push_back(vertex(q));
            } else {
                triangles.push_back(vertex(q));
                triangles.push_back(vertex(p));
            }
        }
    }
    batcher.Triangles(triangles.data(), triangles.size());
}

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    FIELDS(texture);
    if (const Data* uv = fields.Take("uvRect")) {
        Vec4 values(0, 0, 1, 1);
        fields.Read(*uv, values);
        // The content gives x, y, width and height, while the rectangle holds its two corners:
        // (0.5, 0, 0.5, 1) becomes (0.5, 0) to (1, 1), the right half.
        uvRect = {{values.x, values.y}, {values.x + values.z, values.y + values.w}};
    }
}

void RawImage::Emit(Batcher& batcher, float alpha) {
    const Color color = m_color.WithAlpha(m_color.a * alpha);
    if (color.a <= 0) return;
    batcher.SetTexture(texture.get());
    batcher.Picture(transform().localToWorld(), localRect(), uvRect, color);
}
