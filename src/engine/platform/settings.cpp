/*
 * Turns typed settings into text and back over one key-value file. Each call asks `SettingsFile`
 * for it anew, so the file opens at first use and a later `Open` or `Close` takes effect at the
 * next call.
 */
#include "engine/platform/settings.h"

#include <charconv>

#include "engine/platform/store.h"

namespace StoredSettings {

bool HasKey(const std::string& key) { return SettingsFile().Has(key); }

int GetInt(const std::string& key, int fallback) {
    const auto text = SettingsFile().Get(key);
    if (!text) return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be the number: "12" gives 12, while "12px" stops at the "p" and gives
    // the fallback, as does a value too large for int.
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return SettingsFile().Get(key).value_or(fallback);
}

float GetFloat(const std::string& key, float fallback) {
    const auto text = SettingsFile().Get(key);
    if (!text) return fallback;
    float value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

void SetInt(const std::string& key, int value) { SettingsFile().Set(key, std::to_string(value)); }
void SetString(const std::string& key, const std::string& value) { SettingsFile().Set(key, value); }
// Written in the shortest form that reads back as the same float.
void SetFloat(const std::string& key, float value) { SettingsFile().Set(key, fmt::format("{}", value)); }
void DeleteKey(const std::string& key) { SettingsFile().Remove(key); }
void DeleteAll() { SettingsFile().RemoveAll(); }

}  // namespace StoredSettings
