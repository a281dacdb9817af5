/*
 * Pins down how an equation string is split into cards, without building a panel. A table pairs
 * each string with the complete list of cards expected, and those strings must log nothing. A
 * separate test covers brackets that hold no usable number, which are logged and skipped while the
 * rest of the row is still read.
 */
#include "activities/learning/quiz/quiz_equation.h"

#include <gtest/gtest.h>

#include "engine/scene/log.h"

namespace {

using QuizEquation::Card;
using QuizEquation::CardKind;

struct EquationCase {
    const char* equation;
    std::vector<Card> cards;
};

class QuizEquationParse : public ::testing::TestWithParam<EquationCase> {};

TEST_P(QuizEquationParse, GivesTheCardsInReadingOrder) {
    // Clears what earlier tests may have logged, so the check for no errors speaks of this string
    // alone.
    Log::TakeErrors();
    EXPECT_EQ(QuizEquation::Parse(GetParam().equation), GetParam().cards) << GetParam().equation;
    EXPECT_TRUE(Log::TakeErrors().empty());
}

// Brackets decide the kind: [12] is a character that keeps its brackets as text and carries the
// value 12, while a bare 12 is a numeral. The last field marks a mirrored card, set for < and not
// for >. A lone x comes out as a symbol, not a picture.
INSTANTIATE_TEST_SUITE_P(
    Equations, QuizEquationParse,
    ::testing::Values(
        EquationCase{"[2] + [3] = ?",
                     {{CardKind::Character, "[2]", 2},
                      {CardKind::Symbol, "+"},
                      {CardKind::Character, "[3]", 3},
                      {CardKind::Symbol, "="},
                      {CardKind::Placeholder, "?"}}},
        EquationCase{"5 > 3", {{CardKind::Numeral, "5"}, {CardKind::Monster, ">"}, {CardKind::Numeral, "3"}}},
        EquationCase{"3<5", {{CardKind::Numeral, "3"}, {CardKind::Monster, "<", -1, true}, {CardKind::Numeral, "5"}}},
        EquationCase{"[12]", {{CardKind::Character, "[12]", 12}}}, EquationCase{"12", {{CardKind::Numeral, "12"}}},
        EquationCase{"apple apple = ?",
                     {{CardKind::Picture, "apple"},
                      {CardKind::Picture, "apple"},
                      {CardKind::Symbol, "="},
                      {CardKind::Placeholder, "?"}}},
        // Capitals, spaces and other marks only separate tokens; a lone letter is a word of its own.
        EquationCase{"How Many ! x", {{CardKind::Picture, "ow"}, {CardKind::Picture, "any"}, {CardKind::Symbol, "x"}}},
        EquationCase{"10 - 4, 6 % .",
                     {{CardKind::Numeral, "10"},
                      {CardKind::Symbol, "-"},
                      {CardKind::Numeral, "4"},
                      {CardKind::Symbol, ","},
                      {CardKind::Numeral, "6"},
                      {CardKind::Symbol, "%"},
                      {CardKind::Symbol, "."}}},
        // An unclosed bracket is no character: the digits after it are a numeral.
        EquationCase{"[7 + 1", {{CardKind::Numeral, "7"}, {CardKind::Symbol, "+"}, {CardKind::Numeral, "1"}}},
        EquationCase{"", {}}));

TEST(QuizEquation, ABracketWithoutAUsableNumberIsLoggedAndMakesNoCard) {
    Log::TakeErrors();
    // The first bracket has no digits and the second number is too large for a 32-bit int, so each
    // logs one error. The plus, the equals sign and the question mark remain.
    const auto cards = QuizEquation::Parse("[[]] + [99999999999] = ?");
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].kind, CardKind::Symbol);
    EXPECT_EQ(cards[2].kind, CardKind::Placeholder);
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
}

}  // namespace
