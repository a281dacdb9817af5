#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/maths.h"

/// A picture's pixels: RGBA, 8 bits a channel, straight alpha, rows from the bottom up. It goes to the GPU on first
/// draw, premultiplied, with mipmaps when it is drawn smaller than its texels. A texture made from a picture file is
/// decoded and premultiplied on the picture loaders' threads once something that shows it is about to be drawn (see
/// `Prefetch`), goes up once, in the first frame that draws it, and then keeps only the file, which it decodes again
/// only if its pixels are asked for. The loaders keep only a few megabytes of pixels decoded ahead of their first
/// draw; a picture that a draw waits for goes first. A picture that its scene's first frame shows at half its size or
/// less goes up without the larger levels that such a draw never samples, and again whole if it is drawn larger.
class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    /// Where a picture's texels are not clear, as the eight sides that hold them: the least and most of x, y, x + y and
    /// x - y over them, in texels from its bottom left, each texel taken whole. Outside it every texel is clear.
    struct Shown {
        Vec2 min{0}, max{0};
        float leastSum = 0, mostSum = 0, leastDifference = 0, mostDifference = 0;
        /// No texel shows at all.
        bool empty = true;
    };
    /// Of premultiplied RGBA texels, rows from the bottom up.
    static Shown ShownOf(const uint8_t* rgba, Vec2i size);

    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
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
    /// A call that gives what `GetPixels` would and may run on any thread: a picture from a file is decoded there, and
    /// its pixels are not kept here.
    std::function<std::vector<uint8_t>()> PixelsReader() const;
    void SetPixels(std::vector<uint8_t> rgba);
    /// For changes in place; `Apply` then sends them.
    std::vector<uint8_t>& EditPixels();
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Says that every texel's alpha is full, so that its pixels need no premultiplying on the way up.
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    /// Sends changed pixels to the GPU before the next draw.
    void Apply();
    /// Sends only `count` rows from `first` (from the bottom, as the pixels run) before the next draw, when the rest is
    /// already up as it is: a glyph added to an atlas sends its own rows rather than the whole atlas.
    void ApplyRows(int first, int count);

    /// The GL name, uploading first when needed. 0 while a picture from a file cannot go up yet (it is still being
    /// decoded, or this frame's share of uploads is spent): draw nothing with it then. `now` waits for the decoder and
    /// ignores the share, for draws that must not be left out, such as a mask's. Main thread, with a context.
    unsigned Bind(bool now = false);
    /// Whether a draw would show it as it is: it is on the GPU and nothing waits to go up.
    bool ready() const;
    /// Changes each time what it shows changes (new pixels, another wrap, smaller levels, its first upload), and
    /// differs between textures.
    unsigned version() const { return m_version; }
    /// Whether it has gone to the GPU.
    bool uploaded() const { return m_uploadedWidth > 0; }
    /// The texels it holds on the GPU across.
    int uploadedWidth() const { return m_uploadedWidth; }
    /// How many levels it holds on the GPU: 1 without smaller ones.
    int uploadedLevels() const;
    /// How many of its own largest levels it went up without.
    int levelsLeftOut() const;
    /// Tells it that it was just drawn at `pixelsPerTexel` screen pixels a texel, so that it makes its smaller levels
    /// only once it is drawn smaller than its texels.
    void NoteDrawnScale(float pixelsPerTexel);
    /// What a draw that cannot say how large it shows the texture notes.
    static constexpr float kKeepWhole = 1e9f;

    /// Where its texels show, once a picture from a file has been decoded (in lockstep, once it has gone up); nullptr
    /// before then and for pixels of its own, which may change at any time.
    const Shown* shown() const;

    /// Has the loader decode a picture from a file that has not gone up, if it is not at it already. Main thread.
    void Prefetch();

    /// Starts a new frame's share of uploads of pictures from files. With `whole`, as for the first frame of a scene,
    /// the frame waits for every picture it draws and sends them all up.
    static void BeginFrame(bool whole = false);
    /// With `lockstep`, a draw waits for a picture that is still being decoded and sends every picture up in the frame
    /// that first draws it, so that a run that steps game time shows the same in every frame of every run.
    static void SetLockstep(bool lockstep);
    /// Blocks until the loader has decoded every picture asked of it so far.
    static void WaitForDecoding();
    /// Blocks until the loader has done what it does of its own accord: pictures that a draw waits for, and others
    /// only as far ahead as it goes.
    static void WaitForLoader();
    /// While held, the loader starts no decoding, so that a test can meet pictures still on their way.
    static void HoldDecoding(bool hold);
    /// How many times a picture file has been decoded in this run, by the loader or for its pixels.
    static int decodes();
    /// How many times in this run the GPU made a picture's smaller levels; those of picture files are made as they go
    /// up, without it.
    static int levelsMadeOnGpu();
    /// Rows of texels sent to the GPU in this run by textures that keep their own pixels.
    static int64_t rowsSent();
    /// How many textures are in memory now.
    static int alive();

    struct Decoding;

private:
    /// Whether it is drawn smaller than its texels on the GPU, so that it needs their smaller levels.
    bool NeedsMipmaps() const;
    /// The same, were `uploadedWidth` texels across on the GPU.
    bool NeedsMipmapsAt(int uploadedWidth) const;
    /// How many of its largest levels the draws of its scene's first frame never sample, so that it can go up
    /// without them.
    int LevelsUnseen() const;
    void MakeMipmaps();
    /// Sends the loader's premultiplied pixels up, or says why it cannot yet.
    bool UploadDecoded(bool now);
    void UploadOwn();
    /// Decodes the file again when its pixels were let go.
    void Restore() const;
    /// From here on the pixels are the texture's own, not the file's.
    void Own();
    void Changed();

    int m_width = 0, m_height = 0;
    mutable std::vector<uint8_t> m_pixels;
    std::shared_ptr<const std::string> m_encoded;
    /// The loader's work on the file, until it has gone up.
    std::shared_ptr<Decoding> m_decoding;
    Wrap m_wrap = Wrap::Clamp;
    static unsigned NextVersion();
    unsigned m_name = 0, m_generation = 0, m_version = NextVersion();
    int m_uploadedWidth = 0, m_uploadedHeight = 0;
    /// The smallest and largest scales it was drawn at, 0 when nothing said; whether some draw said nothing of its
    /// size; and whether what is on the GPU has its smaller levels.
    float m_smallestScale = 0, m_largestScale = 0;
    bool m_drawnUnmeasured = false, m_mipmapped = false, m_opaque = false;
    /// It went up without its largest levels and is now drawn large enough to need them.
    bool m_growing = false;
    bool m_dirty = true, m_wrapChanged = true, m_single = false;
    /// The rows to send when only some changed, from the first to past the last; all of them when empty.
    Vec2i m_dirtyRows{0};
    mutable Shown m_shown;
    mutable bool m_shownKnown = false;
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
