/*
 * Finds the choice that takes the fewest edits to reach from a misspelt word, and phrases it as
 * the tail of an error message. Each choice is measured twice, as written and with a leading `m_`
 * taken off both words, and the smaller distance counts.
 */
#include "engine/content/nearest.h"

#include <algorithm>
#include <cctype>

namespace {

/// Edits between two words, case ignored, so that "dozedelay" finds "m_dozeDelay" by way of its prefix too.
size_t Distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the single row has overwritten by then.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const bool same = std::tolower(uint8_t(a[i - 1])) == std::tolower(uint8_t(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string_view WithoutPrefix(std::string_view name) { return name.starts_with("m_") ? name.substr(2) : name; }

}  // namespace

std::string DidYouMean(std::string_view word, const std::vector<std::string_view>& choices) {
    std::string_view best;
    // One past the furthest distance accepted: 8 letters allow 2 edits, 12 allow 4. Among equals
    // the first choice wins.
    size_t bestDistance = std::max<size_t>(2, word.size() / 3) + 1;
    for (const auto choice : choices) {
        const size_t distance = std::min(Distance(word, choice), Distance(WithoutPrefix(word), WithoutPrefix(choice)));
        if (distance < bestDistance) {
            best = choice;
            bestDistance = distance;
        }
    }
    return best.empty() ? "" : "; did you mean " + std::string(best) + "?";
}
