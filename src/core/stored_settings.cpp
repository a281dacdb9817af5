/*
 * Keeps text keys and values in a map in memory and mirrors it to a file of key=value lines. Open
 * replaces the map with what the file holds; from then on each change made through SetString or
 * Remove rewrites the whole file by way of Save. Integers are kept as decimal text, so SetInt
 * passes through SetString and its checks. Nothing here locks the shared store, so calls must not
 * overlap across threads.
 */
#include "core/stored_settings.h"

#include <charconv>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/scene/log.h"

namespace StoredSettings {
namespace {

struct Store {
    std::filesystem::path file;
    std::map<std::string, std::string> values;
};

Store& store() {
    static Store s;
    return s;
}

/// Writes a new file beside the old and swaps it in, so that a crash leaves one whole copy or the other.
void Save() {
    const Store& s = store();
    // With no file open, values live in memory only, and the next Open clears them.
    if (s.file.empty()) return;
    const auto fresh = s.file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        for (const auto& [key, value] : s.values) out << key << '=' << value << '\n';
        if (!out) {
            Log::Error("[StoredSettings] cannot write {}", fresh);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(fresh, s.file, error);
    if (error) Log::Error("[StoredSettings] cannot replace {}: {}", s.file.string(), error.message());
}

}  // namespace

void Open(const std::filesystem::path& file) {
    Store& s = store();
    s.file = file;
    s.values.clear();
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) {
            Log::Error("[StoredSettings] {}:{}: expected key=value", file.string(), number);
            continue;
        }
        // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c". A key that
        // occurs twice keeps its last value.
        s.values[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

void Close() {
    store().file.clear();
    store().values.clear();
}

bool Has(const std::string& key) { return store().values.contains(key); }

int GetInt(const std::string& key, int fallback) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return fallback;
    int value = fallback;
    const auto& text = found->second;
    // Parsing stops at the first character that is no digit: "12px" gives 12, while "px" or a
    // number too large for an int gives the fallback.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return fallback;
    return value;
}

void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

std::string GetString(const std::string& key, const std::string& fallback) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? fallback : found->second;
}

void SetString(const std::string& key, const std::string& value) {
    // Refuses what Open could not read back as the same pair, before the map or the file is
    // touched.
    if (key.empty() || key.find_first_of("=\n") != std::string::npos || value.find('\n') != std::string::npos) {
        Log::Error("[StoredSettings] cannot keep '{}': keys and values are single lines, and keys have no '='", key);
        return;
    }
    store().values[key] = value;
    Save();
}

void Remove(const std::string& key) {
    if (store().values.erase(key) > 0) Save();
}

}  // namespace StoredSettings
