/*
 * Works out each folder afresh on every call from one shared setting, `g_dataDir`. When that is
 * set, every kind of file gets its own subfolder of it; otherwise the XDG variables decide, with
 * fallbacks under the home folder. The folders are only named here, not created.
 */
#include "engine/platform/paths.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/scene/per_run.h"

namespace fs = std::filesystem;

namespace Paths {
namespace {
constexpr const char* kApp = "tallycubes";
PerRun<fs::path> g_dataDir;

fs::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::temp_directory_path();
}

/// An XDG variable when it holds an absolute path, else the fallback under home.
fs::path Xdg(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value && fs::path(value).is_absolute()) return value;
    return Home() / fallback;
}

fs::path Under(const char* inDataDir, const char* variable, const char* fallback) {
    if (!g_dataDir->empty()) return *g_dataDir / inDataDir;
    return Xdg(variable, fallback) / kApp;
}

/// XDG_PICTURES_DIR from user-dirs.dirs, whose lines read XDG_PICTURES_DIR="$HOME/Pictures".
fs::path UserPictures() {
    std::ifstream file(Xdg("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        // Matches at the start of a line only, so a line commented out with "#" is passed over.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // "$HOME/Pictures" leaves "/Pictures" once its five characters are cut. The leading slash
        // has to go too, since joining an absolute path would replace the home folder rather than
        // extend it.
        if (value.rfind("$HOME", 0) == 0) return Home() / fs::path(value.substr(5)).relative_path();
        if (fs::path(value).is_absolute()) return value;
    }
    return Home() / "Pictures";
}
}  // namespace

// Made absolute at once, so that a later change of working directory does not move the files.
void SetDataDir(const fs::path& folder) { g_dataDir = folder.empty() ? fs::path() : fs::absolute(folder); }

fs::path Data() { return Under("data", "XDG_DATA_HOME", ".local/share"); }
fs::path Cache() { return Under("cache", "XDG_CACHE_HOME", ".cache"); }
fs::path Config() { return Under("config", "XDG_CONFIG_HOME", ".config"); }
fs::path State() { return Under("state", "XDG_STATE_HOME", ".local/state"); }
fs::path Pictures() { return g_dataDir->empty() ? UserPictures() / "Tallycubes" : *g_dataDir / "pictures"; }

std::string WriteError(int error) {
    if (error == ENOSPC || error == EDQUOT) return "the disk is full";
    return std::generic_category().message(error);
}

}  // namespace Paths
