#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The cards that an equation's text stands for, in reading order.
namespace QuizEquation {

enum class CardKind { Character, Numeral, Symbol, Placeholder, Monster, Picture };

struct Card {
    CardKind kind = CardKind::Symbol;
    /// The token as written: the numeral's digits, the symbol, or the picture's word.
    std::string text;
    /// The character's number; -1 for other cards.
    int number = -1;
    /// A "less than" monster faces the other way.
    bool mirrored = false;

    bool operator==(const Card&) const = default;
};

/// Splits an equation such as "[2] + [3] = ?" into cards. Spaces, capitals and other marks only separate tokens. A
/// bracketed token that holds no usable number is logged and makes no card.
std::vector<Card> Parse(std::string_view equation);

}  // namespace QuizEquation
