#include "core/utils/paths.h"

#include "engine/platform/paths.h"

namespace Paths {
namespace {

std::string& Chosen() {
    static std::string folder;
    return folder;
}

// The engine's data folder, which follows --data-dir and the XDG data home.
std::string DefaultFolder() { return Paths::Data().string(); }

}  // namespace

std::string PersistentData() { return Chosen().empty() ? DefaultFolder() : Chosen(); }

void SetPersistentData(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Chosen() = std::move(folder);
}

}  // namespace Paths
