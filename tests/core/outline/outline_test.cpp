/*
 * Checks that outline components give each image or sprite its own material, so that switching an
 * effect on one leaves the others and the shared material unchanged. The tests toggle outline and
 * greyscale and read the material keywords. One also draws a frame and samples its pixels, and
 * others change the sprite or turn on masking to see that the switches survive.
 */
#include <gtest/gtest.h>

#include "core/outline/outline_image.h"
#include "core/outline/outline_sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

class Outline : public RenderFixture {
protected:
    // An 8 by 8 texture of opaque pure red, which makes the expected grey easy to work out.
    static Shared<Sprite> Red() {
        auto texture = Texture::Create(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, Color{1, 0, 0, 1});
        }
        return Sprite::Create(texture, {Vec2(0), Vec2(8)});
    }
    /// A sticker on a screen canvas, 100 canvas units square, centred at `x`.
    OutlineImage& Sticker(GameObject& canvas, float x) {
        auto& object = GameObject::CreateRect("Sticker", canvas);
        object.rect()->SetAnchoredPosition({x, 0});
        // The Image is added and given its sprite before the OutlineImage, which works on the
        // image of the same object.
        object.Add<Image>().sprite = Red();
        return object.Add<OutlineImage>();
    }
    GameObject& MakeCanvas() {
        auto& canvas = GameObject::CreateRect("Canvas");
        canvas.Add<Canvas>();
        return canvas;
    }
};

TEST_F(Outline, GreyingOneStickerLeavesTheOtherInColour) {
    Resize({1280, 720});
    auto& canvas = MakeCanvas();
    OutlineImage& greyed = Sticker(canvas, -200);
    OutlineImage& coloured = Sticker(canvas, 200);
    greyed.desaturate(true);

    EXPECT_NE(greyed.image()->material(), coloured.image()->material());
    EXPECT_TRUE(greyed.image()->material()->IsKeywordEnabled("DESATURATION_ON"));
    EXPECT_FALSE(coloured.image()->material()->IsKeywordEnabled("DESATURATION_ON"));
    // The shared material must stay untouched, or stickers that take their copy from it later
    // would start out grey.
    EXPECT_FALSE(Material::Find(OutlineImage::c_materialName)->IsKeywordEnabled("DESATURATION_ON"));

    Renderer::Draw();
    const auto frame = Renderer::ReadPixels();
    // The samples lie at the sticker centres. The canvas centre is x = 640 in a frame 1280 wide,
    // so offsets of -200 and 200 give 440 and 840, and 360 is half the height.
    const Color grey = frame.Pixel(440, 360), red = frame.Pixel(840, 360);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    // Pure red turned into luminance is 0.299, the usual weight of the red channel, and equal red
    // and green show that the colour is gone.
    EXPECT_NEAR(grey.r, 0.299f, 0.03f);
    EXPECT_GT(red.r, 0.95f);
    EXPECT_LT(red.g, 0.05f);
}

TEST_F(Outline, OutlineSpritesEachTakeTheirOwnCopy) {
    std::vector<OutlineSprite*> sprites;
    for (int i = 0; i < 2; ++i) {
        auto& object = GameObject::Create("Sticker");
        object.Add<SpriteRenderer>().sprite = Red();
        sprites.push_back(&object.Add<OutlineSprite>());
    }
    sprites[0]->outline(true);
    const auto& first = sprites[0]->spriteRenderer()->material();
    const auto& second = sprites[1]->spriteRenderer()->material();
    EXPECT_EQ(first->name(), "OutlineSpriteMaterial");
    EXPECT_EQ(second->name(), "OutlineSpriteMaterial");
    EXPECT_NE(first, second);
    // Both copies keep the name of the shared material, so only comparing the objects themselves
    // tells them apart.
    EXPECT_NE(first, Material::Find("OutlineSpriteMaterial"));
    EXPECT_TRUE(first->IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_FALSE(second->IsKeywordEnabled("OUTLINE_ON"));
}

TEST_F(Outline, ChangingTheSpriteKeepsTheSwitches) {
    OutlineImage& sticker = Sticker(MakeCanvas(), 0);
    sticker.outline(true);
    sticker.desaturate(true);
    const auto material = sticker.image()->material();
    const auto other = Red();
    sticker.SetSprite(other);
    EXPECT_EQ(sticker.image()->sprite, other);
    // The material must be the same object as before, not a new one with equal settings, so the
    // keywords set earlier stay in force.
    EXPECT_EQ(sticker.image()->material(), material);
    EXPECT_TRUE(material->IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_TRUE(material->IsKeywordEnabled("DESATURATION_ON"));
}

TEST_F(Outline, MaskingMovesTheSwitchesToAFreshMaskMaterial) {
    OutlineImage& sticker = Sticker(MakeCanvas(), 0);
    sticker.outline(true);
    sticker.desaturate(true);
    // Taken by value, so the old material can still be compared after masking has replaced it on
    // the image.
    const auto before = sticker.image()->material();
    sticker.EnableMasking();
    const auto& after = sticker.image()->material();
    EXPECT_NE(after, before);
    // The mask material is a copy too. Setting keywords on the shared one would reach the other
    // users of that material.
    EXPECT_NE(after, Material::Find(OutlineImage::c_maskMaterialName));
    EXPECT_EQ(after->name(), "SoftMaskGreyScaleMaterial");
    EXPECT_TRUE(after->IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_TRUE(after->IsKeywordEnabled("DESATURATION_ON"));
    EXPECT_FLOAT_EQ(after->GetFloat("_OutlineThickness"), 6);
}

}  // namespace
