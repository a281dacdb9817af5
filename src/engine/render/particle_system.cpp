/*
 * Emits particles in bursts and at a steady rate, ages and moves them each update, and draws the
 * survivors as quads turned about z. Play starts a run, Simulate carries it on, and both add
 * particles through Emit(int), which holds to maxParticles.
 */
#include "engine/render/particle_system.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void ParticleSystem::Range::Bind(Fields& fields) { FIELDS(min, max); }

void ParticleSystem::Bind(Fields& fields) {
    Drawable::Bind(fields);
    FIELDS(sprite, playOnAwake, loop, duration, burstCount, rate, maxParticles, lifetime, startSpeed, startSize,
           startRotation, spin, gravity, startColor, endColor, endSize);
    ACTIONS(Play, Stop);
}

void ParticleSystem::OnStart() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnUpdate() { Simulate(Time::delta()); }

float ParticleSystem::Pick(Range range) {
    if (!m_seeded) {
        m_random.seed(Random::FreshSeed());
        m_seeded = true;
    }
    return Lerp(range.min, range.max, std::uniform_real_distribution<float>(0, 1)(m_random));
}

// Restarts the run's clock and fires the burst at once; particles already flying stay and take up
// room.
void ParticleSystem::Play() {
    m_playing = true;
    m_elapsed = 0;
    m_owed = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Emit(int count) {
    const Vec3 origin = transform().position();
    const int room = std::max(0, maxParticles - int(m_particles.size()));
    for (int i = 0; i < std::min(count, room); ++i) {
        const float angle = Pick({0, 2 * kPi});
        Particle particle;
        particle.position = origin;
        particle.velocity = Vec3(std::cos(angle), std::sin(angle), 0) * Pick(startSpeed);
        particle.age = 0;
        // The floor keeps the division by lifetime in drawing away from zero.
        particle.lifetime = std::max(Pick(lifetime), 0.01f);
        particle.size = Pick(startSize);
        particle.rotation = Pick(startRotation);
        particle.spin = Pick(spin);
        m_particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before new ones are emitted, which frees their room in this same step.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Stopping ends emission only; the living have already moved above.
    if (!m_playing) return;
    m_elapsed += seconds;
    if (rate > 0) {
        // Fractions carry over: rate 10 with steps of 0.25 s owes 2.5, emits 2 and keeps 0.5, then
        // owes 3 and emits 3. The cap bounds what a long step can owe.
        m_owed = std::min(m_owed + rate * seconds, float(std::max(maxParticles, 0)) + 1);
        const int due = int(m_owed);
        m_owed -= float(due);
        Emit(due);
    }
    if (m_elapsed >= duration) {
        if (loop) {
            m_elapsed = 0;
            Emit(burstCount);
        } else {
            m_playing = false;
        }
    }
}

void ParticleSystem::Emit(Batcher& batcher, const Camera&) {
    if (m_particles.empty()) return;
    batcher.SetTexture(sprite ? sprite->texture().get() : nullptr);
    const Rect uv = sprite ? sprite->uv() : Rect{Vec2(0), Vec2(1)};
    // Size is the quad's height: a 64x32 sprite gives (2, 1), so size 0.5 draws 1 wide and 0.5
    // tall.
    const Vec2 aspect = sprite ? sprite->rect().size() / std::max(sprite->rect().size().y, 1.0f) : Vec2(1);
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.0f, endSize, t);
        if (size <= 0) continue;
        // Positions are in world space from birth, so moving the object leaves its flying
        // particles behind.
        Mat4 matrix = glm::translate(Mat4(1), particle.position);
        matrix = glm::rotate(matrix, glm::radians(particle.rotation), Vec3(0, 0, 1));
        const Vec2 half = aspect * size * 0.5f;
        batcher.Picture(matrix, {-half, half}, uv, Lerp(startColor, endColor, t));
    }
}
