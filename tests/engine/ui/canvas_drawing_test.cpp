#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "support/render_fixture.h"

namespace {

class CanvasDrawing : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Resize({1280, 720});
        canvas = &GameObject::CreateRect("Canvas");
        canvas->Add<Canvas>();
    }
    /// A plain rectangle of colour, in canvas units about the canvas's centre.
    static Image& Box(GameObject& parent, Vec2 at, Vec2 size, Color color) {
        auto& object = GameObject::CreateRect("Box", parent);
        object.rect()->SetAnchoredPosition(at);
        object.rect()->SetSizeDelta(size);
        auto& image = object.Add<Image>();
        image.SetColor(color);
        return image;
    }
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    }
    /// A picture file of stripes a texel wide, white and clear in turn, of odd size: drawn at an eighth of its size,
    /// each pixel is half white.
    static std::string StripesFile(Vec2i size) {
        std::vector<uint8_t> stripes(size_t(size.x) * size.y * 4, 0);
        for (size_t i = 0; i < stripes.size(); i += 8) std::fill_n(&stripes[i], 4, uint8_t(255));
        const auto file =
            std::filesystem::temp_directory_path() / ("tallycubes-stripes-" + std::to_string(getpid()) + ".png");
        EXPECT_TRUE(WritePng(file.string(), size.x, size.y, stripes));
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        std::filesystem::remove(file);
        return bytes;
    }
    GameObject* canvas = nullptr;
};

TEST_F(CanvasDrawing, ScalesTheReferenceSizeToTheWindow) {
    Box(*canvas, {0, 0}, {1280, 720}, Color{1, 0, 0, 1});
    Resize({2560, 1440});
    const auto frame = Draw();
    EXPECT_FLOAT_EQ(canvas->Get<Canvas>()->scaleFactor(), 2);
    EXPECT_TRUE(Near(frame.Pixel(2, 2), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(2557, 1437), Color{1, 0, 0, 1}));
}

TEST_F(CanvasDrawing, ChildrenDrawOverTheirParentsInChildOrder) {
    Image& back = Box(*canvas, {0, 0}, {200, 200}, Color{1, 0, 0, 1});
    Box(back.gameObject(), {0, 0}, {100, 100}, Color{0, 1, 0, 1});
    Box(*canvas, {50, 0}, {100, 100}, Color{0, 0, 1, 1});
    const auto frame = Draw();
    EXPECT_TRUE(Near(frame.Pixel(640 - 80, 360), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(640 - 30, 360), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(640 + 30, 360), Color{0, 0, 1, 1}));
}

TEST_F(CanvasDrawing, CanvasGroupAlphaFadesEverythingUnderIt) {
    auto& group = GameObject::CreateRect("Group", *canvas);
    group.Add<CanvasGroup>().alpha = 0.5f;
    Image& box = Box(group, {0, 0}, {200, 200}, Color{1, 1, 1, 1});
    Box(box.gameObject(), {0, 0}, {50, 50}, Color{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(box.gameObject()), 0.5f);
    const auto frame = Draw();
    // Over black, each layer of half-white adds to what is under it.
    EXPECT_NEAR(frame.Pixel(640 - 80, 360).r, 0.5f, 0.02f);
    EXPECT_NEAR(frame.Pixel(640, 360).r, 0.75f, 0.02f);
}

TEST_F(CanvasDrawing, MasksClipTheirChildrenAndTheirHits) {
    for (const bool byRect : {false, true}) {
        World::ClearScene();
        SetUp();
        Image& window = Box(*canvas, {0, 0}, {100, 100}, Color{0, 0, 1, 1});
        if (byRect) {
            window.gameObject().Add<RectMask2D>();
        } else {
            window.gameObject().Add<Mask>().showMaskGraphic = false;
        }
        Image& wide = Box(window.gameObject(), {0, 0}, {400, 60}, Color{1, 1, 0, 1});
        const auto frame = Draw();
        EXPECT_TRUE(Near(frame.Pixel(640, 360), Color{1, 1, 0, 1})) << byRect;
        EXPECT_TRUE(Near(frame.Pixel(640 + 120, 360), Color{0, 0, 0, 1})) << byRect;
        const Color above = frame.Pixel(640, 360 - 40);
        EXPECT_TRUE(Near(above, byRect ? Color{0, 0, 1, 1} : Color{0, 0, 0, 1})) << byRect;
        EXPECT_TRUE(wide.Hit({640, 360}));
        EXPECT_FALSE(wide.Hit({640 + 120, 360}));
    }
}

TEST_F(CanvasDrawing, AMaskWithNothingDrawnInsideCostsNoPassAndNestedMasksStillIntersect) {
    Image& holder = Box(*canvas, {0, 0}, {300, 300}, Color{0, 0, 1, 1});
    holder.gameObject().Add<RectMask2D>();
    GameObject::CreateRect("Empty", holder.gameObject()).Add<RectMask2D>();
    Draw();
    EXPECT_EQ(Renderer::lastFrame().drawCalls, 1);

    // Two masks without pictures of their own, the inner one off to the right: only their overlap shows.
    auto& outer = GameObject::CreateRect("Outer", *canvas);
    outer.rect()->SetSizeDelta({200, 200});
    outer.Add<RectMask2D>();
    auto& inner = GameObject::CreateRect("Inner", outer);
    inner.rect()->SetAnchoredPosition({100, 0});
    inner.rect()->SetSizeDelta({200, 100});
    inner.Add<RectMask2D>();
    Box(inner, {0, 0}, {600, 600}, Color{1, 1, 0, 1});
    const auto frame = Draw();
    EXPECT_TRUE(Near(frame.Pixel(640 + 50, 360), Color{1, 1, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(640 - 50, 360), Color{0, 0, 1, 1}));       // outside the inner mask
    EXPECT_TRUE(Near(frame.Pixel(640 + 130, 360), Color{0, 0, 1, 1}));      // outside the outer one
    EXPECT_TRUE(Near(frame.Pixel(640 + 50, 360 - 70), Color{0, 0, 1, 1}));  // above the inner one
}

TEST_F(CanvasDrawing, FillsCropHorizontallyAndSweepRadially) {
    Image& bar = Box(*canvas, {-300, 0}, {200, 100}, Color{1, 1, 1, 1});
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.25f;
    Image& dial = Box(*canvas, {300, 0}, {200, 200}, Color{1, 1, 1, 1});
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = 2;
    dial.fillAmount = 0.25f;
    const auto frame = Draw();
    EXPECT_TRUE(Near(frame.Pixel(340 - 90, 360), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Near(frame.Pixel(340 + 10, 360), Color{0, 0, 0, 1}));
    // A quarter turn clockwise from the top fills the upper right quadrant alone.
    EXPECT_TRUE(Near(frame.Pixel(940 + 50, 360 - 50), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Near(frame.Pixel(940 - 50, 360 - 50), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(940 + 50, 360 + 50), Color{0, 0, 0, 1}));
}

TEST_F(CanvasDrawing, FlatRectangleDrawsNothingAndTakesNoHit) {
    Image& box = Box(*canvas, {0, 0}, {200, 200}, Color{1, 1, 1, 1});
    box.transform().SetLocalScale({1, 0, 1});
    EXPECT_TRUE(Near(Draw().Pixel(640, 360), Color{0, 0, 0, 1}));
    EXPECT_FALSE(box.Hit({640, 360}));
}

TEST_F(CanvasDrawing, WorldCanvasStandsWhereItsCameraSeesIt) {
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3.6f);
    camera.SetBackgroundColor(Color{0, 0, 0, 1});
    auto& board = GameObject::CreateRect("Board");
    auto& world = board.Add<Canvas>();
    world.SetMode(Canvas::Mode::World);
    world.SetCamera(camera);
    // One canvas unit a hundredth of a world unit: a 100-unit box is one world unit, 100 pixels here.
    board.transform().SetLocalScale(Vec3(0.01f));
    board.transform().SetPosition({2, 0, 0});
    Image& box = Box(board, {0, 0}, {100, 100}, Color{0, 1, 0, 1});
    const auto frame = Draw();
    EXPECT_TRUE(Near(frame.Pixel(840, 360), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(840 + 60, 360), Color{0, 0, 0, 1}));
    EXPECT_TRUE(box.Hit({840, 360}));
    EXPECT_FALSE(box.Hit({640, 360}));
}

TEST_F(CanvasDrawing, PicturesOffScreenOrOutsideTheirMaskNeverReachTheGpu) {
    const auto pictured = [](Image& image) {
        image.sprite =
            Sprite::Create(Texture::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)), {Vec2(0), Vec2(8)});
        return image.sprite->texture();
    };
    // A menu parked beyond the right edge, a list item scrolled out of its window, and one just showing at an edge.
    const auto parked = pictured(Box(*canvas, {1200, 0}, {200, 200}, Color{1, 1, 1, 1}));
    Image& window = Box(*canvas, {0, 0}, {100, 100}, Color{0, 0, 1, 1});
    window.gameObject().Add<RectMask2D>();
    const auto scrolledAway = pictured(Box(window.gameObject(), {0, 300}, {80, 80}, Color{1, 1, 1, 1}));
    const auto atTheEdge = pictured(Box(*canvas, {-680, 0}, {100, 100}, Color{1, 1, 1, 1}));
    const auto frame = Draw();
    EXPECT_FALSE(parked->uploaded());
    EXPECT_FALSE(scrolledAway->uploaded());
    EXPECT_TRUE(atTheEdge->uploaded());
    EXPECT_TRUE(Near(frame.Pixel(2, 360), Color{1, 1, 1, 1}));
}

/// A picture file of `size` texels of one colour, as the pack holds them.
std::string PictureFile(int size, uint8_t value) {
    const auto file =
        std::filesystem::temp_directory_path() / ("tallycubes-picture-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(WritePng(file.string(), size, size, std::vector<uint8_t>(size_t(size) * size * 4, value)));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    return bytes;
}

TEST_F(CanvasDrawing, APictureFileIsDecodedOnceAheadOfDrawingWhateverSizeItGrowsTo) {
    const std::string bytes = PictureFile(64, 200);
    const int before = Texture::decodes();
    Image& icon = Box(*canvas, {0, 0}, {64, 64}, Color{1, 1, 1, 1});
    icon.sprite = Sprite::Create(Texture::FromImage(bytes), {Vec2(0), Vec2(64)});
    const auto texture = icon.sprite->texture();
    Texture::WaitForDecoding();
    EXPECT_EQ(Texture::decodes(), before) << "a picture that nothing is about to show stays a file";
    // Waiting to pop in, flat: decoded, and not yet sent up.
    icon.transform().SetLocalScale(Vec3(0));
    Draw();
    Texture::WaitForDecoding();
    EXPECT_EQ(Texture::decodes(), before + 1);
    EXPECT_FALSE(texture->uploaded());
    // Popping in: drawn at a sixth of its size, then at full size and a little over, as a button's pulse does.
    for (const float scale : {0.16f, 0.6f, 1.0f, 1.2f, 1.0f}) {
        icon.transform().SetLocalScale(Vec3(scale, scale, 1));
        const auto frame = Draw();
        // 200 of 255, premultiplied by an alpha of 200, over black.
        EXPECT_TRUE(Near(frame.Pixel(640, 360), Color{0.615f, 0.615f, 0.615f, 1})) << scale;
    }
    EXPECT_EQ(texture->uploadedWidth(), 64);
    EXPECT_EQ(Texture::decodes(), before + 1) << "never decoded again while it is in use";
    EXPECT_EQ(texture->GetPixel(3, 3).a, 200 / 255.0f) << "its pixels can still be read, straight";
}

TEST_F(CanvasDrawing, APictureDrawnSmallShowsSmallerLevelsMadeWithoutTheGpu) {
    const Vec2i size{129, 65};
    const std::string bytes = StripesFile(size);
    Draw();  // past the first frame of the scene, which waits for all it shows
    const int madeOnGpu = Texture::levelsMadeOnGpu();
    Image& small = Box(*canvas, {0, 0}, {16, 8}, Color{1, 1, 1, 1});
    small.sprite = Sprite::Create(Texture::FromImage(bytes), {Vec2(0), Vec2(size)});
    const auto frame = Draw();
    EXPECT_EQ(Texture::levelsMadeOnGpu(), madeOnGpu) << "the frame waits for no levels to be made";
    EXPECT_TRUE(Near(frame.Pixel(640, 360), Color{0.5f, 0.5f, 0.5f, 1})) << frame.Pixel(640, 360).r;
}

TEST_F(CanvasDrawing, OnTheClockTheLoaderMakesTheSmallerLevelsOfALargePictureThatPopsInSmall) {
    Texture::SetLockstep(false);
    Draw();
    // Decoded ahead while they wait, flat, to pop in: nothing said yet how small they show. Each is drawn at an eighth
    // of its size, a large picture on the left and an icon on the right.
    const auto popping = [&](Vec2i size, Vec2 at) -> Image& {
        Image& image = Box(*canvas, at, Vec2(size) / 8.0f, Color{1, 1, 1, 1});
        image.sprite = Sprite::Create(Texture::FromImage(StripesFile(size)), {Vec2(0), Vec2(size)});
        image.transform().SetLocalScale(Vec3(0));
        return image;
    };
    Image& large = popping({513, 257}, {-200, 0});
    Image& icon = popping({129, 65}, {200, 0});
    Draw();
    Texture::WaitForDecoding();
    // They pop in while the loader is held: the frame makes the icon's levels, but does not stop for the large one's.
    large.transform().SetLocalScale(Vec3(1));
    icon.transform().SetLocalScale(Vec3(1));
    Texture::HoldDecoding(true);
    const auto meeting = Draw();
    Texture::HoldDecoding(false);
    const bool largeUpAtOnce = large.sprite->texture()->uploaded();
    Texture::WaitForDecoding();
    const auto after = Draw();
    Texture::SetLockstep(true);
    EXPECT_FALSE(largeUpAtOnce);
    EXPECT_TRUE(Near(meeting.Pixel(640 - 200, 360), Color{0, 0, 0, 1})) << "left out for the loader";
    EXPECT_TRUE(Near(meeting.Pixel(640 + 200, 360), Color{0.5f, 0.5f, 0.5f, 1})) << meeting.Pixel(640 + 200, 360).r;
    EXPECT_TRUE(Near(after.Pixel(640 - 200, 360), Color{0.5f, 0.5f, 0.5f, 1})) << after.Pixel(640 - 200, 360).r;
}

TEST_F(CanvasDrawing, OnTheClockPicturesThatAreNotReadyWaitAndUploadsAreSpreadOverFrames) {
    Texture::SetLockstep(false);
    Draw();  // past the first frame of the scene, which waits for all it shows
    // Eight pictures of a megabyte each come into view together: a frame that meets them still being decoded leaves
    // them out, and once they are decoded each frame sends up what its share allows, the rest following.
    const std::string bytes = PictureFile(512, 255);
    std::vector<Shared<Texture>> textures;
    for (int i = 0; i < 8; ++i) {
        Image& image = Box(*canvas, {-560.0f + float(i) * 160, 0}, {100, 100}, Color{1, 1, 1, 1});
        image.sprite = Sprite::Create(Texture::FromImage(bytes), {Vec2(0), Vec2(512)});
        textures.push_back(image.sprite->texture());
    }
    const auto countUp = [&] { return std::ranges::count_if(textures, [](const auto& t) { return t->uploaded(); }); };
    // held, so that a busy machine cannot let the loader finish before the frame looks
    Texture::HoldDecoding(true);
    const auto meeting = Draw();
    Texture::HoldDecoding(false);
    EXPECT_EQ(countUp(), 0);
    EXPECT_TRUE(Near(meeting.Pixel(640 - 560, 360), Color{0, 0, 0, 1})) << "left out, not waited for";
    Texture::WaitForDecoding();
    std::vector<long> upEachFrame;
    Renderer::Frame frame;
    for (int i = 0; i < 8 && countUp() < 8; ++i) {
        frame = Draw();
        upEachFrame.push_back(countUp());
    }
    Texture::SetLockstep(true);
    ASSERT_GE(upEachFrame.size(), 2u);
    EXPECT_GT(upEachFrame.front(), 0) << "the first frame sends some up";
    EXPECT_LT(upEachFrame.front(), 8) << "but not all of them";
    EXPECT_EQ(countUp(), 8);
    EXPECT_TRUE(Near(frame.Pixel(640 - 560 + 7 * 160, 360), Color{1, 1, 1, 1})) << "the last one shows once it is up";
}

TEST_F(CanvasDrawing, TheLoaderDecodesOnlyAFewMegabytesAheadAndAPictureComingIntoViewGoesFirst) {
    Texture::SetLockstep(false);
    Draw();
    // Six pictures of four megabytes each wait, flat, to pop in: the loader decodes a couple of them ahead and keeps
    // the others as files.
    const std::string bytes = PictureFile(1024, 120);
    std::vector<Image*> images;
    std::vector<Shared<Texture>> textures;
    for (int i = 0; i < 6; ++i) {
        Image& image = Box(*canvas, {-500.0f + float(i) * 200, 0}, {100, 100}, Color{1, 1, 1, 1});
        image.sprite = Sprite::Create(Texture::FromImage(bytes), {Vec2(0), Vec2(1024)});
        image.transform().SetLocalScale(Vec3(0));
        images.push_back(&image);
        textures.push_back(image.sprite->texture());
    }
    const int before = Texture::decodes();
    Draw();
    Texture::WaitForLoader();
    const int ahead = Texture::decodes() - before;
    EXPECT_GE(ahead, 1);
    EXPECT_LT(ahead, 4);
    // The last pops in: it is decoded at once, ahead of the others still waiting, and shows within a frame or two.
    images.back()->transform().SetLocalScale(Vec3(1));
    Renderer::Frame frame;
    for (int i = 0; i < 3 && !textures.back()->uploaded(); ++i) {
        frame = Draw();
        Texture::WaitForLoader();
    }
    Texture::SetLockstep(true);
    EXPECT_TRUE(textures.back()->uploaded());
    EXPECT_EQ(Texture::decodes() - before, ahead + 1) << "the others still wait as files";
    frame = Draw();
    EXPECT_TRUE(Near(frame.Pixel(640 + 500, 360), Color{0.22f, 0.22f, 0.22f, 1}));
}

}  // namespace
