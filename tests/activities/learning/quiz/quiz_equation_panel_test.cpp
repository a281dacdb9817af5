/*
 * Tests the equation panel on small templates written here as YAML, so that sizes and card kinds
 * are known exactly. The fixture instantiates the panel, hands it a template for each kind of card
 * and a short list of named sprites, and steps once. Set then passes an equation in and steps
 * again, after which the tests read the cards, their scales and the logged errors. The tests of
 * bad tokens empty the error log first, so their counts cover their own equation alone.
 */
#include "activities/learning/quiz/quiz_ui_equation_panel.h"

#include <gtest/gtest.h>

#include "activities/learning/quiz/quiz_ui_equation_card.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"

namespace {

// The panel is 600 wide and the row takes its width from its cards, with no spacing, so the
// expected scales follow from the number of cards.
constexpr const char* kPanel = R"(
name: Panel
rect: {size: [600, 200]}
components:
  QuizUIEquationPanel: {m_container: Row, m_layoutGroup: Row, m_showPosition: 0, m_hidePosition: 400}
children:
  - name: Row
    rect: {size: [0, 100]}
    components:
      HorizontalLayoutGroup: {spacing: 0}
      ContentSizeFitter: {horizontalFit: PreferredSize}
)";

// Every card is 100 wide, so that a row of n cards is n hundred wide.
constexpr const char* kTextCard = R"(
name: Card
rect: {size: [100, 100]}
components:
  {KIND}: {m_innerContent: Inner, {FIELD}: Inner}
children:
  - {name: Inner, rect: {size: [100, 100]}, components: {Text: {}}}
)";

// Has neither a Text nor a sprite component, so Texts() reports it as plain. It serves for both
// placeholders and monsters.
constexpr const char* kPlainCard = R"(
name: Card
rect: {size: [100, 100]}
components:
  QuizUIEquationCard: {m_innerContent: Inner}
children:
  - {name: Inner, rect: {size: [100, 100]}}
)";

// Two images lie inside, so a test can tell scaling the picture from scaling the whole card.
constexpr const char* kPictureCard = R"(
name: Card
rect: {size: [100, 100]}
components:
  QuizUIEquationCardSprite: {m_innerContent: Inner, m_image: Inner/Picture}
children:
  - name: Inner
    rect: {size: [100, 100]}
    children:
      - {name: Back, rect: {size: [100, 100]}, components: {Image: {}}}
      - {name: Picture, rect: {size: [100, 100]}, components: {Image: {}}}
)";

Shared<Template> Source(std::string yaml) {
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(yaml, "test.template.yaml");
    return source;
}

// Swaps the markers for a component type and the name of its text field before the YAML is parsed.
// 6 and 7 are the lengths of {KIND} and {FIELD}, and must change along with them.
Shared<Template> TextCard(const std::string& kind, const std::string& field) {
    std::string yaml = kTextCard;
    yaml.replace(yaml.find("{KIND}"), 6, kind);
    yaml.replace(yaml.find("{FIELD}"), 7, field);
    return Source(yaml);
}

// A sprite with nothing but an address, which is all the search by word needs here.
Shared<Sprite> Named(const std::string& address) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetAddress(address);
    return sprite;
}

class QuizEquationPanelTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        const auto object = Instantiate(Source(kPanel));
        ASSERT_TRUE(object);
        m_panel = object->Get<QuizUIEquationPanel>().get();
        m_panel->m_piplingCard = TextCard("QuizUIEquationCardPipling", "m_value");
        m_panel->m_symbolCard = TextCard("QuizUIEquationCardSymbol", "m_symbol");
        m_panel->m_tallycubeCard = m_panel->m_piplingCard;
        m_panel->m_placeholderCard = m_panel->m_monsterCard = Source(kPlainCard);
        m_panel->m_spriteCard = Source(kPictureCard);
        // The pear comes first and apple appears twice, so taking the first sprite in the list or
        // the last match would both be noticed.
        m_panel->m_customSpriteList = {Named("things/pear_1"), Named("things/apple_1"), Named("things/apple_2"),
                                       Named("things/emptyplate")};
        Step();
    }
    void Set(const std::string& equation) {
        ActivityData::ActivityQuizQuestion question;
        question.m_equation = equation;
        m_panel->SetEquation(question);
        Step(0.1f);
    }
    // Describes each card in order: its text if it has one, otherwise picture or plain.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& card : m_panel->cards()) {
            const auto text = card->m_innerContent->Get<Text>();
            texts.push_back(text                                                 ? text->text
                            : card->gameObject().Get<QuizUIEquationCardSprite>() ? "picture"
                                                                                 : "plain");
        }
        return texts;
    }
    // Shows both how far a card has been revealed, from 0 to 1, and by a negative sign whether it
    // is mirrored.
    float InnerScaleX(size_t i) const { return m_panel->cards()[i]->m_innerContent->transform().localScale().x; }
    float RowScale() const { return m_panel->m_container->transform().localScale().x; }

    QuizUIEquationPanel* m_panel = nullptr;
};

TEST_F(QuizEquationPanelTest, BuildsTheRowInOrderHiddenUntilRevealedOneAfterAnother) {
    Set("3 + 12 = ?");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3", "+", "12", "=", "plain"}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(InnerScaleX(i), 0) << i;
    m_panel->Reveal(1);
    // Cards start 0.1 s apart after the one-second delay and take 0.25 s each. At 1.3 s the first
    // is done at 1.25, and the fifth, due from 1.4 to 1.65, has not begun.
    Step(1.0f + 0.25f + 0.05f);
    EXPECT_NEAR(InnerScaleX(0), 1, 1e-3) << "the first card is in at 1.25 s";
    EXPECT_LT(InnerScaleX(4), 0.9f) << "the last one starts at 1.4 s";
    Step(1);
    EXPECT_NEAR(InnerScaleX(4), 1, 1e-3);

    Set("4 - 1");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"4", "-", "1"})) << "nothing of the last row survives";
}

TEST_F(QuizEquationPanelTest, ACharacterThatIsNotLoadedIsLoggedAndMakesNoCard) {
    // Tells the fixture that errors are part of this test.
    expectErrors = true;
    Log::TakeErrors();
    Set("[7] + [3] = ?");
    // Both bracketed characters are missing, so five tokens leave three cards and two errors.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"+", "=", "plain"}));
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Unable to find tallycube: '7'"), std::string::npos);
}

TEST_F(QuizEquationPanelTest, TheLessThanMonsterStaysMirroredAfterItsReveal) {
    Set("3 < 5 > 1");
    ASSERT_EQ(m_panel->cards().size(), 5u);
    EXPECT_TRUE(m_panel->cards()[1]->flipped());
    EXPECT_FALSE(m_panel->cards()[3]->flipped());
    m_panel->Reveal(0);
    Step(1);
    // The reveal has to grow towards -1 here; ending at 1 would turn the monster to face the wrong
    // way.
    EXPECT_NEAR(InnerScaleX(1), -1, 1e-3);
    EXPECT_NEAR(InnerScaleX(3), 1, 1e-3);
}

TEST_F(QuizEquationPanelTest, AWordTakesTheFirstPictureThatNamesItAndAnUnknownWordMakesNoCard) {
    expectErrors = true;
    Log::TakeErrors();
    Set("apple + emptyplate + kiwi");
    // Only the unknown word is left out. The plus before it keeps its card, so the row ends in a
    // symbol.
    ASSERT_EQ(Texts(), (std::vector<std::string>{"picture", "+", "picture", "+"}));
    const auto image = [&](size_t i) { return m_panel->cards()[i]->m_innerContent->Find("Picture")->Get<Image>(); };
    EXPECT_EQ(image(0)->sprite->address(), "things/apple_1");
    EXPECT_EQ(image(0)->transform().localScale().x, 1);
    EXPECT_EQ(image(2)->transform().localScale().x, 2) << "an empty plate is shown at double size";
    EXPECT_EQ(m_panel->cards()[2]->m_innerContent->Find("Back")->transform().localScale().x, 1) << "not its card";
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Unable to find Custom Sprite: kiwi"), std::string::npos);
}

TEST_F(QuizEquationPanelTest, ARowWiderThanThePanelShrinksToFitButNeverBelowAQuarter) {
    Set("1 + 2 = ?");
    Step(0.2f);
    EXPECT_FLOAT_EQ(RowScale(), 1) << "five hundred fits in six hundred";
    Set("1 + 1 + 1 + 1 + 1 = ?");
    Step(0.2f);
    // Five ones, four pluses, the equals sign and the question mark make 11 cards, 1100 wide, so
    // the scale is 600 / 1100, about 0.55.
    EXPECT_NEAR(RowScale(), 600.0f / 1100, 1e-3);
    Set("1+1+1+1+1+1+1+1+1+1+1+1+1+1+1 = ?");
    Step(0.2f);
    // The limit is met at 24 cards, 600 / 2400. This row has more, so it stays at a quarter and
    // runs over the panel.
    EXPECT_FLOAT_EQ(RowScale(), 0.25f);
}

TEST_F(QuizEquationPanelTest, SlidesInAndOut) {
    EXPECT_FLOAT_EQ(m_panel->rect()->anchoredPosition().y, 400) << "it wakes out of sight";
    m_panel->Show();
    Step(0.6f);
    EXPECT_FLOAT_EQ(m_panel->rect()->anchoredPosition().y, 0);
    m_panel->Hide();
    Step(0.6f);
    EXPECT_FLOAT_EQ(m_panel->rect()->anchoredPosition().y, 400);
}

}  // namespace
