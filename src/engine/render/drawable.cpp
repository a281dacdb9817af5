/*
 * Keeps the run's list of sorting layer names, where a name's position is its place in the drawing
 * order, and binds the sorting fields of drawables and groups.
 */
#include "engine/render/drawable.h"

#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"

namespace SortingLayers {
namespace {
PerRun<std::vector<std::string>> g_names(std::vector<std::string>{"Background", "Default", "Foreground", "UI"});
}

void SetNames(std::vector<std::string> names) {
    // Put first, the added layer shifts the rest: {"A", "B"} becomes Default 0, A 1, B 2. The
    // fallback in `Index` relies on the entry being there.
    if (std::ranges::find(names, "Default") == names.end()) names.insert(names.begin(), "Default");
    g_names = std::move(names);
}

int Index(const std::string& name) {
    const auto& names = *g_names;
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return int(found - names.begin());
    Log::Error("[SortingLayers] no sorting layer '{}'; it sorts as Default", name);
    return int(std::ranges::find(names, "Default") - names.begin());
}
}  // namespace SortingLayers

void Drawable::Bind(Fields& fields) { FIELDS(sortingLayerName, sortingOrder, maskInteraction); }

void SortingGroup::Bind(Fields& fields) { FIELDS(sortingLayerName, sortingOrder); }
