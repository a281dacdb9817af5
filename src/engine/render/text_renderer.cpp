/*
 * Lays its text out again at each Emit, so changes to text, style or box need no notice, and draws
 * it at full alpha.
 */
#include "engine/render/text_renderer.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void TextRenderer::Bind(Fields& fields) {
    Drawable::Bind(fields);
    FIELDS(text, style, boxSize);
}

void TextRenderer::Emit(Batcher& batcher, const Camera&) {
    if (text.empty() || !style.font) return;
    const Rect box{-boxSize * 0.5f, boxSize * 0.5f};
    EmitText(batcher, transform().localToWorld(), LayOutText(text, style, box), style, 1);
}
