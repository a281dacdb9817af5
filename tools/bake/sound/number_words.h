#pragma once

#include <string>
#include <string_view>

/// A number from 1 to 100 written out as a word or words, so that a speech engine says it right. `counting` asks for
/// the words that count things, which differ from the number's own name only in Korean. Empty for an unknown locale
/// or a number out of range.
std::string NumberWords(std::string_view locale, int number, bool counting);
