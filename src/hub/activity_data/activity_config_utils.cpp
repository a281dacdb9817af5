/*
 * Cleans authored strings with one shared trim that strips whitespace at both ends; the optional
 * form then drops inner spaces as well, while the list form rewrites the caller's own vector.
 */
#include "hub/activity_data/activity_config_utils.h"

#include <algorithm>
#include <cctype>

namespace Hub {
namespace {

std::string Trimmed(const std::string& text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // In blank text first stops at the end and last at the beginning, so the test fails and an
    // empty string is returned.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::optional<std::string> ActivityConfigUtils::TrimString(const std::optional<std::string>& str) {
    if (!str) return std::nullopt;
    std::string text = Trimmed(*str);
    std::erase(text, ' ');
    return text;
}

std::vector<std::string>* ActivityConfigUtils::TrimStrings(std::vector<std::string>* arr) {
    if (!arr || arr->empty() || arr->front().empty()) return nullptr;
    for (std::string& entry : *arr) entry = Trimmed(entry);
    return arr;
}

}  // namespace Hub
