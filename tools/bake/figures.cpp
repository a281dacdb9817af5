#include <cairo.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "bake/bakery.h"
#include "bake/clips.h"
#include "bake/portrait.h"
#include "bake/steps.h"
#include "characters/build/tallycube_builder.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/face/tallycube_face.h"
#include "characters/figure/tallycube2.h"
#include "characters/tallycube_globals.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

// Raise it when the way the figures are posed, lit, cut out or packed changes.
constexpr std::string_view kVersion = "figures 43\n";
constexpr float kPixelsPerUnit = 100;
constexpr int kShotSize = 900;
static_assert(kFigureFramePixels == kShotSize, "the figure's frame is the whole shot");
/// How many cubes wide the window of a pathway icon is: one whole, or the digit, face and upper cubes of a tall friend.
constexpr float kIconUnits = 2.75f;
/// How many cubes wide the window of a square tile is: the digit, the face and one whole row of cubes under it, cut on
/// the line under that row, where the round's window would cut that row through.
constexpr float kTileUnits = 3.25f;
/// How many times its own size a tile draws the digit: as high in the tile as in the round, where the cubes are larger.
constexpr float kTileDigitScale = kTileUnits / kIconUnits;
/// Clear cube over the digit in a tile's window.
constexpr float kOverTheDigit = 0.1f;
/// The least of the top cube of a column that a portrait shows: less than that over its lower edge, cut again by
/// the round, is a block of colour that a child cannot read as cubes.
constexpr float kLeastOfACube = 0.8f;
/// Cubes from a digit's middle to the foot of its numeral's ink and dark rim, as the figure's digit is set.
constexpr float kDigitHalf = 0.7f;
/// How many times its own size a sticker draws its friend's digit: three stickers of the tallest friends share the
/// reward's room at about 19 pixels a cube at 1280x720, where the digit's own 1.17 cubes would be hard to read.
constexpr float kStickerDigitScale = 2.5f;
/// The part of its dark rim that the enlarged digit keeps: grown with the digit, the rim would eat the room that the
/// light strokes need, and the numeral would grow taller without growing easier to read.
constexpr float kStickerRim = 0.45f;
/// The characters a child meets on the levels: only they have stickers.
constexpr int kMet[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                        24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 40, 45, 49, 50, 55, 60, 64, 70, 80, 81, 90, 100};

bool Met(int n) { return std::ranges::count(kMet, n) > 0; }

/// Straight-alpha RGBA, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    uint8_t* At(int x, int y) { return &rgba[size_t(y * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[size_t(y * width + x) * 4]; }
};

Picture Blank(int width, int height) { return {width, height, std::vector<uint8_t>(size_t(width * height) * 4, 0)}; }

/// The figure cut out of two frames of the same moment, one on black and one on white: what shows through is the
/// difference between them.
Picture Matte(const Renderer::Frame& black, const Renderer::Frame& white) {
    Picture out = Blank(black.width, black.height);
    for (size_t i = 0; i + 3 < black.rgba.size() && i + 3 < white.rgba.size(); i += 4) {
        float through = 0;
        for (int c = 0; c < 3; ++c) through += float(white.rgba[i + size_t(c)]) - float(black.rgba[i + size_t(c)]);
        const float alpha = std::clamp(1 - through / (3 * 255), 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c) {
            const float colour = alpha > 0.004f ? float(black.rgba[i + size_t(c)]) / alpha : 0;
            out.rgba[i + size_t(c)] = uint8_t(std::clamp(colour, 0.0f, 255.0f));
        }
        out.rgba[i + 3] = uint8_t(std::lround(alpha * 255));
    }
    return out;
}

/// Trimmed to what shows, with a margin of clear pixels round it.
Picture Crop(const Picture& picture, int margin) {
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y)[3] < 8) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < left) throw std::runtime_error("the figure came out empty");
    Picture out = Blank(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin);
    for (int y = top; y <= bottom; ++y) {
        std::copy_n(picture.At(left, y), size_t(right - left + 1) * 4, out.At(margin, y - top + margin));
    }
    return out;
}

/// Centred on a square of `size` pixels, shrunk to fit: the pathway's buttons are square.
Picture Square(const Picture& picture, int size) {
    Picture out = Blank(size, size);
    const float scale = std::min(1.0f, float(size) / float(std::max(picture.width, picture.height)));
    const int wide = int(float(picture.width) * scale), high = int(float(picture.height) * scale);
    const int x0 = (size - wide) / 2, y0 = (size - high) / 2;
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            // the mean of the source pixels that fall in this one, weighted by their alpha
            const int sx0 = int(float(x) / scale), sx1 = std::max(sx0 + 1, int(float(x + 1) / scale));
            const int sy0 = int(float(y) / scale), sy1 = std::max(sy0 + 1, int(float(y + 1) / scale));
            float sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = sy0; sy < std::min(sy1, picture.height); ++sy) {
                for (int sx = sx0; sx < std::min(sx1, picture.width); ++sx) {
                    const uint8_t* p = picture.At(sx, sy);
                    for (int c = 0; c < 3; ++c) sum[c] += float(p[c]) * float(p[3]);
                    sum[3] += p[3];
                    ++count;
                }
            }
            uint8_t* q = out.At(x0 + x, y0 + y);
            for (int c = 0; c < 3; ++c) q[c] = sum[3] > 0 ? uint8_t(sum[c] / sum[3]) : 0;
            q[3] = count ? uint8_t(sum[3] / float(count)) : 0;
        }
    }
    return out;
}

/// The alpha at each pixel replaced by the most (or least) within `reach` pixels, a row and then a column at a time.
void Spread(Picture& picture, int reach, bool most) {
    const auto pick = [most](uint8_t a, uint8_t b) { return most ? std::max(a, b) : std::min(a, b); };
    std::vector<uint8_t> line;
    for (const bool rows : {true, false}) {
        const int lines = rows ? picture.height : picture.width, length = rows ? picture.width : picture.height;
        for (int l = 0; l < lines; ++l) {
            line.resize(size_t(length));
            for (int i = 0; i < length; ++i) line[size_t(i)] = (rows ? picture.At(i, l) : picture.At(l, i))[3];
            for (int i = 0; i < length; ++i) {
                uint8_t value = line[size_t(i)];
                for (int d = std::max(0, i - reach); d <= std::min(length - 1, i + reach); ++d)
                    value = pick(value, line[size_t(d)]);
                (rows ? picture.At(i, l) : picture.At(l, i))[3] = value;
            }
        }
    }
}

/// One flat colour wherever the figure is, the seams between its cubes filled.
Picture Silhouette(const Picture& picture, Color colour) {
    Picture out = picture;
    // the rounded corners of four cubes leave a hole as wide as a few pixels
    Spread(out, 7, true);
    Spread(out, 7, false);
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = uint8_t(colour.r * 255), out.rgba[i + 1] = uint8_t(colour.g * 255);
        out.rgba[i + 2] = uint8_t(colour.b * 255);
    }
    return out;
}

/// The figure in light, cool greys, as a friend still waiting to be met: its light numeral stays light on its body.
/// Every friend comes out as light as every other, whatever its own colours: a red or violet body is lifted as far as
/// a white one is lowered, so that no locked friend stands out from the rest. `friendAlone` is the friend without what
/// stands behind it, when there is a backdrop: the friend's body is brought to the one lightness, not the sky's.
Picture Greyed(const Picture& picture, const Picture* friendAlone = nullptr) {
    Picture out = picture;
    const auto lightAt = [&](size_t i) {
        return (0.299f * out.rgba[i] + 0.587f * out.rgba[i + 1] + 0.114f * out.rgba[i + 2]) / 255;
    };
    // the body's middle lightness, weighed by how much of each pixel shows; the numeral's white strokes and dark rim
    // are a small part of it
    std::vector<float> lights;
    const Picture& body = friendAlone ? *friendAlone : picture;
    for (size_t i = 0; i < body.rgba.size(); i += 4) {
        if (body.rgba[i + 3] > 200) {
            lights.push_back((0.299f * body.rgba[i] + 0.587f * body.rgba[i + 1] + 0.114f * body.rgba[i + 2]) / 255);
        }
    }
    float middle = 0.6f;
    if (!lights.empty()) {
        std::ranges::nth_element(lights, lights.begin() + std::ptrdiff_t(lights.size() / 2));
        middle = lights[lights.size() / 2];
    }
    constexpr float kBody = 0.72f;  // the lightness every locked body is brought to
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const float light = lightAt(i);
        // the body's shading kept about the one body lightness, so that a dark body never reads as a dark hole; the
        // numeral's strokes, unlit white, as light as they can be over a white body too
        const float body = light > 0.985f ? 0.97f : std::clamp(kBody + 0.66f * (light - middle), 0.25f, 0.9f);
        // what is nearly black whatever the friend's colours (the numeral's rim, the eyes) keeps one darkness of its
        // own, so that every numeral's rim is as dark as every other's
        const int most = std::max({out.rgba[i], out.rgba[i + 1], out.rgba[i + 2]});
        const float dark = std::clamp(float(130 - most) / 40, 0.0f, 1.0f);
        const float value = body + (0.3f + 0.66f * light - body) * dark;
        out.rgba[i] = uint8_t(std::lround(255 * value * 0.93f));
        out.rgba[i + 1] = uint8_t(std::lround(255 * value * 0.94f));
        out.rgba[i + 2] = uint8_t(std::lround(255 * std::min(1.0f, value * 1.0f)));
    }
    return out;
}

/// Lines round the figure and between its parts, to colour in: where the cover starts or ends, and where the
/// brightness jumps (the seams between cubes, the eyes and mouth). Dark ink, or white for a picture that is tinted
/// where it is shown.
Picture LineArt(const Picture& picture, Color ink = Color::Hex(0x2b2350)) {
    const auto light = [&](int x, int y) {
        x = std::clamp(x, 0, picture.width - 1), y = std::clamp(y, 0, picture.height - 1);
        const uint8_t* p = picture.At(x, y);
        const float a = float(p[3]) / 255;
        return std::pair{a, (0.3f * float(p[0]) + 0.59f * float(p[1]) + 0.11f * float(p[2])) / 255 * a + (1 - a)};
    };
    Picture edges = Blank(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            float cover = 0, bright = 0;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
                const auto [a0, l0] = light(x, y);
                const auto [a1, l1] = light(x + dx, y + dy);
                cover = std::max(cover, std::abs(a1 - a0));
                bright = std::max(bright, std::abs(l1 - l0));
            }
            const float ink = std::clamp(std::max(cover * 1.5f, (bright - 0.1f) * 5), 0.0f, 1.0f);
            edges.At(x, y)[3] = uint8_t(ink * 255);
        }
    }
    // a line two pixels thick reads at the size a sticker is shown
    Picture out = Blank(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint8_t most = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = std::clamp(x + dx, 0, picture.width - 1),
                              sy = std::clamp(y + dy, 0, picture.height - 1);
                    most = std::max(most, edges.At(sx, sy)[3]);
                }
            }
            uint8_t* q = out.At(x, y);
            q[0] = uint8_t(std::lround(ink.r * 255)), q[1] = uint8_t(std::lround(ink.g * 255));
            q[2] = uint8_t(std::lround(ink.b * 255)), q[3] = most;
        }
    }
    return out;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Png(const Picture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_surface_flush(surface);
    uint8_t* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.At(x, y);
            const uint32_t a = p[3];
            // cairo keeps premultiplied colour in native-endian words
            row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        }
    }
    cairo_surface_mark_dirty(surface);
    std::string png;
    cairo_surface_write_to_png_stream(surface, Append, &png);
    cairo_surface_destroy(surface);
    return png;
}

/// Lossy WebP with lossless alpha: the renders are soft light and shade, where it costs a fifth of a PNG with no
/// difference a child could see.
std::string Webp(const Picture& picture) {
    uint8_t* output = nullptr;
    const size_t size =
        WebPEncodeRGBA(picture.rgba.data(), picture.width, picture.height, picture.width * 4, 88, &output);
    std::string bytes(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return size ? bytes : Png(picture);
}

/// A picture packed as a sprite that stands on its lower edge.
Pack::Item Sprite(std::string address, const Picture& picture, float pivotY = 0, float pixelsPerUnit = kPixelsPerUnit) {
    return {std::move(address),
            "sprite",
            fmt::format("sprite {:g} 0.5 {:g} 0 0 0 0 0\n", pixelsPerUnit, pivotY) + Webp(picture),
            {}};
}

void Step(float seconds) {
    for (float done = 0; done < seconds; done += 1.0f / 30) World::Step(1.0f / 30);
}

/// The scene drawn at this moment on black and on white, cut out, and the whole frame kept.
Picture ShootFrame(Camera& camera) {
    camera.SetBackgroundColor(Color{0, 0, 0, 1});
    Renderer::Draw();
    const Renderer::Frame black = Renderer::ReadPixels();
    camera.SetBackgroundColor(Color{1, 1, 1, 1});
    Renderer::Draw();
    const Renderer::Frame white = Renderer::ReadPixels();
    return Matte(black, white);
}

/// The same, trimmed to the figure.
Picture Shoot(Camera& camera) { return Crop(ShootFrame(camera), 6); }

GameObject& Part(Node parent, const Shared<Mesh>& mesh, Color colour, Vec3 at, Vec3 scale, float turn = 0,
                 float glow = 0) {
    GameObject& part = GameObject::Create("Part", parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale(scale);
    part.transform().SetLocalEuler({0, 0, turn});
    auto& renderer = part.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetColor(colour);
    renderer.emission = glow;
    return part;
}

/// The alpha faded to clear outside a rounded square a little inside the picture, `corner` the radius of its corners
/// and `half` half its side, both as parts of the picture's width, its middle `high` down from the top: what sticks out
/// further (an arm, the cubes below) is cut with a soft edge, not shrunk.
Picture Cut(Picture picture, float half, float corner, float high) {
    const float size = float(picture.width), radius = size * corner;
    const Vec2 middle{size / 2, size * high}, inner = Vec2(size * half - radius);  // rows from the top
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 past = glm::abs(Vec2(float(x) + 0.5f, float(y) + 0.5f) - middle) - inner;
            const float out = glm::length(glm::max(past, Vec2(0))) + std::min(std::max(past.x, past.y), 0.0f) - radius;
            const float keep = std::clamp(0.5f - out / 1.5f, 0.0f, 1.0f);
            uint8_t* p = picture.At(x, y);
            p[3] = uint8_t(std::lround(float(p[3]) * keep));
        }
    }
    return picture;
}

/// Cut to a circle a little inside the square, so that the picture sits inside a round stop whatever its size. The
/// circle stands a little high, as the face of a round button does above its lower lip.
Picture Round(Picture picture) { return Cut(std::move(picture), 0.465f, 0.465f, 0.475f); }

/// Cut to a rounded square a little inside the picture, for the square tiles and buttons that show it, whose corners
/// are rounded about as much.
Picture Tile(Picture picture) { return Cut(std::move(picture), 0.48f, 0.14f, 0.5f); }

/// Builds one character, poses it and draws its pictures.
class Studio {
public:
    explicit Studio(int number) : m_number(number) {
        if (Window* window = Window::current()) window->SetSize({kShotSize, kShotSize});
        m_parts = Content::LoadNow<CharacterBuildHelper>("characters/character_build");
        if (!m_parts) throw std::runtime_error("the characters' build asset is missing");
        GameObject& eye = GameObject::Create("Camera");
        m_camera = eye.Add<Camera>();
        m_camera->SetOrthographic(true);
    }

    /// Stands the character up, hero or default, and lets it move for a while after `trigger`.
    Tallycube2& Stand(bool hero, std::optional<Tallycube2::AnimationTrigger> trigger, float seconds) {
        if (m_figure) DestroyNow(m_figure->gameObject());
        for (const auto& prop : m_props) {
            if (prop) DestroyNow(*prop);
        }
        m_props.clear();
        GameObject& object = GameObject::Create(fmt::format("Character {}", m_number));
        auto& figure = object.Add<Tallycube2>();
        figure._characterBuildHelperAsset = m_parts;
        hero ? figure.BuildHero(m_number) : figure.BuildDefault(m_number);
        for (int frame = 0; frame < 600 && !figure.isReady(); ++frame) World::Step(1.0f / 30);
        if (!figure.isReady()) throw std::runtime_error(fmt::format("character {} never stood up", m_number));
        // pictures, silhouettes and line art are of the figure alone, without the ground under it
        if (const auto ground = figure.shadow()) ground->SetActive(false);
        Step(0.3f);
        if (trigger) figure.PlayAnimation(*trigger);
        Step(seconds);
        // a sticker never catches a character mid-blink
        const auto face = figure.face();
        if (auto* look = face ? face->FindComponent<TallycubeFace>() : nullptr) {
            for (int frame = 0; frame < 30 && look->blinking(); ++frame) World::Step(1.0f / 60);
        }
        m_figure = &figure;
        Frame(figure.size());
        return figure;
    }

    /// Something that stands or hangs in the picture beside the figure.
    GameObject& Prop() {
        GameObject& prop = GameObject::Create("Prop");
        m_props.push_back(prop);
        return prop;
    }

    Picture Shoot() { return ::Shoot(*m_camera); }

    /// The digit of the figure standing now drawn `scale` times its size, its foot where it was: a sticker is shown
    /// small beside the others of its reward, and the numeral that names its friend must still be read there.
    void EnlargeDigit(float scale) {
        const auto digit = m_figure ? m_figure->pipling() : Ref<GameObject>();
        if (!digit) return;
        digit->transform().SetLocalScale(digit->transform().localScale() * scale);
        digit->transform().SetLocalPosition(digit->transform().localPosition() + Vec3{0, kDigitHalf * (scale - 1), 0});
        if (auto* ink = digit->FindComponent<TextRenderer>()) ink->style.outlineWidth *= kStickerRim;
    }

    /// The top of the figure standing now, its digit and face, in a square window `units` wide: every friend at one
    /// cube size, so that a tall friend shows its upper part rather than shrinking to a sliver. The face and the digit
    /// are always whole, the face clear of the window's lower edge. `onASeam` raises the window so that its lower
    /// edge lies between two rows of cubes, for the square tiles.
    Picture ShootTop(float units, bool onASeam = false) {
        Frame(m_size);
        const auto face = m_figure ? m_figure->face() : Ref<GameObject>();
        const auto digit = m_figure ? m_figure->pipling() : Ref<GameObject>();
        auto [topY, middleX] = Top();
        const float faceY = face ? face->transform().position().y : topY - 1.5f;
        // over a tall hat, digit and face together are taller than the window: the digit comes down in front of the
        // hat's crown, so that the numeral that names the friend is never cut or left out
        const float drop = digit ? Portrait::DigitDrop(topY, faceY, units) : 0;
        const Vec3 digitAt = digit ? digit->transform().position() : Vec3(0);
        // and the hat goes for the shot: a crown behind the numeral shows only as a lump or a point between its digits
        std::vector<Ref<GameObject>> hats;
        if (drop > 0) {
            digit->transform().SetPosition(digitAt + Vec3{0, -drop, -2});
            for (const auto& hat : m_figure->hats()) {
                if (hat && hat->activeSelf()) hat->SetActive(false), hats.push_back(hat);
            }
            std::tie(topY, middleX) = Top();
        }
        const auto& cubes = m_figure ? m_figure->blocks() : std::vector<Ref<TallycubeCube>>{};
        float centre = Portrait::Centre(topY, faceY, units);
        if (onASeam) {
            std::vector<float> seams;
            for (const auto& cube : cubes) {
                if (cube && cube->gameObject().activeSelf()) seams.push_back(cube->transform().position().y - 0.5f);
            }
            // the digit whole, a little clear of the upper edge, as in the round
            if (const auto seated = Portrait::OnASeam(topY + kOverTheDigit, units, seams)) centre = *seated;
        }
        m_camera->SetOrthographicSize(units / 2);
        m_camera->transform().SetPosition({middleX, centre, -40});
        // the top of a column that would only peek over the window's lower edge (the ones beside a ten) reads as a
        // dark block, not as cubes: left out; a cube under another goes on out of the window with its column
        const auto topOfItsColumn = [&](const Vec3 at) {
            return std::ranges::none_of(cubes, [&](const Ref<TallycubeCube>& other) {
                if (!other) return false;
                const Vec3 there = other->transform().position();
                return std::abs(there.x - at.x) < 0.5f && there.y > at.y + 0.5f && there.y < at.y + 1.5f;
            });
        };
        std::vector<Ref<TallycubeCube>> hidden;
        for (const auto& cube : cubes) {
            if (!cube || !cube->gameObject().activeSelf()) continue;
            const Vec3 at = cube->transform().position();
            const float peeks = at.y + 0.5f - (centre - units / 2);
            if (peeks > 0 && peeks < kLeastOfACube && topOfItsColumn(at)) {
                cube->gameObject().SetActive(false);
                hidden.push_back(cube);
            }
        }
        Picture picture = ShootFrame(*m_camera);
        for (const auto& cube : hidden) cube->gameObject().SetActive(true);
        if (drop > 0) digit->transform().SetPosition(digitAt);
        for (const auto& hat : hats) hat->SetActive(true);
        Frame(m_size);
        return picture;
    }

    Vec3 size() const { return m_size; }
    /// Pixels a cube in the last shot, so that pictures of different friends can be shown at one cube size.
    float PixelsPerCube() const { return float(kShotSize) / (2 * m_camera->orthographicSize()); }

    /// The figure standing now in a frame of a fixed size and place: `kFigurePixelsPerCube` pixels a cube, its feet
    /// `kFigureFootPixels` above the frame's foot and in the middle, so that a picture can be laid out by rule.
    Picture ShootFigure() {
        const float half = float(kFigureFramePixels) / float(2 * kFigurePixelsPerCube);
        const float foot = float(kFigureFootPixels) / float(kFigurePixelsPerCube);
        m_camera->SetOrthographicSize(half);
        m_camera->transform().SetPosition({0, half - foot, -40});
        Picture picture = ShootFrame(*m_camera);
        Frame(m_size);
        return picture;
    }

private:
    /// The height of the top of the whole figure as it is framed now, and the middle of its upper 0.6 cube (the digit,
    /// or whatever is highest), from a look at it.
    std::pair<float, float> Top() {
        const Picture whole = ShootFrame(*m_camera);
        const float seen = m_camera->orthographicSize();
        const float perPixel = 2 * seen / float(whole.height);
        const Vec3 eye = m_camera->transform().position();
        int top = -1, left = whole.width, right = -1;
        for (int y = 0; y < whole.height && (top < 0 || y < top + int(0.6f / perPixel)); ++y) {
            for (int x = 0; x < whole.width; ++x) {
                if (whole.At(x, y)[3] < 128) continue;
                if (top < 0) top = y;
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        const float topY = top < 0 ? m_size.y : eye.y + seen - float(top) * perPixel;
        const float middleX = right < left ? 0 : eye.x - seen + (float(left + right) / 2 + 0.5f) * perPixel;
        return {topY, middleX};
    }

    void Frame(Vec3 size) {
        m_size = size;
        const float high = std::max(size.y, size.x) + 5;
        m_camera->SetOrthographicSize(high * 0.62f);
        m_camera->transform().SetPosition({0, size.y * 0.5f, -40});
    }

    int m_number;
    Shared<CharacterBuildHelper> m_parts;
    Ref<Camera> m_camera;
    Tallycube2* m_figure = nullptr;
    std::vector<Ref<GameObject>> m_props;
    Vec3 m_size{1};
};

const Shared<Mesh>& Box() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox(Vec3(1), 0.12f, 2);
    return mesh;
}
const Shared<Mesh>& Ball() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox(Vec3(1), 0.5f, 3);
    return mesh;
}
/// Smooth enough to fill a sticker's round without showing its facets.
const Shared<Mesh>& Disc() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox(Vec3(1), 0.5f, 12);
    return mesh;
}

std::string Folder(int n) { return fmt::format("characters/pictures/{:03}/", n); }

std::vector<Pack::Item> DrawCharacter(int n) {
    Studio studio(n);
    std::vector<Pack::Item> items;
    const std::string folder = Folder(n);
    // a present in the colour of the character's ones, or of its tens when it has no ones
    const Color colour = TallycubeGlobals::GetColor(n <= 10 ? n : (n % 10 ? n % 10 : n), 0);

    studio.Stand(false, std::nullopt, 0.4f);
    const Picture standing = studio.Shoot();
    items.push_back(Sprite(folder + "glimmerstance", standing));
    // painting's outline takes its lines' colour from the mode the toolbar is in
    const Picture lines = LineArt(standing, Color::Hex(0xffffff)), shadow = Silhouette(standing, Color::Hex(0x4a4f6e));
    items.push_back(Sprite(folder + "line_art", lines));
    items.push_back(Sprite(folder + "silhouette", shadow));
    // for the clips: at one size for every friend, so that a bigger number looks bigger beside a smaller
    items.push_back(Sprite(folder + "figure", studio.ShootFigure()));
    // the pathway's round stops show every friend at one size, whole or its top, with a numeral that can be read
    // its numeral as the figure wears it everywhere else, white in its dark rim
    const Picture top = studio.ShootTop(kIconUnits), &coloured = top;
    const Picture greyed = Greyed(top);
    const std::string pathway = Hub::HubGlobals::PATH_CHARACTERS_FOR_PATHWAY;
    items.push_back(Sprite(fmt::format("{}/Default/{:03}.png", pathway, n), Round(Square(coloured, 256)), 0.5f));
    items.push_back(Sprite(fmt::format("{}/Outlined/{:03}.png", pathway, n), Round(Square(LineArt(top), 256)), 0.5f));
    items.push_back(Sprite(fmt::format("{}/Silhouette/{:03}.png", pathway, n), Round(Square(greyed, 256)), 0.5f));
    // and the square tiles and buttons the same, cut to their own shape and on a line between two rows of cubes, where
    // the round would not cut it again; painting's drawer masks with the flat shape
    studio.EnlargeDigit(kTileDigitScale);
    const Picture tileTop = studio.ShootTop(kTileUnits, true);
    items.push_back(Sprite(folder + "portrait", Tile(Square(tileTop, 256)), 0.5f));
    items.push_back(Sprite(folder + "portrait_locked", Tile(Square(Greyed(tileTop), 256)), 0.5f));
    items.push_back(Sprite(folder + "portrait_line_art", Tile(Square(LineArt(tileTop), 256)), 0.5f));
    items.push_back(
        Sprite(folder + "portrait_silhouette", Tile(Square(Silhouette(tileTop, Color::Hex(0x4a4f6e)), 256)), 0.5f));

    studio.Stand(true, Tallycube2::AnimationTrigger::TriggerCelebration, 0.45f);
    items.push_back(Sprite(folder + "springpad", studio.Shoot()));
    studio.Stand(false, Tallycube2::AnimationTrigger::TriggerWave, 0.3f);
    items.push_back(Sprite(folder + "stairteam", studio.Shoot()));

    if (Met(n)) {
        // the pose: the hero shape, waving
        studio.Stand(true, Tallycube2::AnimationTrigger::TriggerWave, 0.3f);
        studio.EnlargeDigit(kStickerDigitScale);
        const Picture sticker0 = studio.Shoot();
        items.push_back(Sprite(folder + "reward_0", sticker0, 0, studio.PixelsPerCube()));
        items.push_back(Sprite(folder + "reward_0_locked", Greyed(sticker0), 0, studio.PixelsPerCube()));

        // the prop: a present in the character's colour on the ground beside it, or in front of its first ten's foot
        // where beside it would make a wide friend's sticker wider than the tall friends' are, and so smaller beside
        // theirs; never in front of the ones, which stand on the right
        const Vec3 size = studio.Stand(false, Tallycube2::AnimationTrigger::TriggerCelebration, 0.3f).size();
        studio.EnlargeDigit(kStickerDigitScale);
        GameObject& present = studio.Prop();
        const float side = std::clamp(size.y * 0.35f, 1.2f, 3.0f);
        const bool beside = size.x + side * 1.5f + 0.4f <= std::max(size.y + 1, 10.0f);
        present.transform().SetPosition(beside ? Vec3{size.x * 0.5f + side * 0.75f + 0.4f, 0, 0}
                                               : Vec3{-size.x * 0.5f + side * 0.1f, 0, -side * 0.5f - 1.2f});
        Part(present, Box(), colour, {0, side * 0.5f, 0}, Vec3(side));
        Part(present, Box(), Color::Hex(0xffffff), {0, side * 0.5f, -0.02f},
             {side * 0.18f, side * 1.01f, side * 1.02f});
        Part(present, Box(), Color::Hex(0xffffff), {0, side * 0.5f, -0.02f},
             {side * 1.01f, side * 0.18f, side * 1.02f});
        Part(present, Ball(), Color::Hex(0xff5d73), {-side * 0.18f, side * 1.06f, 0}, Vec3(side * 0.32f), 30);
        Part(present, Ball(), Color::Hex(0xff5d73), {side * 0.18f, side * 1.06f, 0}, Vec3(side * 0.32f), -30);
        const Picture sticker1 = studio.Shoot();
        items.push_back(Sprite(folder + "reward_1", sticker1, 0, studio.PixelsPerCube()));
        items.push_back(Sprite(folder + "reward_1_locked", Greyed(sticker1), 0, studio.PixelsPerCube()));

        // the backdrop: a round of sky with a green hill, behind the character, just round enough for all of it,
        // its digit too
        studio.Stand(false, std::nullopt, 0.3f);
        studio.EnlargeDigit(kStickerDigitScale);
        const Picture bare = studio.Shoot();
        const Vec2 shows = Vec2(float(bare.width), float(bare.height)) / studio.PixelsPerCube();
        const float round = std::max(shows.x, shows.y) * 1.04f + 0.8f, middle = shows.y * 0.5f - 0.2f;
        GameObject& scenery = studio.Prop();
        // lit from within as well, so that the sky stays bright down to the hill
        Part(scenery, Disc(), Color::Hex(0x9fd8ff), {0, middle, 3}, {round, round, 0.05f}, 0, 0.6f);
        Part(scenery, Disc(), Color::Hex(0x7bd36a), {0, middle - round * 0.32f, 2.5f},
             {round * 0.62f, round * 0.3f, 0.05f}, 0, 0.5f);
        Part(scenery, Disc(), Color::Hex(0xfff3b0), {round * 0.28f, middle + round * 0.3f, 2.8f},
             {round * 0.14f, round * 0.14f, 0.1f}, 0, 0.85f);
        const Picture sticker2 = studio.Shoot();
        items.push_back(Sprite(folder + "reward_2", sticker2, 0, studio.PixelsPerCube()));
        items.push_back(Sprite(folder + "reward_2_locked", Greyed(sticker2, &bare), 0, studio.PixelsPerCube()));
    }

    // the number itself, in white with the digit's own ink, and in the character's colour
    const auto font = Content::LoadNow<Font>("font/andika");
    for (const bool coloured : {false, true}) {
        World::ClearScene();
        GameObject& eye = GameObject::Create("Camera");
        auto& camera = eye.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(2);
        eye.transform().SetPosition({0, 0, -40});
        GameObject& numeral = GameObject::Create("Numeral");
        auto& text = numeral.Add<TextRenderer>();
        text.text = std::to_string(n);
        text.boxSize = {4, 3};
        text.style.font = font;
        text.style.fontSize = 2.4f;
        text.style.color = coloured ? colour : Color::Hex(0xffffff);
        text.style.outlineColor = Color::Hex(0x2b2350);
        text.style.outlineWidth = 0.18f;
        World::Step(1.0f / 30);
        items.push_back(Sprite(folder + (coloured ? "numeral_colour" : "numeral"), Shoot(camera), 0.5f));
    }
    return items;
}

/// The pictures' fields of a character's content asset, as YAML.
std::string PictureFields(int n) {
    const std::string folder = Folder(n);
    std::string yaml =
        "m_textureKeys: [glimmerstance, springpad, stairteam, lineArt, figure, portrait, "
        "portraitLocked]\nm_textureAssets:\n";
    for (const auto& [key, name] : std::vector<std::pair<std::string, std::string>>{{"glimmerstance", "glimmerstance"},
                                                                                    {"springpad", "springpad"},
                                                                                    {"stairteam", "stairteam"},
                                                                                    {"lineArt", "line_art"}}) {
        yaml += fmt::format("  - {{m_key: {}, m_itemAssetReference: {}{}, m_tallycube: '{}'}}\n", key, folder, name, n);
    }
    yaml += fmt::format("  - {{m_key: figure, m_itemAssetReference: {}figure, m_tallycube: '{}'}}\n", folder, n);
    // the pathway's icon cut square, which tiles and cards share
    yaml += fmt::format("  - {{m_key: portrait, m_itemAssetReference: {}portrait, m_tallycube: '{}'}}\n", folder, n);
    // and in grey, as the book shows a friend not met yet
    yaml += fmt::format("  - {{m_key: portraitLocked, m_itemAssetReference: {}portrait_locked, m_tallycube: '{}'}}\n",
                        folder, n);
    yaml += fmt::format("m_numeralAssets: [{0}numeral, {0}numeral_colour]\n", folder);
    yaml += fmt::format("m_outlineAsset: {0}line_art\nm_outlineMaskAsset: {0}silhouette\n", folder);
    if (Met(n)) {
        yaml += "m_rewardAssets:\n";
        for (int i = 0; i < 3; ++i) {
            // and in grey, as the book shows a sticker not won yet
            yaml += fmt::format(
                "  - {{m_key: reward_{}_{}, m_itemAssetReference: {}reward_{}, m_lockedAssetReference: "
                "{}reward_{}_locked, "
                "m_tallycube: '{}'}}\n",
                n, i, folder, i, folder, i, n);
        }
    }
    return yaml;
}

/// Raise it when the measure that the stickers carry changes: each is drawn at its own pixels a cube.
constexpr std::string_view kStickerMeasure = "stickers in cubes 2\n";

}  // namespace

namespace Portrait {
namespace {
constexpr float kAbove = 0.18f, kUnderFace = 0.35f;  // clear cube above the figure and below its face
}

float Centre(float topY, float faceY, float units) {
    const float half = units / 2;
    const float lowest = faceY - 0.5f - kUnderFace + half;
    return std::min(std::max(topY + kAbove - half, topY / 2), lowest);
}

std::optional<float> OnASeam(float top, float units, const std::vector<float>& seams) {
    if (top <= units) return std::nullopt;
    std::optional<float> lowest;
    for (const float seam : seams) {
        if (seam + units >= top && (!lowest || seam < *lowest)) lowest = seam;
    }
    if (lowest) return *lowest + units / 2;
    return std::nullopt;
}

bool Fits(float topY, float faceY, float units) { return DigitDrop(topY, faceY, units) <= 0; }

float DigitDrop(float topY, float faceY, float units) {
    return std::max(0.0f, topY + kAbove - (faceY - 0.5f - kUnderFace) - units);
}

}  // namespace Portrait

// Each character's poses, stickers, numerals, line art, silhouette and pathway icons are drawn from the figure itself,
// as the game builds it, and named in the character's content asset.
void BakeFigures(Bakery& bakery) {
    // a project without characters has nothing to draw
    if (bakery.Sources("build.assets.yaml", "characters/").empty()) return;
    const std::string inputs = std::string(kVersion) + std::string(kStickerMeasure) +
                               bakery.DigestOf({"content/characters", "src/characters", "src/engine/render"});
    std::vector<Job> jobs;
    for (int n = 1; n <= 100; ++n) {
        jobs.push_back({fmt::format("character {}", n), inputs + std::to_string(n), [n] { return DrawCharacter(n); }});
    }
    bakery.RunInEngine("figures", jobs);

    for (int n = 1; n <= 100; ++n) {
        const std::string address = fmt::format("characters/game/character_{:03}", n);
        const auto found =
            std::ranges::find_if(bakery.items(), [&](const Pack::Item& item) { return item.address == address; });
        if (found == bakery.items().end()) {
            bakery.Refuse("content/characters/game_assets.gen.py: there is no content asset " + address);
            continue;
        }
        Data record = Data::Decode(found->bytes);
        for (Data& field : Data::ParseYaml(PictureFields(n), address).items) record.items.push_back(std::move(field));
        found->bytes = record.Encode();
    }
}
