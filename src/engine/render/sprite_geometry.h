#pragma once

#include "engine/render/batch.h"

/// How a sprite fills a rectangle larger or smaller than itself.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Adds a sprite over `local` in `matrix`'s space. Borders and tiles measure `unitsPerTexel` a texel.
void EmitSprite(Batcher& batcher, const Mat4& matrix, const Sprite& sprite, Rect local, SpriteDrawMode mode,
                float unitsPerTexel, Color color, const SpriteLook& look, bool flipX = false, bool flipY = false);
