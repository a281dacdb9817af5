#pragma once

#include <string>
#include <vector>

#include "engine/scene/maths.h"

/// What the robot child may read of the running game to decide where to touch.
namespace Probe {

struct Target {
    std::string path;
    /// Window pixels from the bottom left.
    Rect rect;
};

/// What a finger can reach now: enabled handlers of pointer events, visible and not covered at their centre.
std::vector<Target> Targets();
/// The addresses of the sounds playing now.
std::vector<std::string> Sounds();

}  // namespace Probe
