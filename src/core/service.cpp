/*
 * Keeps a per-run table from bare type names to service instances.
 */
#include "core/service.h"

#include <map>

namespace Services {
namespace {

PerRun<std::map<std::string, Ref<Component>>> registered;

}  // namespace

void Note(const std::type_info& type, Ref<Component> instance) {
    std::string name = TypeName(type);
    // Player::PlayerManager is filed as PlayerManager; a type of the same bare name replaces the
    // entry.
    if (const size_t colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    (*registered)[name] = std::move(instance);
}

bool HasInstance(const std::string& typeName) {
    const auto found = registered->find(typeName);
    // Entries are not removed, so the reference itself is tested.
    return found != registered->end() && found->second;
}

}  // namespace Services
