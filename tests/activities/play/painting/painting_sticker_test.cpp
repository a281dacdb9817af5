#include <gtest/gtest.h>

#include "activities/play/painting/painting_draggable.h"
#include "activities/play/painting/painting_sticker.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "support/world_fixture.h"

namespace {

TEST(PaintingStickerKey, TheCharacterNumberIsTheSecondPartOfTheKey) {
    struct Case {
        const char* key;
        int number;
    };
    for (const Case& c : {Case{"reward_12_3", 12}, Case{"reward_7", 7}, Case{"reward__3", -1}, Case{"reward_x_3", -1},
                          Case{"reward", -1}, Case{"", -1}}) {
        EXPECT_EQ(PaintingMenuDraggableStickerButton::NumberOf(c.key), c.number) << c.key;
    }
}

class PaintingStickerOnPaper : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& paper = GameObject::CreateRect("Paper");
        paper.rect()->SetSizeDelta(Vec2(400, 300));
        auto& item = GameObject::CreateRect("Sticker", paper);
        item.Add<Image>();
        sticker = item.Add<PaintingSticker>();
        sticker->Initalise(Sprite::Create(Texture::Create(50, 50), Rect{Vec2(0), Vec2(50)}), paper.rect(),
                           Vec2(30, 20));
        Step(1);
    }
    Ref<PaintingSticker> sticker;
};

TEST_F(PaintingStickerOnPaper, ItLandsUnderTheFingerAndTapsTakeItThroughThreeSizes) {
    EXPECT_EQ(sticker->rect()->anchoredPosition(), Vec2(30, 20));
    std::vector<float> scales{sticker->transform().localScale().x};
    for (int i = 0; i < 3; ++i) {
        sticker->OnPointerClick(PointerEvent{});
        scales.push_back(sticker->transform().localScale().x);
    }
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0.6f, 0.4f, 0.5f}));
}

TEST_F(PaintingStickerOnPaper, OutsideItsModeItLetsTheFingerThroughAndKeepsItsSize) {
    PaintingEvents::StateChange(PaintingActivityStates::Painting);
    EXPECT_FALSE(sticker->gameObject().Get<Image>()->raycastTarget);
    sticker->OnPointerClick(PointerEvent{});
    EXPECT_EQ(sticker->size(), 0);
    PaintingEvents::StateChange(PaintingActivityStates::Stickers);
    EXPECT_TRUE(sticker->gameObject().Get<Image>()->raycastTarget);
}

TEST_F(PaintingStickerOnPaper, LettingGoOffThePaperThrowsItAway) {
    sticker->Release(Vec2(100, -50));
    Step();
    EXPECT_TRUE(sticker);
    sticker->Release(Vec2(260, 0));
    Step();
    EXPECT_FALSE(sticker);
}

}  // namespace
