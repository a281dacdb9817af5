#include "engine/media/limiter.h"

#include <algorithm>
#include <cmath>

SoftLimiter::SoftLimiter(float ceiling, float release, int rate)
    : m_ceiling(ceiling), m_fall(std::exp(-1.0f / (release * float(rate)))) {}

void SoftLimiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[i * 2];
        float& right = stereo[i * 2 + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        // Meets a peak at once, so nothing passes the ceiling; lets go over `release` so that the gain does not
        // flutter.
        m_envelope = std::max(peak, m_envelope * m_fall);
        const float g = gain();
        left *= g;
        right *= g;
    }
}
