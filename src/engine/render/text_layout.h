#pragma once

#include <string_view>

#include "engine/render/batch.h"
#include "engine/render/font.h"

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a piece of text looks. Sizes and widths are in the units of the rectangle it is laid in.
struct TextStyle {
    Shared<Font> font;
    float fontSize = 36;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    /// Takes the largest size between the two at which the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10, maxSize = 72;
    float lineSpacing = 1;
    /// Room added between one character and the next, in units of the font size.
    float letterSpacing = 0;
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    /// In units of the font size.
    Vec2 shadowOffset{0.04f, -0.06f};
    float shadowSoftness = 0.15f;

    void Bind(Fields& fields);
};

struct PlacedGlyph {
    Font* font;
    Rect box;
    /// Read when drawn: the atlas may have grown, and moved it, since the text was laid out.
    const Font::Glyph* glyph;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;
    /// The rectangle that the lines take up.
    Rect bounds;
    bool fits = true;
};

/// Breaks UTF-8 text into lines inside `box` and places its glyphs; bad UTF-8 shows as U+FFFD.
TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Rect box);
void EmitText(Batcher& batcher, const Mat4& matrix, const TextLayout& layout, const TextStyle& style, float alpha);
/// Draws into their fonts' atlases the glyphs that `utf8` needs, ahead of the frame that first shows it.
void ReadyGlyphs(std::string_view utf8, const TextStyle& style);
/// The characters of UTF-8 text.
std::u32string DecodeUtf8(std::string_view utf8);
