#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "support/render_fixture.h"

namespace {

using Damage::Box;
using Damage::Piece;

/// Whether every pixel of `part` is in one of the boxes.
bool Covers(const std::vector<Box>& boxes, const Box& part) {
    for (int y = part.min.y; y < part.max.y; ++y) {
        for (int x = part.min.x; x < part.max.x; ++x) {
            const Box pixel{{x, y}, {x + 1, y + 1}};
            if (std::ranges::none_of(boxes, [&](const Box& box) { return box.Union(pixel) == box; })) return false;
        }
    }
    return true;
}

TEST(DamageBoxes, OnlyWhatChangedIsDrawnAgain) {
    const Vec2i window{400, 300};
    const Piece sky{1, {{0, 0}, {400, 300}}}, cloud{2, {{10, 200}, {60, 240}}}, cloudMoved{3, {{14, 200}, {64, 240}}},
        eye{4, {{300, 20}, {320, 40}}}, eyeShut{5, {{300, 20}, {320, 40}}};
    struct Case {
        const char* what;
        std::vector<Piece> before, now;
        /// What must be drawn again, and a spot that must not.
        std::vector<Box> covered;
        Box spared;
    };
    const Case cases[] = {
        {"nothing moved", {sky, cloud, eye}, {sky, cloud, eye}, {}, {{0, 0}, {400, 300}}},
        {"a cloud drifted: where it was and where it is",
         {sky, cloud, eye},
         {sky, cloudMoved, eye},
         {cloud.box, cloudMoved.box},
         eye.box},
        {"a cloud and a blink far apart",
         {sky, cloud, eye},
         {sky, cloudMoved, eyeShut},
         {cloud.box, cloudMoved.box, eye.box},
         {{150, 100}, {250, 150}}},
        {"one that went", {sky, cloud, eye}, {sky, eye}, {cloud.box}, eye.box},
        {"two that swapped their order", {sky, cloud, eye}, {sky, eye, cloud}, {cloud.box}, {{150, 100}, {250, 150}}},
        {"the sky changed: all of it", {sky, cloud}, {Piece{9, sky.box}, cloud}, {sky.box}, {}},
        {"off the window counts for nothing", {sky}, {sky, Piece{7, {{500, 0}, {600, 10}}}}, {}, sky.box},
    };
    for (const Case& c : cases) {
        const auto boxes = Damage::Changed(c.before, c.now, window);
        EXPECT_EQ(boxes.empty(), c.covered.empty()) << c.what;
        for (const Box& part : c.covered) EXPECT_TRUE(Covers(boxes, part)) << c.what;
        for (const Box& box : boxes) EXPECT_FALSE(!c.spared.empty() && box.Touches(c.spared)) << c.what;
    }
}

TEST(DamageBoxes, ManyScatteredChangesBecomeAFewBoxesThatDoNotOverlap) {
    // A diagonal of specks, and specks of many sizes strewn about, whose merged boxes would reach over one another.
    std::vector<std::vector<Box>> layouts(1);
    for (int i = 0; i < 40; ++i) layouts[0].push_back({{i * 20, i * 5}, {i * 20 + 4, i * 5 + 4}});
    uint32_t random = 7;
    const auto next = [&](uint32_t below) {
        random = random * 1664525u + 1013904223u;
        return int((random >> 8) % below);
    };
    for (int layout = 0; layout < 20; ++layout) {
        auto& boxes = layouts.emplace_back();
        for (int i = 14 + next(30); i > 0; --i) {
            const Vec2i at{next(1200), next(660)};
            boxes.push_back({at, at + Vec2i(4 + next(80), 4 + next(60))});
        }
    }
    for (const auto& layout : layouts) {
        std::vector<Piece> before, now;
        for (const Box& box : layout) {
            before.push_back({uint64_t(before.size()), box});
            now.push_back({uint64_t(100 + now.size()), box});
        }
        const auto boxes = Damage::Changed(before, now, {1280, 720});
        EXPECT_LE(boxes.size(), 12u);
        for (const Piece& piece : now) EXPECT_TRUE(Covers(boxes, piece.box)) << "every change is drawn again";
        // Each draw goes into each box once: a pixel in two would be blended twice.
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Touches(boxes[j])) << i << ", " << j;
        }
    }
}

TEST(DamageBoxes, TheWindowIsSentWhatChangedSinceTheFrameItsBufferHolds) {
    const Vec2i size{1280, 720};
    const Box whole{{0, 0}, size}, eye{{100, 100}, {140, 120}}, cloud{{600, 500}, {700, 560}},
        sun{{1000, 600}, {1100, 700}};
    // The latest first: the frame before this one moved the cloud, the one before that the sun.
    const std::vector<std::vector<Box>> before{{cloud}, {sun}};
    struct Case {
        const char* what;
        int age;
        std::vector<Box> changed, sent;
    };
    const Case cases[] = {
        {"it holds the last frame", 1, {eye}, {eye}},
        {"it holds the one before", 2, {eye}, {eye, cloud}},
        {"it holds the one before that", 3, {eye}, {eye, cloud, sun}},
        {"nobody knows what it holds", 0, {eye}, {whole}},
        {"it is older than what is remembered", 4, {eye}, {whole}},
        {"most of the window changed", 1, {{{0, 0}, {1280, 500}}}, {whole}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Renderer::ToShow(test.changed, before, test.age, size), test.sent) << test.what;
}

/// A frame drawn only where it changed must match the same frame drawn whole, whatever changed.
class PartialRedraw : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Resize({320, 180});
        auto& eye = GameObject::Create("Camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(0.9f);
        camera->SetBackgroundColor(Color{0.2f, 0.4f, 0.8f, 1});
        canvas = &GameObject::CreateRect("Canvas");
        canvas->Add<Canvas>();
    }
    Image& Box(GameObject& parent, Vec2 at, Vec2 size, Color color) {
        auto& object = GameObject::CreateRect("Box", parent);
        object.rect()->SetAnchoredPosition(at);
        object.rect()->SetSizeDelta(size);
        auto& image = object.Add<Image>();
        image.SetColor(color);
        return image;
    }
    /// A rounded figure in front, seen by a camera of its own that clears depth, as in the menus; the main camera sees
    /// the rest.
    GameObject& FigureInFront() {
        camera->SetCullingMask(1u);
        auto& front = GameObject::Create("Front camera");
        front.transform().SetPosition({0, 0, -10});
        auto& figures = front.Add<Camera>();
        figures.SetOrthographic(true);
        figures.SetOrthographicSize(0.9f);
        figures.SetDepth(1);
        figures.SetClear(Camera::Clear::Depth);
        figures.SetCullingMask(2u);
        auto& figure = GameObject::Create("Figure");
        figure.layer = 1;
        auto& mesh = figure.Add<MeshRenderer>();
        mesh.mesh = Mesh::RoundedBox(Vec3(0.3f), 0.05f);
        mesh.SetColor(Color{1, 0.3f, 0.3f, 1});
        return figure;
    }
    /// A still hill at `hillAt` at the back.
    SpriteRenderer& Hill(Vec3 hillAt) {
        auto& hill = GameObject::Create("Hill").Add<SpriteRenderer>();
        hill.sprite = Sprite::Create(Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 200)), {Vec2(0), Vec2(4)});
        hill.transform().SetPosition(hillAt);
        hill.transform().SetLocalScale(Vec3(40, 10, 1));
        return hill;
    }
    /// The number of pixels that differ between drawing only the changes and drawing it all, every layer.
    int Mismatches() {
        const auto partial = Draw();
        partialRedrawn = Renderer::lastFrame().redrawn;
        Gpu::KeepStillLayers(false);
        Renderer::Invalidate();
        const auto whole = Draw();
        Gpu::KeepStillLayers(true);
        int wrong = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i) wrong += std::abs(int(whole.rgba[i]) - int(partial.rgba[i])) > 2;
        return wrong;
    }
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    /// The share of the window that the partial frame of the last `Mismatches` drew again.
    double partialRedrawn = 0;
};

TEST_F(PartialRedraw, MatchesAWholeRedrawWhateverChanged) {
    Image& back = Box(*canvas, {0, 0}, {900, 500}, Color{0.9f, 0.8f, 0.6f, 1});
    Image& cloud = Box(back.gameObject(), {-300, 150}, {120, 60}, Color{1, 1, 1, 0.8f});
    Image& eye = Box(*canvas, {200, -100}, {40, 40}, Color{0.1f, 0.1f, 0.1f, 1});
    auto& window = GameObject::CreateRect("Window", *canvas);
    window.rect()->SetSizeDelta({200, 120});
    window.Add<RectMask2D>();
    Image& inside = Box(window, {0, 0}, {300, 60}, Color{0, 1, 0, 1});
    // Figures stand in front, seen by a camera of their own, as in the menus.
    auto& figure = FigureInFront();
    auto& sprite = GameObject::Create("Sprite").Add<SpriteRenderer>();
    sprite.sprite = Sprite::Create(Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 255)), {Vec2(0), Vec2(4)});
    sprite.SetColor(Color{1, 1, 0, 1});
    sprite.transform().SetPosition({0.8f, 0.4f, 0});
    // The back layers of a camera that stay the same a while are copied from a picture of their own.
    auto& hill = GameObject::Create("Hill").Add<SpriteRenderer>();
    hill.sprite = Sprite::Create(Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 200)), {Vec2(0), Vec2(4)});
    hill.transform().SetPosition({-0.5f, -0.5f, 1});
    hill.transform().SetLocalScale(Vec3(30, 10, 1));
    hill.sortingOrder = -2;
    auto& tree = GameObject::Create("Tree").Add<SpriteRenderer>();
    tree.sprite = Sprite::Create(Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 120)), {Vec2(0), Vec2(4)});
    tree.transform().SetPosition({0.3f, -0.2f, 1});
    tree.transform().SetLocalScale(Vec3(8, 12, 1));
    tree.sortingOrder = -1;
    for (int frame = 0; frame < 40; ++frame) {
        sprite.transform().SetPosition({0.8f, 0.4f - 0.01f * float(frame), 0});
        Draw();
    }
    EXPECT_EQ(Renderer::lastFrame().stillLayers, 2u) << "the hill and the tree";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a cloud drifts",
         [&] {
             cloud.rect()->SetAnchoredPosition({-280, 150});
         }},
        {"an eye shuts", [&] { eye.transform().SetLocalScale(Vec3(1, 0.2f, 1)); }},
        {"a colour changes",
         [&] {
             back.SetColor(Color{0.7f, 0.9f, 0.6f, 1});
         }},
        {"one goes away", [&] { eye.gameObject().SetActive(false); }},
        {"one comes back", [&] { eye.gameObject().SetActive(true); }},
        {"siblings swap", [&] { eye.gameObject().SetSiblingIndex(0); }},
        {"a masked picture slides",
         [&] {
             inside.rect()->SetAnchoredPosition({60, 20});
         }},
        {"the mask moves",
         [&] {
             window.rect()->SetAnchoredPosition({-40, 30});
         }},
        {"a figure turns",
         [&] {
             figure.transform().SetEuler({20, 35, 0});
         }},
        {"a sprite moves",
         [&] {
             sprite.transform().SetPosition({-0.9f, -0.5f, 0});
         }},
        {"the camera moves",
         [&] {
             camera->transform().SetPosition({0.2f, 0, -10});
         }},
        {"a still layer changes",
         [&] {
             tree.SetColor(Color{0.5f, 1, 0.5f, 1});
         }},
        {"the sky changes",
         [&] {
             camera->SetBackgroundColor(Color{0.9f, 0.3f, 0.3f, 1});
         }},
        {"a picture's pixels change",
         [&] {
             auto& texture = *sprite.sprite->texture();
             texture.SetPixel(1, 1, Color{0, 0, 0, 1});
             texture.Apply();
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(Mismatches(), 0) << what;
    }
}

TEST_F(PartialRedraw, MatchesAWholeRedrawWithStillPicturesInFrontOfMovingOnes) {
    // A menu's make-up: still hills at the back, a figure that turns, and in front of it on the canvas a title that
    // breathes over a still glow, still buttons, and a masked picture.
    auto& hill = Hill({0, -0.5f, 1});
    auto& figure = FigureInFront();
    Image& glow = Box(*canvas, {0, 250}, {700, 160}, Color{1, 1, 0.6f, 0.5f});
    Image& title = Box(*canvas, {0, 250}, {500, 110}, Color{0.9f, 0.5f, 0.1f, 1});
    Image& badge = Box(*canvas, {-500, -250}, {150, 150}, Color{0.3f, 0.3f, 1, 1});
    Image& plate = Box(*canvas, {0, -160}, {240, 80}, Color{0.2f, 0.8f, 0.2f, 0.7f});
    Image& window = Box(*canvas, {450, -250}, {200, 150}, Color{1, 1, 1, 1});
    window.gameObject().Add<Mask>();
    Image& inside = Box(window.gameObject(), {0, 0}, {300, 40}, Color{0.8f, 0, 0.8f, 1});
    for (int frame = 0; frame < 40; ++frame) {
        title.transform().SetLocalScale(Vec3(1 + 0.002f * float(frame), 1 + 0.002f * float(frame), 1));
        figure.transform().SetEuler({0, float(frame), 0});
        Draw();
    }
    EXPECT_EQ(Renderer::lastFrame().stillLayers, 5u) << "the hill, the glow, the badge, the plate and the mask's frame";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the title breathes", [&] { title.transform().SetLocalScale(Vec3(1.1f, 1.1f, 1)); }},
        {"the figure turns", [&] { figure.transform().SetEuler({10, 60, 0}); }},
        {"the glow behind the title fades", [&] { glow.SetColor(Color{1, 1, 0.6f, 0.2f}); }},
        {"the figure steps onto the plate", [&] { figure.transform().SetPosition({0, -0.45f, 0}); }},
        {"the plate goes", [&] { plate.gameObject().SetActive(false); }},
        {"a button moves", [&] { badge.rect()->SetAnchoredPosition({-480, -240}); }},
        {"a masked picture slides", [&] { inside.rect()->SetAnchoredPosition({40, 20}); }},
        {"the hills darken", [&] { hill.SetColor(Color{0.5f, 0.5f, 0.5f, 1}); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(Mismatches(), 0) << what;
        // A few still frames, so that what changed is kept again before the next change.
        for (int frame = 0; frame < 35; ++frame) Draw();
        EXPECT_EQ(Mismatches(), 0) << what << ", settled";
    }
}

TEST_F(PartialRedraw, AVeilFadingOverANewSceneIsDrawnOverAKeptPictureOfWhatIsBehindIt) {
    // A scene just come in, under a veil that fades away over the whole window, with a button that pops in on top and
    // a light that blinks.
    auto& hill = GameObject::Create("Hill").Add<SpriteRenderer>();
    hill.sprite = Sprite::Create(Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 200)), {Vec2(0), Vec2(4)});
    hill.transform().SetPosition({0, -0.5f, 1});
    hill.transform().SetLocalScale(Vec3(40, 10, 1));
    Box(*canvas, {0, 0}, {900, 500}, Color{0.9f, 0.8f, 0.6f, 1});
    Box(*canvas, {-200, 100}, {200, 120}, Color{0.3f, 0.6f, 0.3f, 1});
    Image& light = Box(*canvas, {300, 150}, {40, 40}, Color{1, 1, 0, 1});
    Image& veil = Box(*canvas, {0, 0}, {2000, 2000}, Color{1, 1, 1, 1});
    Image& button = Box(*canvas, {300, -150}, {80, 80}, Color{0.9f, 0.2f, 0.2f, 1});
    Gpu::SceneComes();
    for (int frame = 0; frame < 6; ++frame) {
        veil.SetColor(Color{1, 1, 1, 1 - 0.15f * float(frame)});
        button.transform().SetLocalScale(Vec3(0.2f * float(frame + 1)));
        light.SetColor(frame % 2 ? Color{1, 1, 0, 1} : Color{1, 0.5f, 0, 1});
        Draw();
        // as the renderer does ahead of the first frame that keeps layers, which the others must not notice
        if (frame == 0) Gpu::ReadyStillLayers({320, 180});
        // from the second frame, its pictures having gone up in the first
        if (frame > 0) {
            EXPECT_EQ(Renderer::lastFrame().stillLayers, 3u) << "the hill and the two panels, not the light";
        }
    }
    EXPECT_EQ(Renderer::lastFrame().redrawn, 1);
    veil.gameObject().SetActive(false);
    Draw();
    // Once the veil has gone only the button moves, and what is behind it stays kept.
    button.rect()->SetAnchoredPosition({310, -150});
    Draw();
    EXPECT_LT(Renderer::lastFrame().redrawn, 0.2);
    EXPECT_EQ(Renderer::lastFrame().stillLayers, 3u);
    EXPECT_EQ(Mismatches(), 0);
    veil.gameObject().SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        veil.SetColor(Color{0, 0, 0, 0.1f * float(frame + 1)});
        Draw();
        EXPECT_EQ(Mismatches(), 0) << "the veil comes back, frame " << frame;
    }
}

TEST_F(PartialRedraw, APictureWithClearEdgesMarksOnlyWhereItShows) {
    // A glow: a picture whose texels are clear but for a block in the middle, stretched over the window.
    std::vector<uint8_t> texels(40 * 40 * 4, 0);
    for (int y = 16; y < 24; ++y) {
        for (int x = 16; x < 24; ++x) std::fill_n(&texels[size_t(y * 40 + x) * 4], 4, uint8_t(255));
    }
    Box(*canvas, {0, 0}, {900, 500}, Color{0.2f, 0.5f, 0.3f, 1});
    Image& glow = Box(*canvas, {0, 0}, {900, 500}, Color{1, 1, 0.6f, 1});
    glow.sprite = Sprite::Create(Texture::FromImage(EncodePng(40, 40, texels)), {Vec2(0), Vec2(40)});
    for (int frame = 0; frame < 3; ++frame) Draw();

    struct Case {
        const char* what;
        std::function<void(int)> change;
        /// The most of the window it may draw again.
        double most;
    };
    const Case cases[] = {
        {"it fades",
         [&](int frame) {
             glow.SetColor(Color{1, 1, 0.6f, 1 - 0.05f * float(frame)});
         },
         0.3},
        {"it turns",
         [&](int frame) {
             glow.transform().SetEuler({0, 0, 7.0f * float(frame)});
         },
         0.45},
        {"it slides, drawn smaller than its texels",
         [&](int frame) {
             glow.transform().SetEuler({0, 0, 0});
             glow.rect()->SetSizeDelta({60, 30});
             glow.rect()->SetAnchoredPosition({-200 + 9.0f * float(frame), 0});
         },
         0.2},
        {"its pixels change where it was clear",
         [&](int frame) {
             glow.sprite->texture()->SetPixel(frame, 2, Color{1, 0, 0, 1});
             glow.sprite->texture()->Apply();
         },
         1},
    };
    for (const Case& test : cases) {
        for (int frame = 1; frame <= 6; ++frame) {
            test.change(frame);
            EXPECT_EQ(Mismatches(), 0) << test.what << ", frame " << frame;
            // The first frame of each also draws again where the one before left it.
            if (frame > 1) {
                EXPECT_LE(partialRedrawn, test.most) << test.what << ", frame " << frame;
            }
        }
    }
}

TEST_F(PartialRedraw, DepthAndStencilAreClearedOnlyWhenSomethingWroteThem) {
    // A menu's make-up: hills at the back, a figure seen by a camera that clears depth, and a canvas in front, whose
    // masks clear the stencil first.
    Hill({0, 0, 0});
    auto& figure = FigureInFront();
    Image& title = Box(*canvas, {0, 250}, {500, 110}, Color{0.9f, 0.5f, 0.1f, 1});
    Image& window = Box(*canvas, {450, -250}, {200, 150}, Color{1, 1, 1, 1});
    window.gameObject().Add<Mask>();
    Box(window.gameObject(), {0, 0}, {300, 40}, Color{0.8f, 0, 0.8f, 1});
    // Once the hill is kept, and then as the title breathes and the figure turns.
    for (int frame = 0; frame < 50; ++frame) {
        title.transform().SetLocalScale(Vec3(1 + 0.004f * float(frame), 1 + 0.004f * float(frame), 1));
        figure.transform().SetEuler({0, 3.0f * float(frame), 0});
        Draw();
        if (frame >= 40) {
            EXPECT_GT(Renderer::lastFrame().redrawn, 0) << "frame " << frame;
            EXPECT_EQ(Renderer::lastFrame().clears, 1) << "frame " << frame;
        }
    }
    figure.transform().SetEuler({10, 60, 0});
    EXPECT_EQ(Mismatches(), 0);
}

TEST_F(PartialRedraw, AStillFrameDrawsNothingAndAMovingOneOnlyItsPart) {
    Box(*canvas, {0, 0}, {900, 500}, Color{0.9f, 0.8f, 0.6f, 1});
    Image& cloud = Box(*canvas, {-100, 50}, {40, 20}, Color{1, 1, 1, 1});
    // The first frame sends its pictures up; the one after draws again what waited for that.
    Draw();
    Draw();
    Draw();
    EXPECT_EQ(Renderer::lastFrame().redrawn, 0);
    EXPECT_EQ(Renderer::lastFrame().drawCalls, 0);
    cloud.rect()->SetAnchoredPosition({-96, 50});
    Draw();
    EXPECT_GT(Renderer::lastFrame().redrawn, 0);
    EXPECT_LT(Renderer::lastFrame().redrawn, 0.05);
}

TEST_F(PartialRedraw, WhatMovesLessThanHalfAPixelAFrameMovesInStepsAndAllElseEveryFrame) {
    // 100 pixels to a unit: the window is 180 high and the camera sees 1.8 units of it.
    Box(*canvas, {0, 0}, {900, 500}, Color{0.9f, 0.8f, 0.6f, 1});
    auto& sprite = GameObject::Create("Sprite").Add<SpriteRenderer>();
    sprite.sprite = Sprite::Create(Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 255)), {Vec2(0), Vec2(4)});
    sprite.SetColor(Color{1, 0, 0, 1});
    sprite.transform().SetLocalScale(Vec3(10, 10, 1));
    auto& figure = GameObject::Create("Figure");
    auto& mesh = figure.Add<MeshRenderer>();
    mesh.mesh = Mesh::RoundedBox(Vec3(0.3f), 0.05f);
    mesh.SetColor(Color{0.3f, 0.3f, 1, 1});
    figure.transform().SetPosition({0.8f, 0, 0});
    for (int frame = 0; frame < 3; ++frame) Draw();

    struct Case {
        const char* what;
        std::function<void(int)> move;
        int fewestRedraws, mostRedraws;
    };
    const Case cases[] = {
        {"a picture drifts a fifth of a pixel a frame",
         [&](int frame) {
             sprite.transform().SetPosition({-0.5f + 0.002f * float(frame), 0, 0});
         },
         5, 8},
        {"a picture slides two pixels a frame",
         [&](int frame) {
             sprite.transform().SetPosition({-0.5f + 0.02f * float(frame), 0.1f, 0});
         },
         20, 20},
        {"a picture breathes slowly",
         [&](int frame) { sprite.transform().SetLocalScale(Vec3(10 + 0.1f * float(frame), 10, 1)); }, 5, 8},
        {"a figure sways a fifth of a pixel a frame",
         [&](int frame) {
             figure.transform().SetPosition({0.8f, 0.002f * float(frame), 0});
         },
         5, 8},
        {"a figure turns fast",
         [&](int frame) {
             figure.transform().SetEuler({0, 5.0f * float(frame), 0});
         },
         20, 20},
        {"a picture fades",
         [&](int frame) {
             sprite.SetColor(Color{1, 0, 0, 1 - 0.02f * float(frame)});
         },
         20, 20},
    };
    for (const Case& test : cases) {
        int redraws = 0;
        for (int frame = 1; frame <= 20; ++frame) {
            test.move(frame);
            EXPECT_EQ(Mismatches(), 0) << test.what << ", frame " << frame;
            redraws += partialRedrawn > 0;
        }
        EXPECT_GE(redraws, test.fewestRedraws) << test.what;
        EXPECT_LE(redraws, test.mostRedraws) << test.what;
    }
}

}  // namespace
