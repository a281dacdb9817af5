#include "engine/render/sprite_geometry.h"

namespace {

constexpr int kMostTiles = 4096;

Rect Flipped(Rect uv, bool flipX, bool flipY) {
    if (flipX) std::swap(uv.min.x, uv.max.x);
    if (flipY) std::swap(uv.min.y, uv.max.y);
    return uv;
}

/// Cuts [from, to] into three at two borders, shrinking both evenly when they do not fit.
std::array<float, 4> Cuts(float from, float to, float low, float high) {
    const float span = std::max(to - from, 0.0f);
    const float scale = low + high > span && low + high > 0 ? span / (low + high) : 1.0f;
    return {from, from + low * scale, to - high * scale, to};
}

/// Narrows the middle of `cuts`, in uv, about its centre to `shown` when that is less.
void Squeeze(std::array<float, 4>& cuts, float shown) {
    const float middle = cuts[2] - cuts[1];
    if (shown < 0 || std::abs(shown) >= std::abs(middle)) return;
    const float centre = (cuts[1] + cuts[2]) * 0.5f, half = std::copysign(shown, middle) * 0.5f;
    cuts[1] = centre - half;
    cuts[2] = centre + half;
}

}  // namespace

void EmitSprite(Batcher& batcher, const Mat4& matrix, const Sprite& sprite, Rect local, SpriteDrawMode mode,
                float unitsPerTexel, Color color, const SpriteLook& look, bool flipX, bool flipY) {
    batcher.SetTexture(sprite.texture().get());
    const Rect uv = sprite.uv();
    const Vec2 texel = uv.size() / glm::max(sprite.rect().size(), Vec2(1));
    const Vec4 border = sprite.border();

    if (mode == SpriteDrawMode::Sliced && border != Vec4(0)) {
        // Its middle and sides stretch only along texels that are alike: its gradients show at its own size.
        const float shown = batcher.ScaleOf(matrix, {local.min, local.min + sprite.rect().size() * unitsPerTexel}, uv);
        const auto xs = Cuts(local.min.x, local.max.x, border.x * unitsPerTexel, border.z * unitsPerTexel);
        const auto ys = Cuts(local.min.y, local.max.y, border.y * unitsPerTexel, border.w * unitsPerTexel);
        std::array<float, 4> us{uv.min.x, uv.min.x + border.x * texel.x, uv.max.x - border.z * texel.x, uv.max.x};
        std::array<float, 4> vs{uv.min.y, uv.min.y + border.y * texel.y, uv.max.y - border.w * texel.y, uv.max.y};
        // A middle narrower than its texels reads only as many of them as it covers: squeezed, it would be sampled
        // from a coarser mipmap level, which smears the rim and shadow across the sides it runs along.
        Squeeze(us, (xs[2] - xs[1]) / unitsPerTexel * texel.x);
        Squeeze(vs, (ys[2] - ys[1]) / unitsPerTexel * texel.y);
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const Rect piece{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
                if (piece.empty()) continue;
                const int ui = flipX ? 2 - i : i, vj = flipY ? 2 - j : j;
                const Rect pieceUv = Flipped({{us[ui], vs[vj]}, {us[ui + 1], vs[vj + 1]}}, flipX, flipY);
                batcher.Picture(matrix, piece, pieceUv, color, look, shown);
            }
        }
        return;
    }
    if (mode == SpriteDrawMode::Tiled) {
        const Vec2 tile = sprite.rect().size() * unitsPerTexel;
        if (tile.x <= 0 || tile.y <= 0 || local.empty()) return;
        const Vec2 count = glm::ceil(local.size() / tile);
        if (count.x * count.y > kMostTiles) {
            batcher.Picture(matrix, local, Flipped(uv, flipX, flipY), color, look);
            return;
        }
        for (float y = local.min.y; y < local.max.y - 1e-6f; y += tile.y) {
            for (float x = local.min.x; x < local.max.x - 1e-6f; x += tile.x) {
                const Rect piece{{x, y}, glm::min(Vec2(x, y) + tile, local.max)};
                const Vec2 part = piece.size() / tile;
                const Rect pieceUv{uv.min, uv.min + uv.size() * part};
                batcher.Picture(matrix, piece, Flipped(pieceUv, flipX, flipY), color, look);
            }
        }
        return;
    }
    if (look.outlineThickness > 0) {
        // The outline reaches past the picture's edge, so the quad grows to hold it.
        const Vec2 grow = Vec2(look.outlineThickness) * unitsPerTexel * glm::sign(local.size());
        const Vec2 growUv = Vec2(look.outlineThickness) * texel;
        const Rect bigger{local.min - grow, local.max + grow};
        batcher.Picture(matrix, bigger, Flipped({uv.min - growUv, uv.max + growUv}, flipX, flipY), color, look);
        return;
    }
    batcher.Picture(matrix, local, Flipped(uv, flipX, flipY), color, look);
}
