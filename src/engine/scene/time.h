#pragma once

#include <cstdint>
#include <optional>

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// Game time, in seconds. It moves only when the engine is stepped.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

float delta();
double now();
uint64_t frame();
/// How far the frame is into the next fixed step, 0..1.
float fixedFraction();

/// The local date and time: the system's, unless a test has set it.
DateTime LocalNow();
void SetLocalNow(std::optional<DateTime> moment);

/// Starts a frame and returns how many fixed steps are due in it.
int Advance(float seconds);

}  // namespace Time
