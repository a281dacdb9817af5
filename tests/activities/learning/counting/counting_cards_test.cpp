#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "activities/learning/counting/counting_states.h"
#include "characters/assets/character_game_asset.h"
#include "core/assets/asset_manager.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hub/activity_data/activity_config.h"
#include "hub/widgets/quiz_answer_button.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"

namespace {

/// The counting quiz's cards, dealt every set of answers the counting games ask.
class CountingCards : public ::testing::TestWithParam<const char*>, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("counting-cards", 3); }
    void TearDown() override { EndGame(); }
};

/// Where a card's picture shows the friend, in texels of its figure picture, and what it covers on the screen.
struct Shown {
    Rect window;       // the part of the figure picture drawn
    Rect painted;      // where the friend is painted in the whole picture
    float cubePixels;  // a cube across, in window pixels at 720 high
    Rect onScreen;     // the drawn picture, window pixels from the top left
};

Shown Look(const QuizAnswerButton& card, float pixelsPerCube) {
    const SpriteRenderer& picture = *card.m_tallycubeImage;
    const Sprite& sprite = *picture.sprite;
    const Texture& texture = *sprite.texture();
    Shown shown{sprite.rect(), {Vec2(1e9f), Vec2(-1e9f)}, 0, {Vec2(1e9f), Vec2(-1e9f)}};
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            if (texture.GetPixel(x, y).a < 0.25f) continue;
            shown.painted.min = glm::min(shown.painted.min, Vec2(x, y));
            shown.painted.max = glm::max(shown.painted.max, Vec2(x + 1, y + 1));
        }
    }
    const Camera* camera = nullptr;
    for (const auto& each : World::FindAll<Camera>()) {
        if (each->cullingMask() & (1u << picture.gameObject().layer)) camera = each.get();
    }
    if (!camera) return shown;
    const auto pixel = [&](Vec2 texel) {
        const Vec2 local = (texel - sprite.rect().min) / sprite.pixelsPerUnit() - sprite.size() * sprite.pivot();
        const Vec3 at = camera->WorldToScreenPoint(picture.transform().TransformPoint(Vec3(local, 0)));
        return Vec2(at.x, Screen::size().y - at.y);
    };
    for (const Vec2 corner : {sprite.rect().min, sprite.rect().max}) {
        shown.onScreen.min = glm::min(shown.onScreen.min, pixel(corner));
        shown.onScreen.max = glm::max(shown.onScreen.max, pixel(corner));
    }
    // as the card stands once it has popped up, at its full size
    const float popped = card.transform().localScale().x;
    const float cube =
        picture.transform().worldScale().x / sprite.pixelsPerUnit() * pixelsPerCube / std::max(popped, 1e-3f);
    const Vec3 at = card.transform().position();
    const Vec3 from = camera->WorldToScreenPoint(at), to = camera->WorldToScreenPoint(at + Vec3(cube, 0, 0));
    shown.cubePixels = std::abs(to.x - from.x) * 720 / Screen::size().y;
    return shown;
}

TEST_P(CountingCards, EveryFriendStandsWholeOrShowsItsFaceAndDigitAtTheCubeSizeTheCardsShare) {
    ASSERT_NE(m_game->Handle(std::string("launch ") + GetParam()).find("\"ok\":true"), std::string::npos);
    for (int i = 0; i < 40 && !World::Find<CountingStateQuiz>(); ++i) m_game->Handle("step 0.25");
    m_game->Handle("step 2");
    const auto quiz = World::Find<CountingStateQuiz>(true);
    ASSERT_TRUE(quiz);
    const auto& cards = quiz->m_answerButtons;
    ASSERT_EQ(cards.size(), 3u);
    // Every question of the game, not only those dealt this time, and the friends they need.
    const auto record = Content::Load<ActivityData::ActivityConfigCounting>(
        AssetReference(std::string("activities/counting/records/") + GetParam()));
    for (int i = 0; i < 40 && !record.done(); ++i) m_game->Handle("step 0.05");
    ASSERT_TRUE(record.succeeded());
    std::set<std::vector<int>> deals;
    std::vector<AssetReference> friends;
    std::vector<int> numbers;
    for (const auto& question : record.result()->questions()) {
        std::vector<int> answers = question.quizAnswers();
        std::ranges::sort(answers);
        if (answers.size() != cards.size()) continue;
        deals.insert(answers);
        for (const int n : answers) {
            if (std::ranges::find(numbers, n) != numbers.end()) continue;
            numbers.push_back(n);
            friends.push_back(AssetManager::Instance()->GetCharacterAssetReference(n));
        }
    }
    ASSERT_FALSE(deals.empty());
    const auto loaded = Content::LoadBatch<CharacterGameAsset>(friends);
    for (int i = 0; i < 100 && !loaded.done(); ++i) m_game->Handle("step 0.05");
    ASSERT_TRUE(loaded.succeeded());
    const auto friendOf = [&](int n) {
        return loaded.result()[size_t(std::ranges::find(numbers, n) - numbers.begin())];
    };
    for (const auto& deal : deals) {
        for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetupFigure(friendOf(deal[i]));
        m_game->Handle("step 0.5");
        QuizAnswerButton::FitFigures(cards);
        std::vector<Shown> shown;
        for (size_t i = 0; i < cards.size(); ++i) {
            ASSERT_TRUE(cards[i]->m_tallycubeImage->sprite) << deal[i] << " shows nothing";
            shown.push_back(Look(*cards[i], cards[i]->m_figurePixelsPerCube));
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            const int n = deal[i];
            const Shown& card = shown[i];
            const float cube = cards[i]->m_figurePixelsPerCube;
            // One cube size on the three cards, large enough to count.
            EXPECT_NEAR(card.cubePixels, shown[0].cubePixels, 0.5f) << n << " among " << deal[0];
            EXPECT_GE(card.cubePixels, 20) << n;
            // Its digit and face whole, whatever its height: a cube and a half and more below its top.
            EXPECT_GE(card.window.max.y, card.painted.max.y) << n << "'s digit is cut";
            EXPECT_LE(card.window.min.y, card.painted.max.y - 2.2f * cube) << n << "'s face is cut";
            // The friends of one to five stand whole, feet and all; a taller one may show its top.
            if (n <= 5) {
                EXPECT_LE(card.window.min.y, card.painted.min.y + 1) << n << " is cut off at " << deal[0];
            }
            // and across, whole too
            EXPECT_LE(card.window.min.x, card.painted.min.x) << n;
            EXPECT_GE(card.window.max.x, card.painted.max.x) << n;
        }
        // Side by side, none over its neighbour's card.
        for (size_t i = 1; i < cards.size(); ++i) {
            EXPECT_LT(shown[i - 1].onScreen.max.x, shown[i].onScreen.min.x) << deal[i - 1] << " and " << deal[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGameWithAQuiz, CountingCards,
                         ::testing::Values("counting_beds_1", "counting_bus_1", "counting_beds_more_1",
                                           "counting_beds_2", "counting_bus_2", "counting_bus_more_2",
                                           "counting_beds_teens_3"));

}  // namespace
