/*
 * Empties the cache folder while sparing the folders that hold the game's own files. Clear first
 * refuses outright if the cache holds one of them, then removes the entries one by one, checking
 * each with Holds.
 */
#include "hub/parents/downloaded_content.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/paths.h"
#include "engine/platform/store.h"
#include "engine/scene/log.h"

namespace fs = std::filesystem;

namespace DownloadedContent {
namespace {

/// Whether `entry` is `kept` or holds it.
bool Holds(const fs::path& entry, const fs::path& kept) {
    // Both paths are resolved first, so links and ".." cannot hide that one lies within the other;
    // the tail of a path need not exist.
    const fs::path a = fs::weakly_canonical(entry), b = fs::weakly_canonical(kept);
    auto ai = a.begin(), bi = b.begin();
    // Compares whole path parts, not characters: /a/b holds /a/b/c and itself, but not /a/bc.
    for (; ai != a.end() && bi != b.end(); ++ai, ++bi) {
        if (*ai != *bi) return false;
    }
    return ai == a.end();
}

}  // namespace

int Clear() {
    const fs::path cache = Paths::Cache();
    std::error_code error;
    if (!fs::is_directory(cache, error)) return 0;
    const fs::path kept[] = {Paths::Data(), Paths::Config(), Paths::State(), Paths::Pictures(), StoreFolder::Get()};
    for (const auto& each : kept) {
        if (Holds(cache, each)) {
            Log::Error("[DownloadedContent] The cache folder {} holds the game's own files; it is left alone",
                       cache.string());
            return 0;
        }
    }
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(cache, error)) {
        bool keep = false;
        for (const auto& each : kept) keep = keep || Holds(entry.path(), each);
        if (keep) continue;
        // Counts top-level entries, so a folder with fifty files adds one. A failure is logged and
        // the loop goes on with the next entry.
        fs::remove_all(entry.path(), error);
        if (error) {
            Log::Warning("[DownloadedContent] Cannot remove {}: {}", entry.path().string(), error.message());
            error.clear();
        } else {
            ++removed;
        }
    }
    Log::Info("[DownloadedContent] Cleared {} entries from the cache", removed);
    return removed;
}

}  // namespace DownloadedContent
