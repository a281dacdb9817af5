#pragma once

#include <filesystem>
#include <string>

/// Small values that outlive a run: the sound switches, the chosen language. Kept in memory until a file is opened,
/// and then written through to it on every change.
namespace StoredSettings {

/// Reads what the file holds; a missing file is an empty store. An unreadable line is logged and skipped.
void Open(const std::filesystem::path& file);
/// Forgets every value, and the file, for the next run in this process.
void Close();

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);

}  // namespace StoredSettings
