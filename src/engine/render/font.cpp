/*
 * Turns characters into glyph metrics and distance fields in a per-font atlas, with FreeType for
 * loading and drawing and HarfBuzz for shaping. Shaping and single lookups both end in
 * `FindIndex`, which answers from the glyph cache, then from a drawing in the content pack, then
 * by drawing on the spot. New fields are packed in rows, and an atlas without room is replaced by
 * one of twice the side, with the cached texture coordinates rescaled in place. The outgrown atlas
 * is held until the next frame begins.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ft.h>
#include <hb.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"

namespace {
constexpr int kAtlasSize = 1024;
/// A page of Korean uses hundreds of syllables, so the atlas grows to this before glyphs are left out.
constexpr int kLargestAtlas = 4096;

// Made on first use. The spread is set for both field renderers, since `Draw` goes through a
// bitmap and so uses "bsdf", while "sdf" works from outlines.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("[Font] FreeType does not start");
        FT_Int spread = Font::kSpread;
        FT_Property_Set(made, "sdf", "spread", &spread);
        FT_Property_Set(made, "bsdf", "spread", &spread);
        return made;
    }();
    return library;
}

// Opening and closing faces changes the library they share, so both happen under this lock.
std::mutex g_libraryMutex;
PerRun<std::vector<Shared<Font>>> g_fallbacks;

/// Atlases that fonts grew out of in this frame, which its draw may still name.
PerRun<std::vector<Shared<Texture>>> g_outgrown;

// The clearing system is added once per run, with the first atlas handed over; the flag is per run
// so that a new run adds its own.
void Outgrow(Shared<Texture> atlas) {
    static PerRun<bool> installed;
    if (!std::exchange(*installed, true)) World::AddSystem(World::Phase::Begin, [] { g_outgrown->clear(); });
    g_outgrown->push_back(std::move(atlas));
}
}  // namespace

// The shaper holds its own reference to the face. Destroying it first only lowers the count, and
// the call that frees the face is then the one made under the lock.
struct Font::Face {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    ~Face() {
        if (buffer) hb_buffer_destroy(buffer);
        if (shaper) hb_font_destroy(shaper);
        std::lock_guard lock(g_libraryMutex);
        if (face) FT_Done_Face(face);
    }
};

Font::~Font() = default;

Shared<Font> Font::FromBytes(std::string bytes) {
    auto font = std::make_shared<Font>();
    // FreeType reads from this memory without copying it, so the bytes must be in their final
    // place before the face opens and outlive it. `m_bytes` is declared before `m_face` and is
    // therefore destroyed after it.
    font->m_bytes = std::move(bytes);
    font->m_face = std::make_unique<Face>();
    {
        std::lock_guard lock(g_libraryMutex);
        const auto* data = reinterpret_cast<const FT_Byte*>(font->m_bytes.data());
        if (FT_New_Memory_Face(Library(), data, FT_Long(font->m_bytes.size()), 0, &font->m_face->face) != 0) {
            throw std::runtime_error("[Font] not a font that FreeType reads");
        }
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(font->m_face->face, 0, kFieldSize);
    }
    return font;
}

Shared<Font> Font::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        Log::Error("[Font] cannot read '{}'", file.string());
        return nullptr;
    }
    try {
        return FromBytes(bytes.str());
    } catch (const std::exception& error) {
        Log::Error("{} ('{}')", error.what(), file.string());
        return nullptr;
    }
}

void Font::SetFallbacks(std::vector<Shared<Font>> fonts) {
    // `FromFile` yields null on failure, so its results can be passed here unchecked.
    std::erase(fonts, nullptr);
    g_fallbacks = std::move(fonts);
}
const std::vector<Shared<Font>>& Font::fallbacks() { return g_fallbacks; }

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(m_face->face, character) != 0; }

// FreeType counts in 64ths of a pixel: 2880 is 45 pixels.
float Font::ascender() const { return float(m_face->face->size->metrics.ascender) / 64; }
float Font::descender() const { return float(m_face->face->size->metrics.descender) / 64; }
float Font::lineHeight() const { return float(m_face->face->size->metrics.height) / 64; }

// Compares the left character's advance in the pair with its advance alone: 28.5 against 30 gives
// -1.5. The cast is needed because shaping may draw and cache glyphs. A pair that does not shape
// into two entries gives 0.
float Font::Kerning(char32_t left, char32_t right) const {
    auto& self = const_cast<Font&>(*this);
    const char32_t pair[] = {left, right};
    const auto together = self.Shape({pair, 2}), alone = self.Shape({pair, 1});
    return together.size() == 2 && alone.size() == 1 ? together[0].advance - alone[0].advance : 0;
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view run) {
    std::vector<Shaped> shaped;
    if (run.empty()) return shaped;
    if (!m_face->shaper) {
        // Shaping reads the face at the field size; hinting would bend advances away from what scales.
        m_face->shaper = hb_ft_font_create_referenced(m_face->face);
        hb_ft_font_set_load_flags(m_face->shaper, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING);
        m_face->buffer = hb_buffer_create();
    }
    hb_buffer_t* buffer = m_face->buffer;
    hb_buffer_reset(buffer);
    // Clusters are counted from the start of the run, so a glyph's cluster is the index of its
    // character in `run`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), int(run.size()), 0, int(run.size()));
    // Script and direction are taken from the characters themselves; the reset above cleared those
    // of the previous run.
    hb_buffer_guess_segment_properties(buffer);
    // One glyph a character keeps line breaking simple; ligatures are not worth that here.
    static const hb_feature_t features[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                            {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}};
    hb_shape(m_face->shaper, buffer, features, 2);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    shaped.reserve(run.size());
    for (unsigned i = 0; i < count; ++i) {
        const unsigned cluster = std::min<unsigned>(info[i].cluster, unsigned(run.size() - 1));
        const Glyph* glyph = FindIndex(info[i].codepoint);
        if (!glyph) continue;
        const float advance = float(position[i].x_advance) / 64;
        // A character that became several glyphs keeps the first; the others only add their advance.
        if (!shaped.empty() && shaped.back().character == run[cluster] && i > 0 &&
            info[i - 1].cluster == info[i].cluster) {
            shaped.back().advance += advance;
            continue;
        }
        shaped.push_back({run[cluster], glyph, advance});
    }
    return shaped;
}

Texture& Font::atlas() {
    // A fallback font that no text needs never takes the megabyte of an atlas.
    if (!m_atlas) {
        m_atlas = Texture::CreateSingleChannel(kAtlasSize, kAtlasSize);
        m_atlasSize = kAtlasSize;
    }
    return *m_atlas;
}

// Sides go 1024, 2048, 4096; the next would be 8192, which is refused and leaves everything as it
// was.
bool Font::Grow() {
    const int size = m_atlasSize * 2;
    if (size > kLargestAtlas) return false;
    auto grown = Texture::CreateSingleChannel(size, size);
    const auto& old = m_atlas->EditPixels();
    auto& pixels = grown->EditPixels();
    for (int row = 0; row < m_atlasSize; ++row) {
        // Row by row, because the rows of the new atlas are twice as long. Each glyph keeps its
        // pixel position.
        std::copy_n(old.begin() + ptrdiff_t(row) * m_atlasSize, m_atlasSize, pixels.begin() + ptrdiff_t(row) * size);
    }
    // The same pixel over twice the side: 512 / 1024 = 0.5 becomes 512 / 2048 = 0.25. Changing the
    // entries in place keeps pointers to them valid.
    for (auto& [index, glyph] : m_glyphs) glyph.uv = {glyph.uv.min * 0.5f, glyph.uv.max * 0.5f};
    // The new columns on the right are free from the first row on.
    m_pen = {m_atlasSize + 1, 1};
    m_rowHeight = 0;
    m_shelfTop = m_atlasSize;
    m_atlasSize = size;
    // Only after the copy, as `old` refers to pixels inside this texture.
    Outgrow(std::move(m_atlas));
    m_atlas = std::move(grown);
    m_atlas->Apply();
    return true;
}

// Fills rows from left to right, leaving a free pixel between neighbours. With the pen at x 980 in
// an atlas of 1024, a glyph 60 wide would end at 1041, so a new row starts above the tallest glyph
// of the last. When the row does not fit either, the atlas grows and the loop tries again from the
// moved pen.
bool Font::Place(int width, int height, Vec2i& at) {
    atlas();
    for (;;) {
        // Past the old atlas's height the new room spans the whole width again.
        const int left = m_pen.y >= m_shelfTop ? 1 : m_shelfTop + 1;
        if (m_pen.x + width + 1 > m_atlasSize) {
            m_pen = {left, m_pen.y + m_rowHeight + 1};
            m_rowHeight = 0;
            if (m_pen.y >= m_shelfTop) m_pen.x = 1;
        }
        if (width + 2 <= m_atlasSize - left && m_pen.y + height + 1 <= m_atlasSize) break;
        if (width + 2 > kLargestAtlas || !Grow()) return false;
    }
    at = m_pen;
    m_pen.x += width + 1;
    m_rowHeight = std::max(m_rowHeight, height);
    return true;
}

const Font::Glyph* Font::Find(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(m_face->face, character);
    // Index 0 is the font's missing glyph, so it counts as lacking for every character but the
    // space.
    if (index == 0 && character != ' ') return nullptr;
    return FindIndex(index);
}

std::optional<Font::Drawing> Font::Draw(unsigned index) {
    FT_Face face = m_face->face;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0) return std::nullopt;
    Drawing drawing;
    drawing.advance = float(face->glyph->advance.x) / 64;
    // Through a coverage bitmap first: fields made straight from outlines crack where contours overlap, as they do
    // in many Hangul glyphs.
    const bool drawn = face->glyph->outline.n_points > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 &&
                       FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0;
    // Without an outline, or when rendering fails, only the advance is kept and the field stays
    // empty.
    if (!drawn) return drawing;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The bitmap includes the spread on each side: a shape of 20 by 30 pixels gives a field of 36
    // by 46.
    drawing.width = int(bitmap.width);
    drawing.height = int(bitmap.rows);
    drawing.left = float(face->glyph->bitmap_left);
    drawing.top = float(face->glyph->bitmap_top);
    if (drawing.width <= 0 || drawing.height <= 0) return drawing;
    drawing.field.resize(size_t(drawing.width) * size_t(drawing.height));
    for (int row = 0; row < drawing.height; ++row) {
        // A bitmap row may take more bytes than its width, so the source steps by pitch while the
        // field is packed tightly.
        const uint8_t* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        std::copy(source, source + drawing.width, drawing.field.begin() + ptrdiff_t(row) * drawing.width);
    }
    return drawing;
}

std::vector<unsigned> Font::IndicesOf(std::u32string_view characters) const {
    std::vector<unsigned> indices;
    for (const char32_t character : characters) {
        const FT_UInt index = FT_Get_Char_Index(m_face->face, character);
        if (index != 0 && std::ranges::find(indices, index) == indices.end()) indices.push_back(index);
    }
    return indices;
}

// The key that `Drawn` looks up: font "a" and index 42 give "a/glyph/42". Whatever stores drawings
// must use the same one.
std::string Font::DrawnAddress(std::string_view font, unsigned index) {
    return std::string(font) + "/glyph/" + std::to_string(index);
}

namespace {
/// A drawing's bytes: its size and placing, then the field.
struct DrawingHeader {
    // Five fields of four bytes, 20 in all without padding. `Encode` and `Decode` copy them as
    // they lie in memory, so their order and types are part of the stored format.
    int32_t width, height;
    float left, top, advance;
};
}  // namespace

std::string Font::Encode(const Drawing& drawing) {
    const DrawingHeader header{drawing.width, drawing.height, drawing.left, drawing.top, drawing.advance};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes + drawing.field;
}

std::optional<Font::Drawing> Font::Decode(std::string_view bytes) {
    DrawingHeader header{};
    if (bytes.size() < sizeof header) return std::nullopt;
    // Copied out, since the bytes in the view need not be aligned for the struct.
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view field = bytes.substr(sizeof header);
    // A field of 36 by 46 needs exactly 1656 bytes after the header. Negative sizes are refused
    // before the casts, which would turn them into huge ones.
    if (header.width < 0 || header.height < 0 || field.size() != size_t(header.width) * size_t(header.height)) {
        return std::nullopt;
    }
    return Drawing{header.width, header.height, header.left, header.top, header.advance, std::string(field)};
}

// Every way of failing here yields nothing, and `FindIndex` then draws the glyph itself.
std::optional<Font::Drawing> Font::Drawn(unsigned index) const {
    if (address().empty() || !Content::Mounted()) return std::nullopt;
    const Pack& pack = Content::pack();
    const Pack::Entry* entry = pack.Find(DrawnAddress(address(), index));
    if (!entry) return std::nullopt;
    try {
        return Decode(pack.Read(*entry));
    } catch (const std::exception& error) {
        Log::Warning("[Font] the glyph drawn beforehand at '{}' does not read: {}", entry->address, error.what());
        return std::nullopt;
    }
}

const Font::Glyph* Font::FindIndex(unsigned index) {
    // Entries include glyphs without a field, so a space is loaded once too. A glyph that fails to
    // load is not entered and is tried again next time.
    if (const auto found = m_glyphs.find(index); found != m_glyphs.end()) return &found->second;
    // A page of words that the game has not shown yet would otherwise stop for the drawing of each new letter.
    std::optional<Drawing> drawing = Drawn(index);
    if (!drawing) drawing = Draw(index);
    if (!drawing) {
        Log::Error("[Font] cannot load glyph {}", index);
        return nullptr;
    }
    Glyph glyph;
    glyph.advance = drawing->advance;
    const int width = drawing->width, height = drawing->height;
    if (!drawing->field.empty()) {
        Vec2i at{0};
        // May replace the atlas and change its size, so both are read only after this call.
        if (Place(width, height, at)) {
            // The drawing's rows run from the top; the atlas keeps them bottom-up like every texture.
            for (int row = 0; row < height; ++row) {
                // With `at.y` 1 and a height of 46, source row 0 lands in atlas row 46 and source
                // row 45 in row 1.
                const auto source = drawing->field.begin() + ptrdiff_t(row) * width;
                uint8_t* target =
                    &m_atlas->EditPixels()[size_t(at.y + height - 1 - row) * size_t(m_atlasSize) + size_t(at.x)];
                std::copy(source, source + width, target);
            }
            // `top` is measured up from the baseline: left -2, top 40 and a field of 36 by 46 give
            // a box from (-2, -6) to (34, 40).
            glyph.box = {{drawing->left, drawing->top - float(height)}, {drawing->left + float(width), drawing->top}};
            glyph.uv = {Vec2(at) / float(m_atlasSize), Vec2(at + Vec2i(width, height)) / float(m_atlasSize)};
            glyph.empty = false;
            m_atlas->ApplyRows(at.y, height);
        } else {
            // The glyph is still cached, marked empty but with its advance, so text keeps its
            // spacing and later lookups do not repeat the attempt.
            Log::Error("[Font] the atlas is full; glyph {} is left out", index);
        }
    }
    // Map nodes stay where they are when the table rehashes, so this pointer outlasts later
    // insertions.
    return &m_glyphs.emplace(index, glyph).first->second;
}
