#pragma once

#include <string>
#include <string_view>
#include <vector>

/// "; did you mean NAME?" for the choice nearest to a misspelt word, or nothing when none is close.
std::string DidYouMean(std::string_view word, const std::vector<std::string_view>& choices);
