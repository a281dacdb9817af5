/*
 * Builds a board of three stars from inline YAML and checks how it fits itself to a quiz's length,
 * slides in and out and awards a star. The fixture instantiates the board and steps the world
 * once; each test then calls Setup before it shows anything and lets time pass with Step. Results
 * are read back as the board's height, the widths of its backgrounds and the state of its stars.
 */
#include <gtest/gtest.h>

#include "activities/learning/quiz/quiz_ui_star_board.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "support/world_fixture.h"

namespace {

// The component finds its parts by these paths, so a renamed child needs its path changed too.
// Each star is its own highlight.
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

class QuizStarBoardTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        m_object = Build(kBoard);
        ASSERT_TRUE(m_object);
        m_board = m_object->Get<QuizUIStarBoard>().get();
        // The board is written at y 0; after this step it stands at its hidden height of 300,
        // which the first test relies on.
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
    // One star of 100 and one spacing of 20 go with the third star.
    EXPECT_FLOAT_EQ(Width("Outer"), 600 - 120);
    EXPECT_FLOAT_EQ(Width("Inner"), 560 - 120);
}

TEST_F(QuizStarBoardTest, EnoughQuestionsLeaveTheBoardAsItIs) {
    m_board->Setup(5);
    // Five questions for three stars: the board doesn't grow.
    Step(0.2f);
    EXPECT_TRUE(Star(2)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Width("Outer"), 600);
}

TEST_F(QuizStarBoardTest, SlidesInAwardsTheStarLaterAndSlidesOutToComplete) {
    int completed = 0;
    m_board->EVENT_Complete.Add(m_board, [&completed] { ++completed; });
    m_board->Setup(3);
    m_board->ShowAndAward(1);
    // Long enough for the slide but not for the second's wait after it; the next step brings the
    // total to 2.2 s.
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

    // Only indices 0 to 2 have a star, and the call must still be harmless.
    m_board->ShowAndAward(7);
    Step(3);
    EXPECT_FALSE(Star(2)->awarded()) << "an index past the row awards nothing";
}

}  // namespace
