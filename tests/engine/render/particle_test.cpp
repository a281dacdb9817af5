/*
 * Steps particle systems by hand and checks how many particles are alive, and, for a seeded burst,
 * the image they draw. Each test gets its system from Make, which turns off starting on its own,
 * so particles come just from the test's own calls to Play or Emit.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

class Particles : public RenderFixture {
protected:
    static ParticleSystem& Make() {
        auto& system = GameObject::Create("Sparkle").Add<ParticleSystem>();
        system.playOnAwake = false;
        return system;
    }
};

TEST_F(Particles, BurstFliesThenDiesAtTheEndOfItsLife) {
    ParticleSystem& burst = Make();
    burst.lifetime = {0.5f, 0.5f};
    burst.duration = 0.3f;
    burst.burstCount = 30;
    burst.Play();
    EXPECT_EQ(burst.particleCount(), 30);
    // At 0.4 the burst's duration of 0.3 is over but its particles, living 0.5, remain; the next
    // step reaches 0.6, past both.
    burst.Simulate(0.4f);
    EXPECT_EQ(burst.particleCount(), 30);
    burst.Simulate(0.2f);
    EXPECT_EQ(burst.particleCount(), 0);
    EXPECT_FALSE(burst.playing());
}

TEST_F(Particles, RateStreamsWhilePlayingAndStopsOnStop) {
    ParticleSystem& stream = Make();
    stream.burstCount = 0;
    stream.rate = 50;
    stream.duration = 10;
    stream.lifetime = {5, 5};
    stream.Play();
    // Ten steps of 0.1 at a rate of 50 give 50 particles. A lifetime of 5 outlasts the two seconds
    // simulated, so no death hides what is emitted.
    for (int i = 0; i < 10; ++i) stream.Simulate(0.1f);
    EXPECT_NEAR(stream.particleCount(), 50, 1);
    stream.Stop();
    stream.Simulate(1);
    EXPECT_NEAR(stream.particleCount(), 50, 1);
}

TEST_F(Particles, EmitNeverPassesTheLimit) {
    ParticleSystem& system = Make();
    system.maxParticles = 10;
    system.Emit(25);
    system.Emit(-3);
    EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(Particles, TheSameSeedGivesTheSameFlight) {
    const auto flight = [](uint32_t seed) {
        // The reseed comes before Play, so that the seed is all that differs between flights.
        World::Shutdown();
        Random::Seed(seed);
        auto& eye = GameObject::Create("Camera");
        eye.transform().SetPosition({0, 0, -10});
        auto& camera = eye.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(2);
        ParticleSystem& burst = Make();
        burst.burstCount = 12;
        burst.Play();
        burst.Simulate(0.2f);
        return Draw().rgba;
    };
    const auto first = flight(7);
    EXPECT_EQ(first, flight(7));
    EXPECT_NE(first, flight(8));
}

}  // namespace
