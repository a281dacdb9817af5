#pragma once

#include <filesystem>
#include <string>

/// Small stored settings of the device (sound switches, the language, analytics flags), in "settings.db" beside the
/// saves unless another file is opened.
namespace StoredSettings {

/// Uses this file from now on.
void Open(const std::filesystem::path& file);
/// Closes the file; until the next `Open` or `StoreFolder::Set`, values live in memory only.
void Close();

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

inline bool Has(const std::string& key) { return HasKey(key); }
inline void Remove(const std::string& key) { DeleteKey(key); }

}  // namespace StoredSettings
