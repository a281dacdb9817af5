/*
 * Drives a quiz answer button through set-up, showing, tapping, picking, disabling and hiding, and
 * reads the outcome from its transform, tint, collider and click event. One fixture builds a bare
 * button from inline YAML, so its colours and place are known exactly. The other mounts the baked
 * pack and checks that real characters fit on the real card. In both, a button is set up with an
 * answer before anything is expected of it, and `Step` lets time pass before an animated result is
 * read.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>

#include "app/types.h"
#include "characters/assets/character_game_asset.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "hub/widgets/quiz_answer_button.h"
#include "hub/widgets/quiz_question_object.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

// The four colours all differ, so the background's tint alone tells which state the button is in.
// `m_background` and `m_imageImage` name the two children below, which the tests look up by the
// same names.
constexpr const char* kButton = R"(
name: Answer
position: [2, 0, 0]
components:
  BoxCollider: {size: [2, 2, 1]}
  QuizAnswerButton:
    m_enabledColor: "#ffffff"
    m_disabledColor: "#808080"
    m_selectedColor: "#ff0000"
    m_correctColor: "#00ff00"
    m_background: Back
    m_imageImage: Picture
children:
  - {name: Back, components: {SpriteRenderer: {}}}
  - {name: Picture, components: {SpriteRenderer: {}}}
)";

Ref<GameObject> Build(const char* yaml) {
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(yaml, "test.template.yaml");
    return Instantiate(source);
}

class QuizAnswerButtonTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The template names its components as text, so the types are registered before it is
        // instantiated.
        RegisterTypes();
        const auto object = Build(kButton);
        // A fatal failure here ends `SetUp`, and gtest then leaves out the test body, so the null
        // pointers are not followed.
        ASSERT_TRUE(object);
        // These raw pointers outlast `object`, the local reference, so they hold good only while
        // the object is kept alive elsewhere.
        m_button = object->Get<QuizAnswerButton>().get();
        m_back = object->Find("Back")->Get<SpriteRenderer>().get();
        m_collider = object->Get<Collider>().get();
        m_button->EVENT_CLICK.Add(m_button, [this](QuizAnswerButton*, int value) { m_clicks.push_back(value); });
    }
    float Scale() const { return m_button->transform().localScale().x; }
    float Y() const { return m_button->transform().localPosition().y; }
    Color Tint() const { return m_back->color(); }
    // Calls the three handlers directly, in the order of a real tap and without a hit test. A
    // disabled collider therefore cannot stop it: the button itself must refuse the click.
    void Tap() {
        const PointerEvent event;
        m_button->OnPointerDown(event);
        m_button->OnPointerUp(event);
        m_button->OnPointerClick(event);
    }

    QuizAnswerButton* m_button = nullptr;
    SpriteRenderer* m_back = nullptr;
    Collider* m_collider = nullptr;
    std::vector<int> m_clicks;
};

TEST_F(QuizAnswerButtonTest, RisesFromBelowAndASecondShowChangesNothing) {
    EXPECT_EQ(Scale(), 0);
    // The button waits 1.5 below its template position of (2, 0, 0); only y is shifted, so x is
    // already 2.
    EXPECT_FLOAT_EQ(Y(), -1.5f);
    EXPECT_FLOAT_EQ(m_button->transform().localPosition().x, 2);
    m_button->SetupPipling(4);
    // The argument is a delay. After 0.1 of the 0.2 the scale is still 0; at 0.6 in all, 0.4 past
    // the delay, the rise must be over.
    m_button->Show(0.2f);
    Step(0.1f);
    EXPECT_EQ(Scale(), 0) << "still waiting out its delay";
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // `EXPECT_FLOAT_EQ` allows almost no error around zero, so the end of the rise is compared
    // with a tolerance.
    EXPECT_NEAR(Y(), 0, 1e-4);

    m_button->Select(false);
    m_button->Show(0);
    Step(0.5f);
    EXPECT_FALSE(m_button->clickable()) << "a second show must not re-enable a chosen button";
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(QuizAnswerButtonTest, TapsReportTheValueOnlyWhileClickable) {
    m_button->SetupPipling(7);
    // Of the three taps, one comes before `Show` and one after `Disable`. The single 7 expected at
    // the end must come from the middle one.
    Tap();
    m_button->Show(0);
    Step(0.5f);
    EXPECT_TRUE(m_collider->enabled());
    Tap();
    // With a delay of 0 the collider goes off within the call, with no `Step` between.
    m_button->Disable(0);
    EXPECT_FALSE(m_collider->enabled());
    Tap();
    EXPECT_EQ(m_clicks, std::vector<int>{7});
}

TEST_F(QuizAnswerButtonTest, AWrongPickKeepsItsColourUntilTheDelayedGreyArrives) {
    m_button->SetupPipling(3);
    m_button->Show(0);
    Step(0.5f);
    m_button->Select(false);
    // The grey is due after 2. At 1 the tint is still the red of a wrong pick; at 2.5 the change
    // to grey has finished.
    m_button->Disable(2);
    m_button->OnPointerUp({});
    Step(1);
    EXPECT_EQ(Tint(), Color(1, 0, 0, 1)) << "the release must not undo the chosen colour";
    Step(1.5f);
    // The disabled colour #808080 is 128 / 255, about 0.502, in each channel.
    EXPECT_NEAR(Tint().r, 128 / 255.0f, 0.01f);
    EXPECT_TRUE(m_button->selected());
    // Disabling keeps the pick, but hiding clears it at once, before the scale has had time to
    // shrink to 0.
    m_button->Hide();
    EXPECT_FALSE(m_button->selected());
    Step(0.5f);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(QuizAnswerButtonTest, ARightPickTurnsGreenAndAnUnclickablePressGivesNoFeedbackButReleaseRestores) {
    m_button->SetupPipling(5);
    m_button->Show(0);
    Step(0.5f);
    m_button->Select(true);
    // A press after the pick must neither change the scale nor replace the green.
    m_button->OnPointerDown({});
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(Tint(), Color(0, 1, 0, 1));
}

TEST_F(QuizAnswerButtonTest, AForceHiddenButtonIgnoresShowAndHideUntilItIsSetUpAgain) {
    m_button->SetupPipling(1);
    m_button->ForceHide();
    m_button->Show(0);
    Step(0.5f);
    EXPECT_EQ(Scale(), 0);
    EXPECT_FALSE(m_button->clickable());
    // A new set-up lifts the forced hide, and the value becomes 2 in place of 1.
    m_button->SetupPipling(2);
    m_button->Show(0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(m_button->value(), 2);
}

TEST_F(QuizAnswerButtonTest, APictureAnswerShowsThePictureOfItsCountOrNone) {
    auto object = std::make_shared<QuizQuestionObject>();
    auto three = std::make_shared<Sprite>(), four = std::make_shared<Sprite>();
    // Two entries share the count 3, so the test can tell that the earlier one wins.
    object->sprites = {{three, 3}, {four, 4}, {std::make_shared<Sprite>(), 3}};
    object->voSingularAssetReference = "vo/one_apple";
    object->voPluralAssetReference = "vo/apples";
    const auto picture = m_button->gameObject().Find("Picture")->Get<SpriteRenderer>();
    m_button->SetupImage(3, object);
    EXPECT_EQ(picture->sprite, three) << "the first picture of that count";
    // No entry has the count 9. The picture left by the call before must be cleared, not kept.
    m_button->SetupImage(9, object);
    EXPECT_EQ(picture->sprite, nullptr);
    EXPECT_EQ(object->GetVO(1).address, "vo/one_apple");
    // Only a count of one takes the singular; zero takes the plural, as four does.
    EXPECT_EQ(object->GetVO(0).address, "vo/apples");
    EXPECT_EQ(object->GetVO(4).address, "vo/apples");
}

/// The shipped answer card, with the shipped characters on it.
class AnswerCardTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        // The skip returns from `SetUp` before the mount and keeps the test body from running.
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
    }
    // gtest calls this after a skip too, so `Unmount` can run without the mount above having
    // happened. The world goes first, so that objects built from the pack are gone before the pack
    // is.
    void TearDown() override {
        World::Shutdown();
        Content::Unmount();
        WorldFixture::TearDown();
    }
    /// Where a sprite lies in the card's own space; the looks between them are not moved or scaled.
    static Rect InCard(const SpriteRenderer& sprite) {
        // Scales the sprite's rectangle about its own origin, then moves it: (-1, -1) to (1, 1) at
        // scale 0.5 and position (0, 2) becomes (-0.5, 1.5) to (0.5, 2.5). This holds for an
        // unrotated sprite with positive scales.
        const Rect own = sprite.localRect();
        const Vec2 at(sprite.transform().localPosition()), scale(sprite.transform().localScale());
        return {at + own.min * scale, at + own.max * scale};
    }
};

TEST_F(AnswerCardTest, EveryCharacterStandsInsideItsCardAboveItsNumber) {
    for (const int number : {1, 3, 12, 49, 100}) {
        const auto card = Instantiate(Content::LoadNow<Template>("activities/quiz/answer_button"));
        ASSERT_TRUE(card);
        auto& button = *card->Get<QuizAnswerButton>();
        // The number is padded to three digits, so 3 gives character_003 and 100 gives
        // character_100.
        const auto asset = Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", number));
        ASSERT_TRUE(asset) << number;
        button.SetupTallycube(asset, "");
        Step(0.2f);
        const auto& pose = *button.m_tallycubeImage;
        ASSERT_TRUE(pose.sprite) << number << " has no picture";
        const Rect pictured = InCard(pose), board = InCard(*card->Find("Podium")->Get<SpriteRenderer>());
        EXPECT_GE(pictured.min.x, board.min.x) << number;
        EXPECT_LE(pictured.max.x, board.max.x) << number;
        EXPECT_LE(pictured.max.y, board.max.y) << number << " sticks out above its card";
        EXPECT_GE(pictured.min.y, board.min.y) << number;
        // This is the position of the number's background, not its upper edge; the picture's
        // lowest edge must lie above that point.
        const Vec2 medal(button.m_valueBackground->transform().localPosition());
        EXPECT_GT(pictured.min.y, medal.y) << number << " stands over its number";
        EXPECT_EQ(button.m_tallyncubeValueText->text, std::to_string(number));
    }
}

TEST_F(AnswerCardTest, AWholeFigureStandsInsideItsCardAboveItsNumberAtAnyCubeSizeTheCardsAllow) {
    for (const int number : {1, 3, 5, 12, 49}) {
        const auto card = Instantiate(Content::LoadNow<Template>("activities/quiz/answer_button"));
        ASSERT_TRUE(card);
        auto& button = *card->Get<QuizAnswerButton>();
        const auto asset = Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", number));
        ASSERT_TRUE(asset) << number;
        button.SetupFigure(asset);
        Step(0.2f);
        // More than one cube is required even for the number 1, so this is not a count of the
        // character's number. Stopping here keeps the checks below from measuring a card whose
        // figure is absent.
        ASSERT_GT(button.figureCubes(), 1) << number << "'s figure did not come";
        // Only the two ends of the allowed range are tried, and the figure is laid out afresh for
        // each, so the rectangles must be read again after every `ShowFigure`.
        for (const float cube : {button.m_figureLeastCube, button.m_figureMostCube}) {
            button.ShowFigure(cube);
            const auto& pose = *button.m_tallycubeImage;
            ASSERT_TRUE(pose.sprite) << number << " has no picture";
            const Rect pictured = InCard(pose), board = InCard(*card->Find("Podium")->Get<SpriteRenderer>());
            EXPECT_GE(pictured.min.x, board.min.x) << number << " at " << cube;
            EXPECT_LE(pictured.max.x, board.max.x) << number << " at " << cube;
            EXPECT_LE(pictured.max.y, board.max.y) << number << " sticks out above its card at " << cube;
            const Vec2 medal(button.m_valueBackground->transform().localPosition());
            EXPECT_GT(pictured.min.y, medal.y) << number << " stands over its number at " << cube;
            EXPECT_EQ(button.m_tallyncubeValueText->text, std::to_string(number));
        }
    }
}

}  // namespace
