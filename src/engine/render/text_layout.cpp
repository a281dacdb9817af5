/*
 * Turns UTF-8 text into placed glyphs, and those into quads. LayOutText decodes and shapes the
 * text once, with advances measured at the font's field size, then LayOutAt scales, breaks and
 * aligns it for one size, or for several when looking for the best fit. EmitText draws the
 * finished layout and should be given the style it was laid out with. A layout holds plain
 * pointers to fonts and glyphs, so the fonts must outlive it. Heights grow upwards, so later lines
 * have lower baselines.
 */
#include "engine/render/text_layout.h"

#include "engine/content/fields.h"

namespace {

struct Item {
    char32_t character;
    Font* font;
    const Font::Glyph* glyph;
    float advance;
    // From the start of its line, in the box's units; 0 until LayOutAt places it, unlike
    // `advance`, which stays at the field size.
    float x;
};

using Line = std::vector<Item>;

// Leaves out trailing spaces, so that they neither shift a centred or right-aligned line nor count
// against the fit. A line that is empty or all spaces is 0 wide.
float Width(const Line& line, float scale) {
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        if (it->character != ' ') return it->x + it->advance * scale;
    }
    return 0;
}

/// The font for a character: the style's own when it has it, else the first fallback that does.
Font* Choose(Font& own, char32_t character) {
    if (character == ' ' || character == '\n' || own.Has(character)) return &own;
    for (const auto& fallback : Font::fallbacks()) {
        if (fallback->Has(character)) return fallback.get();
    }
    return &own;
}

/// Shapes the text a run of one font at a time, so that kerning applies within each run.
std::vector<Item> ShapeText(const std::u32string& text, Font& own) {
    std::vector<Item> items;
    for (size_t start = 0; start < text.size();) {
        if (text[start] == '\n') {
            // A line break has no glyph: LayOutAt must take it out before anything reads `glyph`.
            items.push_back({'\n', &own, nullptr, 0, 0});
            ++start;
            continue;
        }
        Font* font = Choose(own, text[start]);
        size_t end = start + 1;
        while (end < text.size() && text[end] != '\n' && Choose(own, text[end]) == font) ++end;
        std::u32string run = text.substr(start, end - start);
        // What no font has shows as the own font's replacement mark.
        if (font == &own) {
            for (char32_t& character : run) {
                if (character != ' ' && !own.Has(character)) character = own.Has(U'\uFFFD') ? U'\uFFFD' : U'?';
            }
        }
        for (const auto& shaped : font->Shape(run)) {
            items.push_back({shaped.character, font, shaped.glyph, shaped.advance, 0});
        }
        start = end;
    }
    return items;
}

TextLayout LayOutAt(const std::vector<Item>& shaped, const TextStyle& style, Rect box, float size) {
    TextLayout layout;
    layout.size = size;
    Font& font = *style.font;
    const float scale = size / float(Font::kFieldSize);
    const float limit = style.wrap ? box.size().x : std::numeric_limits<float>::infinity();
    std::vector<Line> lines(1);
    int lastSpace = -1;
    float pen = 0;
    for (Item item : shaped) {
        if (item.character == '\n') {
            lines.emplace_back();
            pen = 0;
            lastSpace = -1;
            continue;
        }
        Line& line = lines.back();
        const float advance = item.advance * scale;
        // A space never starts a new line but hangs past the limit, and a line's first character
        // stays however wide it is, so a narrow box cannot make empty lines without end.
        if (pen + advance > limit + 1e-3f && !line.empty() && item.character != ' ') {
            Line next;
            // The unfinished word moves down with the pen. With advances of 10 and a limit of 40,
            // the "d" of "ab cd" would end at 50: "c" moves from 30 to 0, the pen from 40 to 10,
            // and "d" lands at 10. With no space to break at, nothing moves and the word is cut
            // here.
            if (lastSpace >= 0) {
                next.assign(line.begin() + lastSpace + 1, line.end());
                line.resize(size_t(lastSpace + 1));
            }
            const float shift = next.empty() ? pen : next.front().x;
            for (Item& moved : next) moved.x -= shift;
            pen -= shift;
            lines.push_back(std::move(next));
            lastSpace = -1;
        }
        Line& current = lines.back();
        if (item.character == ' ') lastSpace = int(current.size());
        item.x = pen;
        current.push_back(item);
        pen += advance + style.letterSpacing * size;
    }

    const float lineHeight = font.lineHeight() * scale * style.lineSpacing;
    const float height = lineHeight * float(lines.size());
    // Relies on the order of TextAlign, three columns to a row: LowerCenter is 7, so column 1 and
    // row 2.
    const int column = int(style.alignment) % 3, row = int(style.alignment) / 3;
    const float top = row == 0 ? box.max.y : row == 1 ? box.center().y + height * 0.5f : box.min.y + height;
    float widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float width = Width(lines[i], scale);
        widest = std::max(widest, width);
        const float left = column == 0 ? box.min.x : column == 1 ? box.center().x - width * 0.5f : box.max.x - width;
        const float baseline = top - float(i) * lineHeight - font.ascender() * scale * style.lineSpacing;
        for (const Item& item : lines[i]) {
            if (item.glyph->empty) continue;
            const Vec2 origin(left + item.x, baseline);
            layout.glyphs.push_back(
                {item.font, {origin + item.glyph->box.min * scale, origin + item.glyph->box.max * scale}, item.glyph});
        }
    }
    const float left = column == 0 ? box.min.x : column == 1 ? box.center().x - widest * 0.5f : box.max.x - widest;
    layout.bounds = {{left, top - height}, {left + widest, top}};
    layout.fits = widest <= box.size().x + 1e-3f && height <= box.size().y + 1e-3f;
    return layout;
}

}  // namespace

void TextStyle::Bind(Fields& fields) {
    FIELDS(font, fontSize, alignment, wrap, bestFit, minSize, maxSize, lineSpacing, letterSpacing, color, outlineColor,
           outlineWidth, shadowColor, shadowOffset, shadowSoftness);
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = uint8_t(utf8[i]);
        // The lead byte's high bits give the length. For C3 A9, C3 >> 5 is 6, so two bytes: 3 << 6
        // | 0x29 makes U+00E9.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool good = length > 0 && i + size_t(length) <= utf8.size();
        for (int k = 1; good && k < length; ++k) {
            const auto next = uint8_t(utf8[i + size_t(k)]);
            good = (next >> 6) == 2;
            code = code << 6 | (next & 0x3f);
        }
        text.push_back(good ? code : U'\uFFFD');
        // After a bad sequence it moves on a single byte, so that a good character right behind is
        // not lost; E2 82 at the end of the text gives two marks.
        i += good ? size_t(length) : 1;
    }
    return text;
}

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Rect box) {
    if (!style.font) return {};
    const std::vector<Item> text = ShapeText(DecodeUtf8(utf8), *style.font);
    if (!style.bestFit) return LayOutAt(text, style, box, std::max(style.fontSize, 0.0f));
    // Keeps the range above zero and in order, even when the style's maximum is below its minimum.
    float low = std::max(style.minSize, 0.01f), high = std::max(style.maxSize, low);
    TextLayout best = LayOutAt(text, style, box, high);
    if (best.fits) return best;
    // Halves the range each time, with `high` a size that did not fit and `low` one that did, or
    // the minimum. From 10 to 72 it tries 41 first, and twelve steps leave a gap of about 0.015.
    for (int step = 0; step < 12; ++step) {
        const float middle = (low + high) * 0.5f;
        TextLayout trial = LayOutAt(text, style, box, middle);
        if (trial.fits) {
            low = middle;
            best = std::move(trial);
        } else {
            high = middle;
        }
    }
    // When no size tried has fitted, `best` is still the layout at the maximum, so the text is
    // laid out at the minimum instead, even if it overflows.
    return best.fits ? best : LayOutAt(text, style, box, low);
}

void ReadyGlyphs(std::string_view utf8, const TextStyle& style) {
    // The shaped items are dropped: which glyphs the text needs depends on neither size nor box.
    if (style.font && !utf8.empty()) ShapeText(DecodeUtf8(utf8), *style.font);
}

void EmitText(Batcher& batcher, const Mat4& matrix, const TextLayout& layout, const TextStyle& style, float alpha) {
    // The size is divided by below, so it must be above zero.
    if (layout.glyphs.empty() || layout.size <= 0) return;
    // Field units per unit of the text: a field's 0..1 spans 2 × spread pixels at the field size.
    const float fieldPerUnit = float(Font::kFieldSize) / layout.size / float(2 * Font::kSpread);
    const float outline = std::min(style.outlineWidth * fieldPerUnit, 0.45f);
    const auto pass = [&](Color color, Color outlineColor, float width, float soft, Vec2 offset) {
        const uint32_t packed = PackColor(color.WithAlpha(color.a * alpha));
        const uint32_t packedOutline = PackColor(outlineColor.WithAlpha(outlineColor.a * alpha));
        const Vec4 params(1, width, 0, soft);
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Set for each glyph, as a fallback font has an atlas of its own.
            batcher.SetTexture(&glyph.font->atlas());
            batcher.SetVariant(SpriteVariant::Field);
            SpriteVertex quad[4];
            for (int i = 0; i < 4; ++i) {
                const Vec2 at = glm::mix(glyph.box.min, glyph.box.max, corners[i]) + offset;
                quad[i] = {Vec3(matrix * Vec4(at, 0, 1)),
                           glm::mix(glyph.glyph->uv.min, glyph.glyph->uv.max, corners[i]), packed, packedOutline,
                           params};
            }
            batcher.Quad(quad);
        }
    };
    // The shadow of the whole text goes in before the text itself, so that no glyph's shadow
    // covers its neighbour. It takes the outline's width too, to match the outlined shape.
    if (style.shadowColor.a > 0) {
        const Color shadow = style.shadowColor;
        pass(shadow, shadow, outline, style.shadowSoftness * 0.5f, style.shadowOffset * layout.size);
    }
    pass(style.color, style.outlineColor, outline, 0, Vec2(0));
}
