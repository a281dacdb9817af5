#pragma once

#include <string>
#include <vector>

#include "bake/sound/signal.h"

/// One sound effect made by rule, with a name of its own: "pop_2", "wrong", "sparkle_1" ...
struct Effect {
    std::string name;
    Sound sound;
};

/// Every effect that is synthesised rather than scored: soft, short and in a few variants each.
std::vector<Effect> SynthesiseEffects();
