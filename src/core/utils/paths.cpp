#include "core/utils/paths.h"

#include <cstdlib>

namespace Paths {
namespace {

std::string& Chosen() {
    static std::string folder;
    return folder;
}

std::string DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/tallycubes";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tallycubes";
}

}  // namespace

std::string PersistentData() { return Chosen().empty() ? DefaultFolder() : Chosen(); }

void SetPersistentData(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Chosen() = std::move(folder);
}

}  // namespace Paths
