#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/maths.h"

/// A picture's pixels: RGBA, 8 bits a channel, straight alpha, rows from the bottom up. It goes to the GPU on first
/// draw, premultiplied, with mipmaps. A texture decoded from a picture file keeps only the file once it is on the GPU,
/// and decodes it again if its pixels are asked for.
class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    ~Texture() override;

    static Shared<Texture> Create(int width, int height);
    /// One byte a texel, such as a distance field, read as red.
    static Shared<Texture> CreateSingleChannel(int width, int height);
    /// Takes rows from the bottom up; a wrong size logs an error and changes nothing.
    static Shared<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    /// From a PNG or WebP file. Throws `std::runtime_error` when it is not one, or is damaged.
    static Shared<Texture> FromImage(std::string_view bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Vec2 size() const { return Vec2(m_width, m_height); }
    Wrap wrap() const { return m_wrap; }
    void SetWrap(Wrap wrap);

    /// RGBA rows from the bottom up.
    const std::vector<uint8_t>& GetPixels() const;
    void SetPixels(std::vector<uint8_t> rgba);
    /// For changes in place; `Apply` then sends them.
    std::vector<uint8_t>& EditPixels();
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Says that every texel's alpha is full, so that its pixels need no premultiplying on the way up.
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    /// Sends changed pixels to the GPU before the next draw.
    void Apply() { m_dirty = true; }

    /// The GL name, uploading first when needed. Main thread, with a context.
    unsigned Bind();
    /// Whether it has gone to the GPU.
    bool uploaded() const { return m_uploadedWidth > 0; }
    /// The texels it holds on the GPU across, which may be fewer than its own for a picture only ever drawn small.
    int uploadedWidth() const { return m_uploadedWidth; }
    /// Tells it that it was just drawn at `pixelsPerTexel` screen pixels a texel. A picture from a file that is only
    /// ever drawn at half its size or less goes to the GPU at half (or a quarter), and goes again whole once it is
    /// drawn larger.
    void NoteDrawnScale(float pixelsPerTexel);
    /// What a draw that cannot say how large it shows the texture notes: kept whole, with all its levels.
    static constexpr float kKeepWhole = 1e9f;

private:
    /// How many times to halve it on the way up, for the largest scale it was drawn at.
    int Halvings() const;
    /// Whether it is drawn smaller than its texels on the GPU, so that it needs their smaller levels.
    bool NeedsMipmaps() const;
    void MakeMipmaps();
    /// Decodes the file again when its pixels were let go.
    void Restore() const;
    /// From here on the pixels are the texture's own, not the file's.
    void Own();

    int m_width = 0, m_height = 0;
    mutable std::vector<uint8_t> m_pixels;
    std::string m_encoded;
    Wrap m_wrap = Wrap::Clamp;
    unsigned m_name = 0, m_generation = 0;
    int m_uploadedWidth = 0, m_uploadedHeight = 0;
    /// The largest scale it was drawn at, 0 when nothing said; and how many times it was halved on the way up.
    float m_drawnScale = 0;
    int m_halvings = 0;
    /// The smallest scale it was drawn at, 0 when nothing said; whether some draw said nothing of its size; and
    /// whether what is on the GPU has its smaller levels.
    float m_smallestScale = 0;
    bool m_drawnUnmeasured = false, m_mipmapped = false, m_opaque = false, m_grown = false;
    bool m_dirty = true, m_single = false;
};

/// A rectangle of a texture, placed by its pivot, with borders for slicing.
class Sprite : public Asset {
public:
    /// `rect` in texels from the bottom left; `pivot` 0..1 from the rectangle's bottom left.
    static Shared<Sprite> Create(Shared<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100,
                                 Vec4 border = Vec4(0));

    const Shared<Texture>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    Vec2 pivot() const { return m_pivot; }
    /// Left, bottom, right, top, in texels.
    Vec4 border() const { return m_border; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Whether it was made to be tiled.
    bool repeat() const { return m_repeat; }
    void SetRepeat(bool repeat) { m_repeat = repeat; }
    /// Its size in world units.
    Vec2 size() const { return m_rect.size() / m_pixelsPerUnit; }
    /// Its rectangle in the texture's 0..1 space.
    Rect uv() const;

private:
    Shared<Texture> m_texture;
    Rect m_rect;
    Vec2 m_pivot{0.5f};
    Vec4 m_border{0};
    float m_pixelsPerUnit = 100;
    bool m_repeat = false;
};

/// Makes the kinds "texture", "sprite", "webp" and "font" known to content.
void RegisterRenderKinds();
/// Decodes a PNG or WebP file; throws `std::runtime_error` when the bytes are no good.
Shared<Texture> DecodeImage(std::string_view bytes);
/// A packed sprite: "sprite <pixelsPerUnit> <pivotX> <pivotY> <left> <bottom> <right> <top> <repeat 0|1>\n" and then
/// the picture's file. Throws `std::runtime_error` when the bytes are no good.
Shared<Sprite> DecodeSprite(std::string_view bytes);
/// Writes rows from the top down, as a screenshot has them; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaTopDown);
/// The same picture as the bytes of a PNG file; empty when it cannot be encoded.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgbaTopDown);
