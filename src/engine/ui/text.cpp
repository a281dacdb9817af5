/*
 * Measures and draws a string with the same layout call and rectangle, so shownSize agrees with
 * what Emit draws.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    FIELDS(text, style);
}

float Text::shownSize() const { return LayOutText(text, style, localRect()).size; }

void Text::Emit(Batcher& batcher, float alpha) {
    if (text.empty() || !style.font) return;
    TextStyle look = style;
    // The graphic's colour, which tints change, replaces the style's in a copy.
    look.color = m_color;
    EmitText(batcher, transform().localToWorld(), LayOutText(text, look, localRect()), look, alpha);
}
