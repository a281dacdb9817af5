#pragma once

/// Keeps a stereo mix below its ceiling without clipping: the gain drops at once to meet a peak and recovers slowly.
class SoftLimiter {
public:
    /// `ceiling` as a linear peak, `release` in seconds.
    explicit SoftLimiter(float ceiling = 0.89f, float release = 0.12f, int rate = 48000);

    /// Works in place on interleaved stereo frames.
    void Process(float* stereo, int frames);
    float gain() const { return m_envelope > m_ceiling ? m_ceiling / m_envelope : 1.0f; }

private:
    float m_ceiling, m_fall, m_envelope = 0;
};
