/*
 * Keeps text values by key in SQLite files and owns the two that the game uses, one for saves and
 * one for settings. Opening moves a damaged file aside and starts a fresh one; a file that cannot
 * be opened for writing is tried for reading only, and memory is the last resort. Every change
 * goes through one transaction in `Write`. Both stores open at first use, wherever the folder or
 * file chosen by then points, and stay there until they are reset.
 */
#include "engine/platform/store.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "engine/platform/paths.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace {

// Owns one prepared statement and finalizes it at the end of its scope, on every return path.
// `ready` must hold before `Bind` or `Step`.
struct Statement {
    // Declared before `prepared`, as members are initialised in this order: the other way round,
    // this null would overwrite the handle that the prepare call has just stored.
    sqlite3_stmt* handle = nullptr;
    bool prepared = false;
    int status = SQLITE_OK;

    Statement(sqlite3* db, const char* sql)
        : prepared(sqlite3_prepare_v2(db, sql, -1, &handle, nullptr) == SQLITE_OK) {}
    ~Statement() { sqlite3_finalize(handle); }
    bool ready() const { return prepared && handle; }
    void Bind(int index, const std::string& text) {
        // SQLite copies the text during the call, so the string may go before the statement steps.
        sqlite3_bind_text(handle, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return status = sqlite3_step(handle); }
    std::string Column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, index));
        return text ? std::string(text, size_t(sqlite3_column_bytes(handle, index))) : std::string();
    }
};

bool Damaged(int status) {
    // The low byte of an extended code is its primary code: 267, a kind of corruption, gives 267 &
    // 255 = 11, which is SQLITE_CORRUPT.
    const int primary = status & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// A full disk shows as SQLITE_FULL when pages cannot be added, and as an I/O error with ENOSPC when the shared
/// memory file beside the store cannot grow.
bool DiskFull(sqlite3* db) {
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    if (primary == SQLITE_FULL) return true;
    // The system's error is kept from the last I/O failure, so it speaks only for one.
    const int system = sqlite3_system_errno(db);
    return (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && (system == ENOSPC || system == EDQUOT);
}

/// Why the last call on the store failed, for the log.
std::string Why(sqlite3* db) {
    if (!db) return "there is no store";
    return DiskFull(db) ? Paths::WriteError(ENOSPC) : sqlite3_errmsg(db);
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, std::string tag)
    : m_file(std::move(file)), m_tag(std::move(tag)) {
    if (Open()) return;
    Log::Error("[{}] The store cannot be opened at {}: {}; this run keeps its values in memory only", m_tag,
               m_file.string(), m_openFailure);
    sqlite3_close(m_db);
    m_db = nullptr;
    m_onDisk = false;
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK || Prepare() != Health::Good) {
        // From here on a null `m_db` means no store at all: reads find nothing, and writes fail
        // with a logged error.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

KeyValueFile::~KeyValueFile() { sqlite3_close(m_db); }

// Leaves `m_db` open and prepared on success, and null on failure with the reason in
// `m_openFailure`. A second round happens only after damage in the first; if the file is still
// damaged then, the method gives up.
bool KeyValueFile::Open() {
    std::error_code ignored;
    if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), ignored);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int opened = sqlite3_open_v2(m_file.c_str(), &m_db, flags, nullptr);
        const Health health = opened == SQLITE_OK ? Prepare() : Damaged(opened) ? Health::Damaged : Health::Failed;
        if (health == Health::Good) {
            m_onDisk = true;
            return true;
        }
        // Read before the close, since the error belongs to the connection. SQLite usually leaves
        // a handle even when the open fails, so that case needs the close too.
        m_openFailure = Why(m_db);
        const bool full = m_db && DiskFull(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
        if (health == Health::Failed && std::filesystem::exists(m_file, ignored)) {
            // A store in a folder that cannot be written still reads; its saves fail and are logged.
            // Opened as unchanging, so that no journal or lock files are needed beside it.
            const std::string uri = "file:" + m_file.string() + "?immutable=1";
            if (sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                Prepare() == Health::Good) {
                m_onDisk = true;
                // Its saves fail for the reason it could not be opened for writing, when that was a full disk.
                if (full) m_cannotWrite = m_openFailure;
                return true;
            }
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        if (health != Health::Damaged || attempt > 0) return false;
        MoveAside();
    }
    return false;
}

// Tells damage from other failures by the connection's last error, so `failed` has to run before
// another call on `m_db` replaces it.
KeyValueFile::Health KeyValueFile::Prepare() {
    const auto failed = [this] { return Damaged(sqlite3_extended_errcode(m_db)) ? Health::Damaged : Health::Failed; };
    // A second copy of the game waits its turn rather than failing at once.
    sqlite3_busy_timeout(m_db, 1500);
    {
        Statement journal(m_db, "PRAGMA journal_mode=WAL");
        if (!journal.ready()) return failed();
        journal.Step();
    }
    // With a write-ahead log, FULL syncs at each commit; at NORMAL a power cut could undo the
    // latest ones, though `Write` had returned true.
    sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    {
        Statement check(m_db, "PRAGMA quick_check");
        if (!check.ready() || check.Step() != SQLITE_ROW) return failed();
        if (check.Column(0) != "ok") {
            Log::Error("[{}] The store fails its check: {}", m_tag, check.Column(0));
            return Health::Damaged;
        }
    }
    const bool readOnly = sqlite3_db_readonly(m_db, "main") == 1;
    if (!readOnly && !Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")) {
        return failed();
    }
    // A store open for reading only may lack the table, which is not created there. Preparing this
    // then fails, and the file is not used.
    Statement table(m_db, "SELECT count(*) FROM entries");
    if (!table.ready()) return failed();
    return table.Step() == SQLITE_ROW ? Health::Good : failed();
}

void KeyValueFile::MoveAside() {
    const DateTime now = Time::LocalNow();
    const std::string stamp =
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
    std::filesystem::path aside;
    std::error_code ignored;
    for (int n = 0;; ++n) {
        aside = m_file;
        aside += ".damaged-" + stamp + (n ? "-" + std::to_string(n) : "");
        if (!std::filesystem::exists(aside, ignored)) break;
    }
    std::error_code failed;
    std::filesystem::rename(m_file, aside, failed);
    // The log and journal belong to the damaged file. Left in place, they could be taken for those
    // of the fresh store that `Open` creates next under the old name.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path companion = m_file, companionAside = aside;
        companion += side;
        companionAside += side;
        if (std::filesystem::exists(companion, ignored)) std::filesystem::rename(companion, companionAside, ignored);
    }
    if (failed) {
        Log::Error("[{}] The store at {} is damaged and could not be moved aside: {}", m_tag, m_file.string(),
                   failed.message());
    } else {
        Log::Error("[{}] The store at {} is damaged; it was moved to {} and a fresh one begun", m_tag, m_file.string(),
                   aside.string());
    }
}

bool KeyValueFile::Run(const char* sql) {
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// An absent key, a missing store and a failed read all give nullopt; a failed step is logged,
// which tells it from absence.
std::optional<std::string> KeyValueFile::Get(const std::string& key) const {
    if (!m_db) return std::nullopt;
    Statement read(m_db, "SELECT value FROM entries WHERE key = ?1");
    if (!read.ready()) return std::nullopt;
    read.Bind(1, key);
    if (read.Step() == SQLITE_ROW) return read.Column(0);
    if (read.status != SQLITE_DONE) Log::Error("[{}] Could not read '{}': {}", m_tag, key, sqlite3_errmsg(m_db));
    return std::nullopt;
}

bool KeyValueFile::Has(const std::string& key) const { return Get(key).has_value(); }

std::vector<std::string> KeyValueFile::Keys() const {
    std::vector<std::string> keys;
    if (!m_db) return keys;
    Statement read(m_db, "SELECT key FROM entries ORDER BY key");
    while (read.ready() && read.Step() == SQLITE_ROW) keys.push_back(read.Column(0));
    return keys;
}

bool KeyValueFile::Set(const std::string& key, const std::string& value) { return Write({{key, value}}, {}, false); }
bool KeyValueFile::Set(const Entries& entries) { return Write(entries, {}, false); }
bool KeyValueFile::Remove(const std::string& key) { return Write({}, {key}, false); }
bool KeyValueFile::RemoveAll() { return Write({}, {}, true); }

// Clears first, then removes, then puts, so an entry survives a clear or removal in the same call.
// Of entries with the same key the last one wins. An empty batch commits an empty transaction and
// returns true.
bool KeyValueFile::Write(const Entries& entries, const std::vector<std::string>& removals, bool clear) {
    const std::string what = !entries.empty()    ? "'" + entries.front().first + "'"
                             : !removals.empty() ? "'" + removals.front() + "'"
                                                 : "everything";
    if (!m_db) {
        Log::Error("[{}] Could not save {}: there is no store", m_tag, what);
        return false;
    }
    const auto fail = [&] {
        // Logged before the rollback, which could replace the error that `Why` reads. The rollback
        // also ends a transaction whose COMMIT failed, so that it does not block the next BEGIN.
        Log::Error("[{}] Could not save {}: {}", m_tag, what, m_cannotWrite.empty() ? Why(m_db) : m_cannotWrite);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // Immediate, so that a second copy of the game cannot interleave its own write.
    if (!Run("BEGIN IMMEDIATE")) return fail();
    if (clear && !Run("DELETE FROM entries")) return fail();
    for (const auto& key : removals) {
        Statement remove(m_db, "DELETE FROM entries WHERE key = ?1");
        if (!remove.ready()) return fail();
        remove.Bind(1, key);
        if (remove.Step() != SQLITE_DONE) return fail();
    }
    for (const auto& [key, value] : entries) {
        Statement put(m_db,
                      "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                      "excluded.value");
        if (!put.ready()) return fail();
        put.Bind(1, key);
        put.Bind(2, value);
        if (put.Step() != SQLITE_DONE) return fail();
    }
    if (!Run("COMMIT")) return fail();
    return true;
}

namespace {

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

PerRun<std::shared_ptr<KeyValueFile>> s_saves, s_settings;
/// Set by `StoredSettings::Open` and `Close`: ":memory:" after a close.
std::filesystem::path s_settingsFile;

}  // namespace

namespace StoreFolder {

void Set(const std::filesystem::path& folder) {
    ChosenFolder() = folder;
    s_settingsFile.clear();
}
std::filesystem::path Get() { return ChosenFolder().empty() ? Paths::Data() : ChosenFolder(); }
void CloseAll() {
    // Destroys the open store, so references got earlier from `SettingsFile` or `SaveStore::File`
    // must not be used after this.
    s_saves->reset();
    s_settings->reset();
}

}  // namespace StoreFolder

KeyValueFile& SettingsFile() {
    if (!*s_settings) {
        const auto file = s_settingsFile.empty() ? StoreFolder::Get() / "settings.db" : s_settingsFile;
        *s_settings = std::make_shared<KeyValueFile>(file, "StoredSettings");
    }
    return **s_settings;
}

namespace StoredSettings {

void Open(const std::filesystem::path& file) {
    s_settings->reset();
    s_settingsFile = file;
}

void Close() {
    s_settings->reset();
    // SQLite's name for a database in memory. Each opening starts empty, so what is set after a
    // close is lost at the next `Open`.
    s_settingsFile = ":memory:";
}

}  // namespace StoredSettings

namespace SaveStore {

KeyValueFile& File() {
    if (!*s_saves) *s_saves = std::make_shared<KeyValueFile>(StoreFolder::Get() / "saves.db", "SaveStore");
    return **s_saves;
}

bool DeleteFile(const std::string& name) {
    // a plain name inside the store's folder, and never the saves themselves
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        name == "saves") {
        Log::Error("[SaveStore] '{}' is not the name of a file of its own", name);
        return false;
    }
    const auto file = StoreFolder::Get() / (name + ".db");
    bool removed = false;
    for (const char* side : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path each = file;
        each += side;
        std::error_code failed;
        // A file that is not there gives false without an error, so missing companions stay quiet.
        removed |= std::filesystem::remove(each, failed);
        if (failed) Log::Error("[SaveStore] Could not delete {}: {}", each.string(), failed.message());
    }
    return removed;
}

std::optional<int> LoadInt(const std::string& key) {
    const auto text = Load(key);
    if (!text) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The same rule as in `StoredSettings::GetInt`, but a bad value is logged here, while an
    // absent key returns quietly above.
    if (error != std::errc() || end != text->data() + text->size()) {
        Log::Error("[SaveStore] '{}' holds '{}', which is not a whole number", key, *text);
        return std::nullopt;
    }
    return value;
}

}  // namespace SaveStore
