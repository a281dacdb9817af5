#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>

#include "bake/bakery.h"
#include "bake/steps.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"

namespace {

constexpr const char* kVersion = "glyphs 1";

/// Kinds of item whose bytes hold the game's words.
bool HoldsWords(const std::string& kind) {
    return kind == "text" || kind == "record" || kind == "template" || kind == "scene";
}

/// Every character that the game's words use, and the printable ones of ASCII for what is typed or counted.
std::u32string Characters(const std::vector<Pack::Item>& items) {
    std::set<char32_t> found;
    for (char32_t character = 0x20; character < 0x7f; ++character) found.insert(character);
    for (const Pack::Item& item : items) {
        if (!HoldsWords(item.kind)) continue;
        for (const char32_t character : DecodeUtf8(item.bytes)) {
            // Records and objects are binary around their words: what is not a letter a page could show is skipped.
            if (character < 0xa0 || character == U'\uFFFD' || (character >= 0xd800 && character < 0xe000)) continue;
            found.insert(character);
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace

// Each font's glyphs for the characters of the game's words are drawn here rather than in the game, where each new
// letter would hold up the frame that first shows it for a millisecond or two.
void BakeGlyphs(Bakery& bakery) {
    const std::u32string characters = Characters(bakery.items());
    std::string wanted;
    for (const char32_t character : characters) wanted += std::to_string(uint32_t(character)) + ",";
    const std::string freetype =
        std::to_string(FREETYPE_MAJOR) + "." + std::to_string(FREETYPE_MINOR) + "." + std::to_string(FREETYPE_PATCH);
    std::vector<Job> jobs;
    for (const Pack::Item& item : bakery.items()) {
        if (item.kind != "font") continue;
        const std::string inputs = fmt::format("{}\nfreetype {}\nsize {} spread {}\n{:x}\n{}", kVersion, freetype,
                                               Font::kFieldSize, Font::kSpread, Digest(item.bytes), wanted);
        jobs.push_back(
            {item.address + " (glyphs)", inputs, [address = item.address, bytes = item.bytes, characters] {
                 const auto font = Font::FromBytes(bytes);
                 std::vector<Pack::Item> glyphs;
                 for (const unsigned index : font->IndicesOf(characters)) {
                     const auto drawing = font->Draw(index);
                     if (!drawing || drawing->field.empty()) continue;
                     glyphs.push_back({Font::DrawnAddress(address, index), "glyph", Font::Encode(*drawing), {}});
                 }
                 return glyphs;
             }});
    }
    bakery.Run("glyphs", jobs);
}
