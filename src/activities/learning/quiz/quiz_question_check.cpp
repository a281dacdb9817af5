/*
 * Tests quiz questions by working out their equations. Holds puts a number in the equation's gap
 * and evaluates the cards that Parse returns, either as two sides of a comparison or as a counting
 * row. Check runs it for the answer and for the other options, then compares the question's
 * numbers with the level's limit, the characters listed to load and the picture counts.
 * CheckRecord goes through a record, gathering those counts from the picture objects before it
 * calls Check. Faults are appended to the caller's list and do not stop the checking, so one
 * question can add several lines.
 */
#include "activities/learning/quiz/quiz_question_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "activities/learning/quiz/quiz_equation.h"
#include "engine/content/content.h"
#include "hub/widgets/quiz_question_object.h"

using ActivityData::ActivityQuizQuestion;
using ActivityData::ActivityQuizQuestionVisualType;
using QuizEquation::Card;
using QuizEquation::CardKind;

namespace QuizQuestionCheck {

namespace {

/// Folder of the picture objects, named by their keys.
constexpr const char* kThings = "activities/quiz/things/";

/// A run of terms joined by plus and minus; a picture counts as one thing, so that "apple apple" is two.
std::optional<int> Sum(const std::vector<Card>& cards, size_t from, size_t to, int gap) {
    if (from >= to) return std::nullopt;
    int total = 0, sign = 1;
    // True while a number has to come next: at the start and after a plus or minus. It refuses a
    // leading sign, two signs in a row and two numbers side by side, and at the end it catches a
    // trailing sign.
    bool expectTerm = true;
    for (size_t i = from; i < to; ++i) {
        const Card& card = cards[i];
        std::optional<int> term;
        if (card.kind == CardKind::Character) term = card.number;
        if (card.kind == CardKind::Numeral) term = std::stoi(card.text);
        if (card.kind == CardKind::Placeholder) term = gap;
        if (card.kind == CardKind::Picture) {
            // Pictures need no plus between them, so expectTerm is not tested. The sign goes back
            // to plus after each one: "apple apple - apple" runs 1, 2, 1.
            total += sign;
            sign = 1;
            expectTerm = false;
            continue;
        }
        if (term) {
            if (!expectTerm) return std::nullopt;
            total += sign * *term;
            sign = 1;
            expectTerm = false;
        } else if (card.kind == CardKind::Symbol && (card.text == "+" || card.text == "-") && !expectTerm) {
            sign = card.text == "+" ? 1 : -1;
            expectTerm = true;
        } else {
            // Anything else, such as a second equals sign or a comma, makes the whole side
            // unreadable.
            return std::nullopt;
        }
    }
    if (expectTerm) return std::nullopt;
    return total;
}

// Unlike Sum, this gives no value for a picture, so pictures cannot stand in a counting row.
std::optional<int> Term(const Card& card, int gap) {
    if (card.kind == CardKind::Character) return card.number;
    if (card.kind == CardKind::Numeral) return std::stoi(card.text);
    if (card.kind == CardKind::Placeholder) return gap;
    return std::nullopt;
}

}  // namespace

bool Holds(const std::string& equation, int value) {
    const auto cards = QuizEquation::Parse(equation);
    if (cards.empty()) return false;
    // The first equals sign or monster splits the cards into two sides. For "[2] + [3] = ?" with
    // value 5 both sides come to 5 and it holds; with 4 it does not.
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        const bool equals = card.kind == CardKind::Symbol && card.text == "=";
        if (equals || card.kind == CardKind::Monster) {
            const auto left = Sum(cards, 0, i, value), right = Sum(cards, i + 1, cards.size(), value);
            // An empty side has no sum, so "= 5" is false rather than a comparison with zero.
            if (!left || !right) return false;
            if (equals) return *left == *right;
            // The monster's open mouth faces the bigger side: left unless mirrored.
            return card.mirrored ? *left < *right : *left > *right;
        }
    }
    // A counting row: numbers a comma apart, each one step on from the last.
    std::vector<int> row;
    // Even positions must be numbers and the odd ones between them commas, hence the step of two.
    for (size_t i = 0; i < cards.size(); i += 2) {
        const auto term = Term(cards[i], value);
        if (!term) return false;
        if (i + 1 < cards.size() && !(cards[i + 1].kind == CardKind::Symbol && cards[i + 1].text == ",")) return false;
        row.push_back(*term);
    }
    // A lone number holds when it equals the value, so a lone "?" holds for every value. It also
    // has to return here, because the step below reads a second entry.
    if (row.size() == 1) return row.front() == value;
    // The first two numbers set the step, which may be negative or more than one: "10, 8, ?" has
    // step -2 and holds for 6 only.
    const int step = row[1] - row[0];
    if (step == 0) return false;
    for (size_t i = 2; i < row.size(); ++i) {
        if (row[i] - row[i - 1] != step) return false;
    }
    return true;
}

void Check(const ActivityQuizQuestion& question, int level, const std::vector<int>& pictureCounts,
           std::vector<std::string>& problems) {
    const std::string where = fmt::format("question {}", question.m_id);
    const auto& options = question.m_options;
    if (options.size() != 2 && options.size() != 3) {
        problems.push_back(fmt::format("{} has {} options, not two or three", where, options.size()));
    }
    // Counting, rather than finding, also catches an answer that is listed twice.
    if (std::ranges::count(options, question.m_answer) != 1) {
        problems.push_back(
            fmt::format("{}: its answer {} is not exactly one of its options", where, question.m_answer));
    }
    if (question.m_equation.find('?') != std::string::npos) {
        if (!Holds(question.m_equation, question.m_answer)) {
            problems.push_back(
                fmt::format("{}: '{}' is not right for the answer {}", where, question.m_equation, question.m_answer));
        }
        // A wrong option that also fits would give the question two right answers. In "? > 3" with
        // answer 5, the option 4 is reported because it holds too.
        for (const int option : options) {
            if (option != question.m_answer && Holds(question.m_equation, option)) {
                problems.push_back(fmt::format("{}: '{}' is right for {} too", where, question.m_equation, option));
            }
        }
    } else if (question.m_visualType == ActivityQuizQuestionVisualType::Image &&
               !Holds(question.m_equation, question.m_answer)) {
        // With no gap to fill, the value matters only to an equation that is one number, which
        // must be the answer itself.
        problems.push_back(
            fmt::format("{}: '{}' does not show the answer {}", where, question.m_equation, question.m_answer));
    }
    const int highest = ActivityData::HighestNumber(level);
    // Gathers the numbers the question can show: options, answer, and the characters and numerals
    // of its equation. The gap adds none, since the options already cover it.
    std::vector<int> numbers = options;
    numbers.push_back(question.m_answer);
    for (const auto& card : QuizEquation::Parse(question.m_equation)) {
        if (card.kind == CardKind::Character) {
            numbers.push_back(card.number);
            if (std::ranges::count(question.m_equationZivavevuvi, card.number) == 0) {
                problems.push_back(
                    fmt::format("{}: the character {} of its equation is not listed to load", where, card.number));
            }
        }
        if (card.kind == CardKind::Numeral) numbers.push_back(std::stoi(card.text));
    }
    for (const int number : numbers) {
        if (number < 0 || number > highest) {
            problems.push_back(fmt::format("{}: {} is beyond the characters met by level {} (up to {})", where, number,
                                           level, highest));
            // One line about the range is enough for a question, however many of its numbers are
            // outside it.
            break;
        }
    }
    if (question.m_visualType == ActivityQuizQuestionVisualType::Image) {
        if (question.m_imageKey.empty()) problems.push_back(fmt::format("{} shows pictures but names none", where));
        // The wrong options are shown as pictures too, so each option needs a picture of its
        // count, not just the answer.
        for (const int option : options) {
            if (std::ranges::count(pictureCounts, option) == 0) {
                problems.push_back(
                    fmt::format("{}: the pictures of '{}' show no {}", where, question.m_imageKey, option));
            }
        }
    }
}

void CheckRecord(const ActivityData::ActivityConfigQuiz& record, std::vector<std::string>& problems) {
    if (record.questions().size() < 5) {
        problems.push_back(fmt::format("a quiz needs five questions or more, not {}", record.questions().size()));
    }
    for (const auto& question : record.questions()) {
        // Starts empty for each question. It stays empty when the pictures are missing or do not
        // load, and Check then reports every option as having no picture.
        std::vector<int> counts;
        if (question.m_visualType == ActivityQuizQuestionVisualType::Image && !question.m_imageKey.empty()) {
            const std::string address = kThings + question.m_imageKey;
            if (!Content::Exists(address)) {
                problems.push_back(fmt::format("question {}: there are no pictures '{}'", question.m_id, address));
            } else if (const auto object = Content::LoadNow<QuizQuestionObject>(address)) {
                for (const auto& each : object->sprites) counts.push_back(each.count);
            }
        }
        Check(question, record.level(), counts, problems);
    }
}

}  // namespace QuizQuestionCheck
