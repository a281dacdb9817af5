#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"

/// Sprites that burst and stream from a point, fly under gravity and change colour and size as they age.
class ParticleSystem : public Drawable {
public:
    struct Range {
        float min = 0, max = 0;
        void Bind(Fields& fields);
    };

    void Bind(Fields& fields) override;

    Shared<Sprite> sprite;
    /// Plays by itself before its first update.
    bool playOnAwake = true;
    bool loop = false;
    /// Seconds that one run of emission lasts.
    float duration = 1;
    int burstCount = 20;
    /// Particles a second while a run lasts.
    float rate = 0;
    int maxParticles = 500;
    Range lifetime{0.6f, 1.2f};
    /// World units a second, and world units across.
    Range startSpeed{2, 4}, startSize{0.1f, 0.25f};
    /// Degrees.
    Range startRotation{0, 360};
    /// Degrees a second.
    Range spin{-180, 180};
    Vec3 gravity{0, -9.8f, 0};
    /// Start and end of life.
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float endSize = 0.3f;  // a fraction of the start size

    void Play();
    void Stop();
    void Emit(int count);
    bool playing() const { return m_playing; }
    int particleCount() const { return int(m_particles.size()); }
    /// Moves the particles on; the frame does this by itself.
    void Simulate(float seconds);

    void Emit(Batcher& batcher, const Camera& camera) override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void OnStart() override;
    void OnUpdate() override;
    float Pick(Range range);

    std::vector<Particle> m_particles;
    std::mt19937 m_random;
    float m_elapsed = 0, m_owed = 0;
    bool m_playing = false, m_seeded = false;
};
