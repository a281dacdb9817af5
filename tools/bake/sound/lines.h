#pragma once

#include <map>
#include <string>
#include <vector>

struct Data;

/// The locales that the game speaks, in the order that the language picker shows them.
inline const std::vector<std::string> kLocales = {"en", "es", "fr", "pt", "de", "ko"};

/// One voice line as authored.
struct Line {
    std::string speaker, text;
    std::string where;  // file:line
};

/// One language's lines, by key.
using LineTable = std::map<std::string, Line>;

/// Reads a file of `speaker: {key: text}`. A key already in the table, or an entry that is not text, is a problem.
void ReadLines(const Data& data, LineTable& table, std::vector<std::string>& problems);
/// Adds the spoken numbers 1 to 100, said by the narrator: "number_N" names a number, "count_N" counts things.
void AddNumbers(const std::string& locale, LineTable& table);
/// A problem for each key that some locale has and another lacks.
std::vector<std::string> MissingLines(const std::map<std::string, LineTable>& locales);
