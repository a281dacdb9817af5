#pragma once

#include <cstdint>

/// The game's shared random generator: the same seed gives the same run.
namespace Random {

void Seed(uint32_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// 0..1.
float Value();
/// A seed for a generator of one's own. It follows from the run's seed and leaves the shared sequence alone.
uint32_t FreshSeed();

}  // namespace Random
