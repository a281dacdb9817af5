/*
 * Keeps the game clock, which Advance moves once per frame and the other functions read. Time left
 * over from the fixed steps is carried into the next frame.
 */
#include "engine/scene/time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/scene/per_run.h"

namespace Time {
namespace {

// A long frame is cut short, so that a hitch does not fling things through walls.
constexpr float kLongestFrame = 1.0f / 3;
// The longest frame holds 16.67 fixed steps, so with a carry of less than one step at most 17 come
// due.
constexpr int kMostFixedSteps = 17;

PerRun<float> g_delta(0.0f);
PerRun<double> g_now(0.0);
PerRun<uint64_t> g_frame(uint64_t(0));
PerRun<float> g_fixedCarry(0.0f);
PerRun<std::optional<DateTime>> g_fixedDate;

}  // namespace

float delta() { return g_delta; }
double now() { return g_now; }
uint64_t frame() { return g_frame; }
float fixedFraction() { return g_fixedCarry / kFixedStep; }

DateTime LocalNow() {
    if (g_fixedDate->has_value()) return **g_fixedDate;
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     int(millis)};
}

void SetLocalNow(std::optional<DateTime> moment) { g_fixedDate = moment; }

int Advance(float seconds) {
    // A negative or non-finite time counts as zero, but the frame number still goes up.
    const float step = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestFrame) : 0.0f;
    g_delta = step;
    g_now = g_now + step;
    g_frame = g_frame + 1;
    float carry = g_fixedCarry + step;
    // With no carry, a frame of 0.05 s gives 2 steps and carries 0.01 s. The small slack counts a
    // step that rounding left just short, which can make the remainder slightly negative, hence
    // the clamp below.
    int steps = int(std::floor(carry / kFixedStep + 1e-4f));
    carry = std::max(0.0f, carry - float(steps) * kFixedStep);
    g_fixedCarry = carry;
    return std::min(steps, kMostFixedSteps);
}

}  // namespace Time
