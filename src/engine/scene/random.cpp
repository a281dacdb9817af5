#include "engine/scene/random.h"

#include <random>

#include "engine/scene/per_run.h"

namespace Random {
namespace {

struct State {
    std::mt19937 generator{std::random_device{}()};
    uint32_t seed = 0, fresh = 0;
};

PerRun<State> g_state;

}  // namespace

void Seed(uint32_t seed) {
    g_state->generator.seed(seed);
    g_state->seed = seed;
    g_state->fresh = 0;
}

int Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Multiply-shift keeps the draw the same on every standard library.
    const uint64_t draw = (uint64_t(g_state->generator()) * span) >> 32;
    return int(int64_t(min) + int64_t(draw));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() { return float(g_state->generator() >> 8) / float(1u << 24); }

uint32_t FreshSeed() {
    // SplitMix on the run's seed and a counter: it leaves the shared sequence alone.
    uint64_t z = (uint64_t(g_state->seed) << 32 | ++g_state->fresh) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return uint32_t(z ^ (z >> 31));
}

}  // namespace Random
