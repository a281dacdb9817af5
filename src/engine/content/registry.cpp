/*
 * Maps names to the functions that decode asset kinds and make components and records. Systems add
 * theirs through the Add functions, and lookups may come from other threads, so one mutex guards
 * all three tables. Makers and decoders are copied out under the lock and run after it is
 * released.
 */
#include "engine/content/registry.h"

#include <map>
#include <mutex>

namespace {

struct Tables {
    std::mutex mutex;
    std::map<std::string, Registry::Decoder, std::less<>> kinds;
    std::map<std::string, Registry::ComponentMaker, std::less<>> components;
    std::map<std::string, Registry::RecordMaker, std::less<>> records;
};

/// Decoders are looked up from the loader threads while systems may still be adding theirs.
Tables& tables() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Tables all;
    return all;
}

template <class Map>
std::vector<std::string> Names(const Map& map) {
    // The mutex is not recursive, so callers must not hold it already. Names come out in sorted
    // order.
    const std::lock_guard lock(tables().mutex);
    std::vector<std::string> names;
    for (const auto& [name, maker] : map) names.push_back(name);
    return names;
}

}  // namespace

namespace Registry {

void AddKind(const std::string& kind, Decoder decoder) {
    const std::lock_guard lock(tables().mutex);
    // Adding a name again replaces the earlier decoder.
    tables().kinds[kind] = std::move(decoder);
}

void AddComponent(std::string_view name, ComponentMaker maker) {
    const std::lock_guard lock(tables().mutex);
    tables().components[std::string(name)] = maker;
}

void AddRecord(std::string_view name, RecordMaker maker) {
    const std::lock_guard lock(tables().mutex);
    tables().records[std::string(name)] = maker;
}

Decoder FindKind(const std::string& kind) {
    const std::lock_guard lock(tables().mutex);
    const auto found = tables().kinds.find(kind);
    // An unknown kind gives an empty decoder, which the caller must test before calling.
    return found == tables().kinds.end() ? Decoder() : found->second;
}

std::unique_ptr<Component> MakeComponent(const std::string& name) {
    ComponentMaker maker = nullptr;
    {
        const std::lock_guard lock(tables().mutex);
        const auto found = tables().components.find(name);
        if (found != tables().components.end()) maker = found->second;
    }
    return maker ? maker() : nullptr;
}

Shared<DataAsset> MakeRecord(const std::string& name) {
    RecordMaker maker = nullptr;
    {
        const std::lock_guard lock(tables().mutex);
        const auto found = tables().records.find(name);
        if (found != tables().records.end()) maker = found->second;
    }
    // Null for a name that was never added.
    return maker ? maker() : nullptr;
}

std::vector<std::string> ComponentNames() { return Names(tables().components); }
std::vector<std::string> RecordNames() { return Names(tables().records); }

}  // namespace Registry
