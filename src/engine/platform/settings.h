#pragma once

#include <string>

/// Small stored settings of the device (sound switches, analytics flags), in "settings.db" beside the saves.
namespace StoredSettings {

bool HasKey(const std::string& key);
/// The fallback when the key is absent or its value is not a whole number.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
float GetFloat(const std::string& key, float fallback = 0);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
void DeleteAll();

}  // namespace StoredSettings
