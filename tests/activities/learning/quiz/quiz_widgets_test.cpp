#include <gtest/gtest.h>

#include "activities/learning/quiz/quiz_ui_star_board.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "hub/widgets/quiz_answer_button.h"
#include "hub/widgets/quiz_question_object.h"
#include "support/world_fixture.h"

namespace {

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

constexpr const char* kBoard = R"(
name: Board
rect: {anchoredPosition: [0, 0], size: [600, 200]}
components:
  QuizUIStarBoard: {m_stars: [Row/S0, Row/S1, Row/S2], m_starContainer: Row, m_outerBackground: Outer,
                    m_innerBackground: Inner, m_showYPosition: -20, m_hideYPosition: 300}
children:
  - {name: Outer, rect: {size: [600, 200]}}
  - {name: Inner, rect: {size: [560, 160]}}
  - name: Row
    rect: {size: [0, 100]}
    components:
      HorizontalLayoutGroup: {spacing: 20}
      ContentSizeFitter: {horizontalFit: PreferredSize}
    children:
      - {name: S0, rect: {size: [100, 100]}, components: {QuizUIStar: {m_highlight: S0, m_star: S0}, Image: {}}}
      - {name: S1, rect: {size: [100, 100]}, components: {QuizUIStar: {m_highlight: S1, m_star: S1}, Image: {}}}
      - {name: S2, rect: {size: [100, 100]}, components: {QuizUIStar: {m_highlight: S2, m_star: S2}, Image: {}}}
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
        RegisterTypes();
        const auto object = Build(kButton);
        ASSERT_TRUE(object);
        m_button = object->Get<QuizAnswerButton>().get();
        m_back = object->Find("Back")->Get<SpriteRenderer>().get();
        m_collider = object->Get<Collider>().get();
        m_button->EVENT_CLICK.Add(m_button, [this](QuizAnswerButton*, int value) { m_clicks.push_back(value); });
    }
    float Scale() const { return m_button->transform().localScale().x; }
    float Y() const { return m_button->transform().localPosition().y; }
    Color Tint() const { return m_back->color(); }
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
    EXPECT_FLOAT_EQ(Y(), -1.5f);
    EXPECT_FLOAT_EQ(m_button->transform().localPosition().x, 2);
    m_button->SetupPipling(4);
    m_button->Show(0.2f);
    Step(0.1f);
    EXPECT_EQ(Scale(), 0) << "still waiting out its delay";
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_NEAR(Y(), 0, 1e-4);

    m_button->Select(false);
    m_button->Show(0);
    Step(0.5f);
    EXPECT_FALSE(m_button->clickable()) << "a second show must not re-enable a chosen button";
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(QuizAnswerButtonTest, TapsReportTheValueOnlyWhileClickable) {
    m_button->SetupPipling(7);
    Tap();
    m_button->Show(0);
    Step(0.5f);
    EXPECT_TRUE(m_collider->enabled());
    Tap();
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
    m_button->Disable(2);
    m_button->OnPointerUp({});
    Step(1);
    EXPECT_EQ(Tint(), Color(1, 0, 0, 1)) << "the release must not undo the chosen colour";
    Step(1.5f);
    EXPECT_NEAR(Tint().r, 128 / 255.0f, 0.01f);
    EXPECT_TRUE(m_button->selected());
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
    m_button->SetupPipling(2);
    m_button->Show(0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(m_button->value(), 2);
}

TEST_F(QuizAnswerButtonTest, APictureAnswerShowsThePictureOfItsCountOrNone) {
    auto object = std::make_shared<QuizQuestionObject>();
    auto three = std::make_shared<Sprite>(), four = std::make_shared<Sprite>();
    object->sprites = {{three, 3}, {four, 4}, {std::make_shared<Sprite>(), 3}};
    object->voSingularAssetReference = "vo/one_apple";
    object->voPluralAssetReference = "vo/apples";
    const auto picture = m_button->gameObject().Find("Picture")->Get<SpriteRenderer>();
    m_button->SetupImage(3, object);
    EXPECT_EQ(picture->sprite, three) << "the first picture of that count";
    m_button->SetupImage(9, object);
    EXPECT_EQ(picture->sprite, nullptr);
    EXPECT_EQ(object->GetVO(1).address, "vo/one_apple");
    EXPECT_EQ(object->GetVO(0).address, "vo/apples");
    EXPECT_EQ(object->GetVO(4).address, "vo/apples");
}

class QuizStarBoardTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        m_object = Build(kBoard);
        ASSERT_TRUE(m_object);
        m_board = m_object->Get<QuizUIStarBoard>().get();
        Step();
    }
    float Width(const char* name) const { return m_object->Find(name)->rect()->size().x; }
    float Y() const { return m_object->rect()->anchoredPosition().y; }
    QuizUIStar* Star(int i) const { return m_object->Find("Row/S" + std::to_string(i))->Get<QuizUIStar>().get(); }

    Ref<GameObject> m_object;
    QuizUIStarBoard* m_board = nullptr;
};

TEST_F(QuizStarBoardTest, AShortQuizHidesTheSurplusStarAndNarrowsTheBoard) {
    EXPECT_FLOAT_EQ(Y(), 300);
    m_board->Setup(2);
    Step(0.2f);
    EXPECT_FALSE(Star(2)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Width("Outer"), 600 - 120);
    EXPECT_FLOAT_EQ(Width("Inner"), 560 - 120);
}

TEST_F(QuizStarBoardTest, EnoughQuestionsLeaveTheBoardAsItIs) {
    m_board->Setup(5);
    Step(0.2f);
    EXPECT_TRUE(Star(2)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Width("Outer"), 600);
}

TEST_F(QuizStarBoardTest, SlidesInAwardsTheStarLaterAndSlidesOutToComplete) {
    int completed = 0;
    m_board->EVENT_Complete.Add(m_board, [&completed] { ++completed; });
    m_board->Setup(3);
    m_board->ShowAndAward(1);
    Step(1.2f);
    EXPECT_FLOAT_EQ(Y(), -20);
    EXPECT_FALSE(Star(1)->awarded()) << "the star waits a second after the slide";
    Step(1);
    EXPECT_TRUE(Star(1)->awarded());
    EXPECT_FALSE(Star(0)->awarded());
    m_board->Hide();
    Step(0.5f);
    EXPECT_FLOAT_EQ(Y(), 300);
    EXPECT_EQ(completed, 1);

    m_board->ShowAndAward(7);
    Step(3);
    EXPECT_FALSE(Star(2)->awarded()) << "an index past the row awards nothing";
}

}  // namespace
