#pragma once

#include <vector>

#include "engine/scene/game_object.h"

/// Small scene chores shared by the tracing screens.
namespace Games::Utils::Helpers {

/// Switches off every object of the list, then switches on the one at `index`. An index outside the list logs an error
/// and changes nothing; objects already gone are passed over.
void SetOneObjectActive(const std::vector<Ref<GameObject>>& array, int index);

}  // namespace Games::Utils::Helpers
