/*
 * Computes easing curves from closed formulas. `Evaluate` settles the two ends first and then
 * picks a formula; most Out curves are the In curve turned about the centre, and `InOut` builds
 * the two-sided ones from an In curve.
 */
#include "engine/animation/ease.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// With `kBack` the curve dips to about -0.1 before rising. `InOut` halves its curve, so the larger
// `kBackInOut` dips to about -0.2 and ends up at the same depth.
constexpr float kBack = 1.70158f, kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1. Each later one is shifted to its own middle before squaring, so
// the low points are 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Runs the curve at double speed and half height, then its mirror image. With a square, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

float InPower(float t, int power) { return std::pow(t, float(power)); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // The negated test sends NaN to 0 as well. Fixing both ends here matters for curves such as
    // `InExpo`, whose formula gives about 0.001 at 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return 1 - InPower(1 - t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return 1 - InPower(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return x * x * x; });
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return 1 - InPower(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return x * x * x * x; });
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return 1 - InPower(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return x * x * x * x * x; });
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return std::pow(2.0f, 10 * x - 10); });
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic:
            return InOut(
                t, [](float x) { return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3)); });
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enumeration, which then eases linearly.
    return t;
}
