#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

/// A file of text values by key on SQLite. Every write is whole or absent, and on disk when the call returns; a file
/// that cannot be read is moved aside and a fresh one begun, and a write that fails keeps what was stored.
class KeyValueFile {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// `tag` begins the log lines. When the file cannot be opened at all the values live in memory for this run.
    KeyValueFile(std::filesystem::path file, std::string tag);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    const std::filesystem::path& file() const { return m_file; }
    /// False when the values are held in memory only.
    bool onDisk() const { return m_onDisk; }

    std::optional<std::string> Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    std::vector<std::string> Keys() const;
    /// Each returns false, with an error logged, when nothing was written.
    bool Set(const std::string& key, const std::string& value);
    /// All of them in one transaction.
    bool Set(const Entries& entries);
    bool Remove(const std::string& key);
    bool RemoveAll();

private:
    enum class Health { Good, Damaged, Failed };

    bool Open();
    Health Prepare();
    void MoveAside();
    bool Run(const char* sql);
    bool Write(const Entries& entries, const std::vector<std::string>& removals, bool clear);

    std::filesystem::path m_file;
    std::string m_tag;
    sqlite3* m_db = nullptr;
    bool m_onDisk = false;
    /// Why the store could not be opened for writing, and why its saves fail when it was opened to read only.
    std::string m_openFailure, m_cannotWrite;
};

/// Where the save store and the stored settings keep their files.
namespace StoreFolder {

/// An empty folder is the game's data folder (`Paths::Data`). Files already open stay where they are until `CloseAll`.
void Set(const std::filesystem::path& folder);
std::filesystem::path Get();
/// Closes the save store and the stored settings, so that the next use opens them afresh.
void CloseAll();

}  // namespace StoreFolder

/// The file of the stored settings.
KeyValueFile& SettingsFile();

/// The player's saves: typed records kept as text under keys, in "saves.db".
namespace SaveStore {

KeyValueFile& File();
inline bool HasKey(const std::string& key) { return File().Has(key); }
inline std::optional<std::string> Load(const std::string& key) { return File().Get(key); }
inline bool Save(const std::string& key, const std::string& value) { return File().Set(key, value); }
inline bool SaveAll(const KeyValueFile::Entries& entries) { return File().Set(entries); }
inline bool DeleteKey(const std::string& key) { return File().Remove(key); }
/// Deletes the store's file of that name ("name.db" beside the saves), if there is one; true when one was deleted.
bool DeleteFile(const std::string& name);
std::optional<int> LoadInt(const std::string& key);
inline bool SaveInt(const std::string& key, int value) { return Save(key, std::to_string(value)); }

}  // namespace SaveStore
