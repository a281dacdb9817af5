/*
 * Turns a float range into integers and text.
 */
#include "core/extensions/min_max.h"

#include <fmt/format.h>

#include <cmath>

#include "core/extensions/extensions.h"

namespace Fernwick {
namespace {

int RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    float rounded = fraction > 0.5f ? down + 1 : down;
    // An exact half goes up only from an odd floor. For -2.5 the floor is -3 and fmod gives -1,
    // hence the test against 0, and the result is -2.
    if (fraction == 0.5f && std::fmod(down, 2.0f) != 0) rounded = down + 1;
    return Extensions::ToInt(rounded);
}

}  // namespace

int MinMax::MinInt() const { return RoundHalfToEven(Min); }
int MinMax::MaxInt() const { return RoundHalfToEven(Max); }

std::string MinMax::ToString() const { return fmt::format("MinMax (min={}, max={})", Min, Max); }

}  // namespace Fernwick
