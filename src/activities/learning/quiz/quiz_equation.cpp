/*
 * Turns the text of an equation into cards in two passes. Parse first cuts the text into tokens
 * from left to right, then hands each token to Classify, which decides the kind of card from the
 * characters alone. A bad bracketed token is dropped and the rest of the equation still comes
 * back, so the result can be shorter than the token list, or empty.
 */
#include "activities/learning/quiz/quiz_equation.h"

#include <charconv>

#include "engine/scene/log.h"

namespace QuizEquation {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
// The marks run from '+' to '/' in ASCII: + , - . /
bool IsMark(char c) { return (c >= '+' && c <= '/') || c == '?' || c == '=' || c == '>' || c == '<' || c == '%'; }

Card Classify(const std::string& token) {
    if (token.find('[') != std::string::npos) {
        std::string digits;
        for (const char c : token) {
            if (c != '[' && c != ']') digits += c;
        }
        int number = -1;
        // from_chars leaves number alone when there are no digits and reports a value too big for
        // an int, so "[]" and an overflowing number both end as -1, which Parse drops.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) number = -1;
        return {CardKind::Character, token, number};
    }
    if (token == "?") return {CardKind::Placeholder, token};
    if (token == ">") return {CardKind::Monster, token};
    if (token == "<") return {CardKind::Monster, token, -1, true};
    bool digits = true;
    for (const char c : token) digits = digits && IsDigit(c);
    if (digits) return {CardKind::Numeral, token};
    // A single lowercase letter also lands here, so a picture's word needs at least two letters.
    if (token.size() == 1) return {CardKind::Symbol, token};
    return {CardKind::Picture, token};
}

}  // namespace

std::vector<Card> Parse(std::string_view equation) {
    std::vector<std::string> tokens;
    size_t i = 0;
    const size_t n = equation.size();
    while (i < n) {
        const char c = equation[i];
        size_t end = i;
        if (c == '[' || IsDigit(c)) {
            // A run of opening brackets and digits closed by a bracket is one token; else the digits alone are.
            while (end < n && (equation[end] == '[' || IsDigit(equation[end]))) ++end;
            // In "[12 + 3" the run "[12" has no closing bracket, so the bracket is skipped and 12
            // is read next as a plain numeral.
            if (end < n && equation[end] == ']') {
                ++end;
            } else {
                end = i;
                while (end < n && IsDigit(equation[end])) ++end;
            }
        } else if (IsLower(c)) {
            while (end < n && IsLower(equation[end])) ++end;
        } else if (IsMark(c)) {
            end = i + 1;
        }
        // No token starts here, so step over one character; without this the loop would never move
        // on.
        if (end == i) {
            ++i;
            continue;
        }
        tokens.emplace_back(equation.substr(i, end - i));
        i = end;
    }
    std::vector<Card> cards;
    for (const auto& token : tokens) {
        Card card = Classify(token);
        if (card.kind == CardKind::Character && card.number < 0) {
            Log::Error("[QuizUIEquationPanel] '{}' names no character number", token);
            continue;
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace QuizEquation
