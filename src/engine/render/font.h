#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/texture.h"

/// A typeface whose glyphs are drawn on demand as distance fields into an atlas of its own, so that text is crisp at
/// any size and outlines cost nothing. Glyphs it lacks come from the fallback fonts.
class Font : public Asset {
public:
    struct Glyph {
        /// Box about the pen on the baseline, in pixels at `kFieldSize`.
        Rect box;
        Rect uv;
        float advance = 0;
        bool empty = true;
    };

    /// The pixel size glyphs are drawn at, and how far their fields reach past the outline, in those pixels.
    static constexpr int kFieldSize = 48;
    static constexpr int kSpread = 8;

    ~Font() override;
    /// TTF or OTF bytes. Throws `std::runtime_error` when FreeType cannot read them.
    static Shared<Font> FromBytes(std::string bytes);
    /// Logs an error and yields null when the file cannot be read.
    static Shared<Font> FromFile(const std::filesystem::path& file);

    /// Fonts tried, in order, for a character that a font lacks.
    static void SetFallbacks(std::vector<Shared<Font>> fonts);
    static const std::vector<Shared<Font>>& fallbacks();

    /// A character as shaped in its run: the glyph, and how far the pen moves after it, kerning included.
    struct Shaped {
        char32_t character;
        const Glyph* glyph;
        float advance;  // pixels at `kFieldSize`
    };

    bool Has(char32_t character) const;
    /// Shapes a run of characters that this font has, in order, one entry a character.
    std::vector<Shaped> Shape(std::u32string_view run);
    /// Draws the glyph into the atlas the first time. Null when this font lacks it.
    const Glyph* Find(char32_t character);
    /// Pixels at `kFieldSize` to add between the two.
    float Kerning(char32_t left, char32_t right) const;
    /// Pixels at `kFieldSize`.
    float ascender() const;
    float descender() const;
    float lineHeight() const;

    /// Made with the first glyph that needs it.
    Texture& atlas();

    /// A glyph's distance field as the atlas takes it, rows from the top, and where it stands about the pen.
    struct Drawing {
        int width = 0, height = 0;
        float left = 0, top = 0;
        float advance = 0;  // pixels at `kFieldSize`
        /// Empty for a glyph without an outline, such as a space.
        std::string field;
    };
    /// Draws a glyph with FreeType, which takes a millisecond or two. Empty when the font cannot load it.
    std::optional<Drawing> Draw(unsigned index);
    /// The glyphs that show these characters, once each.
    std::vector<unsigned> IndicesOf(std::u32string_view characters) const;
    /// Where the bake keeps a font's glyph drawn beforehand, and how the bytes there read.
    static std::string DrawnAddress(std::string_view font, unsigned index);
    static std::string Encode(const Drawing& drawing);
    /// Empty when the bytes are not a drawing.
    static std::optional<Drawing> Decode(std::string_view bytes);

private:
    struct Face;
    bool Place(int width, int height, Vec2i& at);
    /// Doubles the atlas, keeping what is drawn on it; false once it is as large as it may be. The atlas it outgrows
    /// stays only until the next frame begins, as what was drawn this frame may still name it.
    bool Grow();
    const Glyph* FindIndex(unsigned index);
    /// The glyph as the bake drew it into the pack, if it did.
    std::optional<Drawing> Drawn(unsigned index) const;

    std::string m_bytes;
    std::unique_ptr<Face> m_face;
    std::unordered_map<unsigned, Glyph> m_glyphs;  // by glyph index
    Shared<Texture> m_atlas;
    int m_atlasSize = 0;
    /// Rows below it, on the left, belong to the atlas before it last grew.
    int m_shelfTop = 0;
    Vec2i m_pen{1, 1};
    int m_rowHeight = 0;
};
