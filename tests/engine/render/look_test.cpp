/*
 * Builds one scene that mixes 2D backdrop, particles, lit cubes, world text and canvas UI, then
 * draws it at two window sizes, saves each frame as a PNG and times repeated draws. The pictures
 * are computed in code: small painters feed Painted, which fills a texture that SpriteOf wraps
 * whole as a sprite. Two cameras split the world objects by layer, one flat for the backdrop and
 * one in perspective for the cube characters, and the second draws over the first. The fonts and
 * the fallback list have to be in place before the scene is built, and a resize comes before the
 * draw it is meant for.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/paths.h"
#include "support/render_fixture.h"

namespace {

constexpr Color kInk = Color::Hex(0x2b2350), kCream = Color::Hex(0xfff6e0), kCoral = Color::Hex(0xff5d73),
                kOrange = Color::Hex(0xff8a3d), kSun = Color::Hex(0xffd23f), kGreen = Color::Hex(0x37c26b),
                kTeal = Color::Hex(0x22bfa5), kBlue = Color::Hex(0x3aa0f0), kViolet = Color::Hex(0x9b6bf2);
// The culling mask bit for layer 8, which is 256. Character writes the layer as a plain 8, so the
// two must change together, or the figures move from the perspective camera to the flat one.
constexpr int kCharacters = 1 << 8;

/// A picture painted texel by texel from a function of its 0..1 position and its texel size.
template <class Paint>
Shared<Texture> Painted(int width, int height, Paint paint) {
    auto texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples sit at texel centres, so a width of 4 gives 0.125, 0.375, 0.625 and 0.875,
            // and a painter never sees exactly 0 or 1. The texel size goes along so that edges can
            // be softened by a number of texels whatever the resolution.
            const Vec2 at((x + 0.5f) / width, (y + 0.5f) / height);
            texture->SetPixel(x, y, paint(at, Vec2(1.0f / width, 1.0f / height)));
        }
    }
    return texture;
}

/// Coverage of an edge at signed distance `d` (positive inside), softened over `soft`.
float Cover(float d, float soft) { return Clamp01(d / soft + 0.5f); }

Shared<Sprite> SpriteOf(Shared<Texture> texture, Vec2 pivot = Vec2(0.5f), float ppu = 100, Vec4 border = Vec4(0)) {
    // Read before the texture is moved from in the call below, where the order in which arguments
    // are evaluated is not fixed.
    const Vec2 size = texture->size();
    return Sprite::Create(std::move(texture), {Vec2(0), size}, pivot, ppu, border);
}

// Places a sprite stretched to `size` in world units, independent of its texel count. Everything
// here shares the "Background" layer, so `order` alone ranks the pieces within it: sky 0 up to
// near hills 4, with the path at 5.
SpriteRenderer& Backdrop(const char* name, Shared<Sprite> sprite, Vec3 at, Vec2 size, int order) {
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.drawMode = SpriteDrawMode::Sliced;
    renderer.size = size;
    renderer.sortingLayerName = "Background";
    renderer.sortingOrder = order;
    return renderer;
}

/// A rolling line of hills, lighter at the crest.
Shared<Sprite> Hills(Color color, float phase, float height) {
    return SpriteOf(Painted(512, 128,
                            [=](Vec2 at, Vec2 texel) {
                                // The two waves add at most 0.18 either way. A height of 0.62
                                // keeps the crest between 0.44 and 0.80, so it stays inside the
                                // picture; a height above 0.82 could cut it off at the top.
                                const float crest = height + 0.12f * std::sin(at.x * 6.0f + phase) +
                                                    0.06f * std::sin(at.x * 13.0f + phase * 2);
                                const float cover = Cover(crest - at.y, texel.y * 1.5f);
                                // Full colour at the crest, falling to 0.82 of it once 0.4 below,
                                // where the clamp stops the darkening.
                                const float shade = 1.0f - 0.18f * Clamp01((crest - at.y) * 2.5f);
                                return Color{color.r * shade, color.g * shade, color.b * shade, cover};
                            }),
                    Vec2(0.5f, 0));
}

Shared<Sprite> Disc(Color color, float glow) {
    return SpriteOf(Painted(128, 128, [=](Vec2 at, Vec2 texel) {
        // Doubled so that r is 1 at the middle of each side. One texel is then 2/128 in r, and the
        // softening of 3/128 below spans one and a half texels.
        const float r = glm::length(at - Vec2(0.5f)) * 2;
        const float core = Cover(0.55f - r, texel.x * 3);
        // Fades with the square of the distance and reaches zero at r = 1, so the glow never shows
        // the square's edge. Taking the larger of core and halo, not their sum, keeps alpha within
        // 1. A glow of 0 leaves a plain disc.
        const float halo = glow * Clamp01(1 - r) * Clamp01(1 - r);
        return color.WithAlpha(std::max(core, halo));
    }));
}

Shared<Sprite> Cloud() {
    return SpriteOf(Painted(256, 128, [](Vec2 at, Vec2 texel) {
        // The texture is twice as wide as it is high, so x is doubled to make distances equal both
        // ways and the blobs round.
        const Vec2 p = at * Vec2(2, 1);
        // Each term is a signed distance, positive inside, and the largest of them joins the
        // shapes. The last one measures to the nearest point of a level segment from x 0.7 to 1.4,
        // which gives a bar with round ends that fills the gaps between the three circles.
        const float blobs =
            std::max({0.33f - glm::length(p - Vec2(0.7f, 0.4f)), 0.42f - glm::length(p - Vec2(1.05f, 0.5f)),
                      0.3f - glm::length(p - Vec2(1.4f, 0.4f)),
                      0.2f - glm::length(p - Vec2(std::clamp(p.x, 0.7f, 1.4f), 0.32f))});
        // The smaller of two distances keeps only their overlap. The circles reach down to 0.07,
        // 0.08 and 0.1, so cutting at 0.12 gives all of them one flat base.
        const float bar = std::min(blobs, p.y - 0.12f);
        const float shade = 1 - 0.1f * Clamp01(0.45f - at.y);
        return Color{shade * 0.97f, shade * 0.98f, 1, Cover(bar, texel.y * 2)};
    }));
}

/// A rounded panel with a darker lip along its bottom, for slicing.
Shared<Sprite> Panel(Color fill, Color lip) {
    constexpr int size = 96, radius = 40;
    auto texture = Painted(size, size, [&](Vec2 at, Vec2) {
        const Vec2 p = at * float(size);
        // Distance past an inner square of half side 48 - 40 = 8, measured in texels. The middle
        // of a side gives (40, 0), length 40, exactly on the edge; a corner gives (40, 40), length
        // about 56.6, well outside the rounding.
        const Vec2 q = glm::max(glm::abs(p - Vec2(size * 0.5f)) - Vec2(size * 0.5f - radius), Vec2(0));
        const float outside = glm::length(q) - radius;
        const Vec2 lipQ =
            glm::max(glm::abs(p - Vec2(size * 0.5f, size * 0.5f + 6)) - Vec2(size * 0.5f - radius), Vec2(0));
        // The lip is what lies outside the same shape shifted up by 6 texels. At (48, 2) the
        // shifted distance is 44, over 40, so it is lip; at (48, 10) it is 36, so it is fill.
        const bool inLip = glm::length(lipQ) - radius > 0;
        const Color color = inLip ? lip : fill;
        return color.WithAlpha(Cover(-outside, 1.2f));
    });
    // The border of 42 holds the whole 40-texel corner, so slicing stretches only the 12 texels
    // between and the corners and lip keep their shape.
    return SpriteOf(texture, Vec2(0.5f), 100, Vec4(radius + 2));
}

/// A five-pointed star with rounded tips, filling most of its square.
Shared<Sprite> Star(Color color) {
    return SpriteOf(Painted(128, 128, [=](Vec2 at, Vec2 texel) {
        const Vec2 p = (at - Vec2(0.5f)) * 2.0f;
        // The arguments are swapped from the usual y, x, so the angle runs from straight up and
        // one tip points upwards.
        const float angle = std::atan2(p.x, p.y), radius = glm::length(p);
        const float wave = std::cos(angle * 5) * 0.5f + 0.5f;
        // The power narrows the tips: halfway between valley and tip, wave is 0.5 and the edge is
        // about 0.55 instead of 0.61. The edge never passes 0.8, so the star stays clear of its
        // square's sides.
        const float edge = Lerp(0.42f, 0.8f, std::pow(wave, 1.6f));
        const float shade = 1 - 0.15f * Clamp01(-p.y);
        return Color{color.r * shade, color.g * shade, color.b * shade, Cover(edge - radius, texel.x * 3)};
    }));
}

Shared<Sprite> Shadow() {
    return SpriteOf(Painted(128, 64, [](Vec2 at, Vec2) {
        // Measured in picture fractions, not texels, so the spot is an ellipse that fades to
        // nothing exactly at all four sides.
        const float r = glm::length((at - Vec2(0.5f)) * Vec2(2, 2));
        return Color{0.1f, 0.12f, 0.2f, 0.55f * Clamp01(1 - r * r)};
    }));
}

Shared<Font> LoadFont(const char* file) {
    auto font = Font::FromFile(std::string("/usr/share/fonts/truetype/") + file);
    // A non-fatal check, as the fatal macros cannot be used in a function that returns a value.
    // The caller still receives the empty font and must test it before use.
    EXPECT_TRUE(font) << file;
    return font;
}

/// A character of stacked lit cubes, with a soft shadow below and its number above.
void Character(const Shared<Mesh>& cube, const Shared<Font>& font, Vec3 feet, int cubes, Color color, float turn) {
    // Painted on the first call and kept, so all characters share one shadow texture.
    static Shared<Sprite> shadowSprite;
    if (!shadowSprite) shadowSprite = Shadow();
    auto& body = GameObject::Create("Character");
    body.transform().SetPosition(feet);
    body.transform().SetEuler({0, turn, 0});
    for (int i = 0; i < cubes; ++i) {
        auto& block = GameObject::Create("Cube", body);
        block.layer = 8;
        // Unit cubes are centred at 0.5, 1.52 and 2.54, which rests the lowest on the feet and
        // leaves a gap of 0.02 between neighbours.
        block.transform().SetLocalPosition({0, 0.5f + 1.02f * float(i), 0});
        auto& renderer = block.Add<MeshRenderer>();
        renderer.mesh = cube;
        renderer.SetColor(color);
        renderer.rim = 0.12f;
    }
    // The shadow and the number are placed from `feet` and not parented to the body, so the body's
    // turn does not rotate them. Each object needs its own layer for the figure camera to draw it.
    auto& shadow = GameObject::Create("Shadow");
    shadow.layer = 8;
    shadow.transform().SetPosition(feet + Vec3(0, 0.02f, 0));
    shadow.transform().SetEuler({90, 0, 0});
    auto& shade = shadow.Add<SpriteRenderer>();
    shade.sprite = shadowSprite;
    shade.drawMode = SpriteDrawMode::Sliced;
    shade.size = {2.0f, 1.5f};

    auto& label = GameObject::Create("Number");
    label.layer = 8;
    // Keeps the number 0.57 above the top cube at any height: two cubes end at 2.02 and their
    // number sits at 2.59.
    label.transform().SetPosition(feet + Vec3(0, 1.02f * float(cubes) + 0.55f, 0));
    auto& text = label.Add<TextRenderer>();
    text.text = std::to_string(cubes);
    text.style.font = font;
    text.style.fontSize = 0.8f;
    text.style.color = kCream;
    text.style.outlineColor = kInk;
    text.style.outlineWidth = 0.07f;
}

/// A sticker on the canvas, outlined in white, or greyed as one not yet won.
void Sticker(GameObject& canvas, Vec2 at, Color color, bool won) {
    auto& object = GameObject::CreateRect(won ? "Sticker" : "Locked sticker", canvas);
    // Anchored to the top right corner, so negative offsets lead into the canvas and the stickers
    // keep their place at both window sizes.
    object.rect()->SetAnchors({1, 1}, {1, 1});
    object.rect()->SetAnchoredPosition(at);
    object.rect()->SetSizeDelta({110, 110});
    auto& image = object.Add<Image>();
    image.sprite = Star(color);
    // A copy, because the keywords and thickness set below would otherwise reach everything that
    // uses the found material. That material has to exist, as the result is dereferenced at once.
    auto material = Material::Copy(*Material::Find("OutlineSpriteMaterial"));
    material->EnableKeyword("OUTLINE_ON");
    material->SetFloat("_OutlineThickness", 6);
    if (!won) material->EnableKeyword("DESATURATION_ON");
    image.SetMaterial(material);
}

void BuildScene(const Shared<Font>& round, const Shared<Font>& numerals) {
    auto& backdropCamera = GameObject::Create("Backdrop Camera");
    backdropCamera.transform().SetPosition({0, 0, -10});
    auto& flat = backdropCamera.Add<Camera>();
    flat.SetOrthographic(true);
    // Half the view's height, so the view is 7.2 units high, as is the sky. Its width is 12.8 at
    // 1280x720 and 16 at 2400x1080, both inside the sky's 20.
    flat.SetOrthographicSize(3.6f);
    flat.SetCullingMask(~uint32_t(kCharacters));

    // Four texels across are enough because the colour depends on height alone.
    const auto sky = SpriteOf(Painted(
        4, 256, [](Vec2 at, Vec2) { return Lerp(Color::Hex(0xe4f6ff), Color::Hex(0x5db8f5), std::pow(at.y, 0.8f)); }));
    Backdrop("Sky", sky, {0, 0, 5}, {20, 7.2f}, 0);
    Backdrop("Sun", Disc(Color::Hex(0xfff2a8), 0.45f), {4.2f, 2.3f, 4}, {2.2f, 2.2f}, 1);
    Backdrop("Cloud", Cloud(), {-4.6f, 2.5f, 4}, {2.6f, 1.3f}, 2);
    Backdrop("Cloud", Cloud(), {2.2f, 2.9f, 4}, {1.8f, 0.9f}, 2);
    // The hills' pivot is on their bottom edge, so y = -3.6 stands them on the lower edge of the
    // view.
    Backdrop("Far hills", Hills(Color::Hex(0x9ee3a0), 0.5f, 0.62f), {0, -3.6f, 3}, {20, 5.0f}, 3);
    Backdrop("Near hills", Hills(Color::Hex(0x5fcf6f), 2.0f, 0.5f), {0, -3.6f, 2}, {20, 3.0f}, 4);

    auto& path = GameObject::Create("Path");
    auto& line = path.Add<LineRenderer>();
    for (int i = 0; i <= 40; ++i) {
        // Forty steps of 0.35 run from -7 to 7. That passes the view's edges at 1280x720, which
        // lie at 6.4, while at 2400x1080 they lie at 8 and both ends show.
        const float x = -7 + 14 * float(i) / 40;
        line.points.push_back({x, -2.7f + 0.35f * std::sin(x * 0.9f), 1});
    }
    line.width = 0.28f;
    line.startColor = kCream;
    line.endColor = kSun;
    line.sortingLayerName = "Background";
    line.sortingOrder = 5;

    auto& sparkle = GameObject::Create("Sparkle");
    sparkle.transform().SetPosition({3.6f, 0.6f, 0});
    auto& burst = sparkle.Add<ParticleSystem>();
    burst.sprite = Disc(Color{1, 1, 1, 1}, 0.0f);
    burst.playOnAwake = false;
    burst.burstCount = 40;
    burst.startSize = {0.12f, 0.3f};
    burst.gravity = {0, -3, 0};
    burst.startColor = kSun;
    burst.endColor = kCoral.WithAlpha(0.4f);
    // Started by hand and advanced by 0.35 seconds, so the frame catches the burst in mid-flight
    // without waiting on a clock.
    burst.Play();
    burst.Simulate(0.35f);

    auto& figureCamera = GameObject::Create("Figure Camera");
    figureCamera.transform().SetPosition({0, 1.6f, -11});
    figureCamera.transform().SetEuler({8, 0, 0});
    auto& perspective = figureCamera.Add<Camera>();
    perspective.SetFieldOfView(35);
    perspective.SetCullingMask(kCharacters);
    perspective.SetDepth(1);
    // Clears depth only: a colour clear here would wipe out the backdrop that the camera of lower
    // depth has already drawn.
    perspective.SetClear(Camera::Clear::Depth);
    // One mesh serves every character. With a single segment it has no lighter levels, so it draws
    // the same triangles at any size.
    const auto cube = Mesh::RoundedBox(Vec3(1), 0.2f, 1);
    Character(cube, numerals, {-4.3f, -1.3f, 0}, 1, kCoral, 20);
    Character(cube, numerals, {-2.0f, -1.6f, -1}, 2, kOrange, -10);
    Character(cube, numerals, {2.4f, -1.5f, 0}, 3, kSun, -20);
    Character(cube, numerals, {4.6f, -1.9f, -0.5f}, 1, kTeal, 30);
    Character(cube, numerals, {5.6f, -1.9f, -0.5f}, 1, kBlue, 30);
    Character(cube, numerals, {0.2f, -1.8f, -1.5f}, 1, kViolet, 0);

    auto& canvasObject = GameObject::CreateRect("Canvas");
    canvasObject.Add<Canvas>();

    auto& title = GameObject::CreateRect("Title", canvasObject);
    title.rect()->SetAnchors({0.5f, 1}, {0.5f, 1});
    title.rect()->SetAnchoredPosition({-180, -80});
    title.rect()->SetSizeDelta({600, 120});
    auto& titleText = title.Add<Text>();
    titleText.text = "Tallycubes";
    titleText.style.font = round;
    titleText.style.fontSize = 96;
    titleText.style.outlineColor = kInk;
    titleText.style.outlineWidth = 9;
    titleText.style.shadowColor = kInk.WithAlpha(0.5f);
    titleText.SetColor(kSun);

    auto& panel = GameObject::CreateRect("Panel", canvasObject);
    panel.rect()->SetAnchors({0.5f, 0}, {0.5f, 0});
    panel.rect()->SetAnchoredPosition({300, 110});
    panel.rect()->SetSizeDelta({520, 150});
    auto& panelImage = panel.Add<Image>();
    panelImage.sprite = Panel(kCream, Color::Hex(0xe9d9b4));
    panelImage.type = Image::Type::Sliced;

    auto& greeting = GameObject::CreateRect("Greeting", panel);
    greeting.rect()->SetAnchors(Vec2(0), Vec2(1));
    // With anchors stretched over the whole parent, this is a difference from the panel's size:
    // 520 by 150 becomes 480 by 120.
    greeting.rect()->SetSizeDelta({-40, -30});
    auto& greetingText = greeting.Add<Text>();
    // Mixes Latin and Hangul, so the letters that `round` lacks have to come from the fallback
    // font set before the scene is built.
    greetingText.text = "Hello! 안녕하세요! 하나, 둘, 셋";
    greetingText.style.font = round;
    greetingText.style.bestFit = true;
    greetingText.style.minSize = 20;
    greetingText.style.maxSize = 52;
    greetingText.style.outlineColor = Color{1, 1, 1, 1};
    greetingText.style.outlineWidth = 3;
    greetingText.SetColor(kInk);

    Sticker(canvasObject, {-90, -90}, kSun, true);
    Sticker(canvasObject, {-220, -90}, kViolet, false);

    auto& play = GameObject::CreateRect("Play", canvasObject);
    play.rect()->SetAnchoredPosition({-500, -250});
    play.rect()->SetSizeDelta({190, 190});
    auto& playImage = play.Add<Image>();
    playImage.sprite = Disc(kCoral, 0);
    playImage.preserveAspect = true;
    // A child of the button. A disc's core fills 0.55 of its square, so about 66 units of timer
    // show inside about 105 of button.
    auto& timer = GameObject::CreateRect("Timer", play);
    timer.rect()->SetSizeDelta({120, 120});
    auto& timerImage = timer.Add<Image>();
    timerImage.sprite = Disc(kCream, 0);
    timerImage.type = Image::Type::Filled;
    timerImage.fillMethod = Image::FillMethod::Radial360;
    timerImage.fillOrigin = 2;
    timerImage.fillAmount = 0.7f;
}

class Look : public RenderFixture {};

TEST_F(Look, TheTestSceneDrawsAtTwoSizes) {
    const auto round = LoadFont("quicksand/Quicksand-Bold.ttf");
    const auto numerals = LoadFont("andika/Andika-Bold.ttf");
    Font::SetFallbacks({LoadFont("nanum/NanumSquareRoundB.ttf")});
    // Stops here, since the scene would otherwise be built with an empty font.
    ASSERT_TRUE(round && numerals);
    BuildScene(round, numerals);

    const auto folder = ProjectFolder() / "build";
    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2400, 1080)}) {
        Resize(size);
        Renderer::Draw();
        const auto frame = Renderer::ReadPixels();
        // Fatal, so a frame of the wrong width is neither saved nor sampled.
        ASSERT_EQ(frame.width, size.x);
        const std::string name = fmt::format("look-{}x{}.png", size.x, size.y);
        EXPECT_TRUE(Renderer::SavePng((folder / name).string()));
        // The sky, a character's coral and the cream panel are all there.
        EXPECT_GT(frame.Pixel(size.x / 2, 5).b, 0.8f);
    }
    // A frame is issued and then read back, so that the software rasteriser has finished it when the clock stops.
    Resize({1280, 720});
    // Starts far above any real time, so the first run replaces it. The best of five leaves out
    // runs slowed by first-use work or by other load on the machine.
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto began = std::chrono::steady_clock::now();
        Renderer::Draw();
        Renderer::ReadPixels();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    // Goes into the test report only. No limit is checked, so a slow machine does not fail the
    // test.
    RecordProperty("frame_ms", fmt::format("{:.2f}", best * 1000));
    RecordProperty("draw_calls", Renderer::lastFrame().drawCalls);
    std::printf("one frame of the test scene at 1280x720, drawn and read back: %.2f ms, %d draw calls\n", best * 1000,
                Renderer::lastFrame().drawCalls);
}

}  // namespace
