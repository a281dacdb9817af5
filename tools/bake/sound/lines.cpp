/*
 * Gathers the spoken lines of a locale into one table by key, and compares the tables of all
 * locales. Problems are collected as text rather than thrown, so one pass can report many.
 * ReadLines refuses a key that is already in the table while AddNumbers overwrites it, so the
 * order of the two calls decides which wins.
 */
#include "bake/sound/lines.h"

#include <fmt/format.h>

#include <set>

#include "bake/sound/number_words.h"
#include "engine/content/data.h"

void ReadLines(const Data& data, LineTable& table, std::vector<std::string>& problems) {
    if (!data.isMap()) {
        // An empty document is accepted and adds nothing.
        if (!data.isNull()) problems.push_back(data.Where() + ": expected speakers, each with a map of key to text");
        return;
    }
    for (const Data& speaker : data.items) {
        if (!speaker.isMap()) {
            problems.push_back(speaker.Where() + ": '" + speaker.key + "' needs a map of key to text");
            continue;
        }
        for (const Data& line : speaker.items) {
            if (!line.isScalar() || line.text.empty()) {
                problems.push_back(line.Where() + ": the line '" + line.key + "' needs its words");
            } else if (const auto known = table.find(line.key); known != table.end()) {
                // Keys are shared by all speakers, so a second speaker cannot reuse one; the first
                // line read stays.
                problems.push_back(line.Where() + ": '" + line.key + "' is said already at " + known->second.where);
            } else {
                table[line.key] = {speaker.key, line.text, line.Where()};
            }
        }
    }
}

void AddNumbers(const std::string& locale, LineTable& table) {
    for (int n = 1; n <= 100; ++n) {
        table[fmt::format("number_{}", n)] = {"narrator", NumberWords(locale, n, false), "the spoken numbers"};
        table[fmt::format("count_{}", n)] = {"narrator", NumberWords(locale, n, true), "the spoken numbers"};
    }
}

std::vector<std::string> MissingLines(const std::map<std::string, LineTable>& locales) {
    std::set<std::string> keys;
    for (const auto& [locale, table] : locales) {
        for (const auto& [key, line] : table) keys.insert(key);
    }
    std::vector<std::string> problems;
    for (const auto& key : keys) {
        const Line* example = nullptr;
        for (const auto& [locale, table] : locales) {
            // The last locale holding the key wins. Never null afterwards, since each key came
            // from one of these tables. If only pt lacks a key, the message points to where es has
            // it.
            if (const auto found = table.find(key); found != table.end()) example = &found->second;
        }
        for (const auto& [locale, table] : locales) {
            if (!table.contains(key)) {
                problems.push_back(fmt::format("lines/{}: lacks '{}', which {} has", locale, key, example->where));
            }
        }
    }
    return problems;
}
