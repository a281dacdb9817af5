#include "engine/media/audio_output.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "bake/bakery.h"
#include "bake/sound/signal.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "support/world_fixture.h"

using AudioOutputTest = WorldFixture;

TEST_F(AudioOutputTest, AHeadlessRunMixesOnGameTimeAndRecordsIt) {
    const auto file = std::filesystem::temp_directory_path() / ("tallycubes-mix-" + std::to_string(getpid()) + ".wav");
    AudioOutput::Open({.headless = true, .wav = file});
    EXPECT_FALSE(AudioOutput::onDevice());

    std::vector<float> samples(24000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.06f * float(i));
    GameObject& object = GameObject::Create("Speaker");
    auto& source = object.Add<AudioSource>();
    source.SetClip(AudioClip::FromSamples(std::move(samples), 1));
    Step(0.5f);  // silence first
    source.Play();
    Step(1.0f / 60);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.0 / 60, 1e-3);  // the tap's sound is in the mix of its own frame
    Step(0.5f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    World::Shutdown();  // closes the recording

    const Sound mix = ReadWav(ReadFile(file));
    EXPECT_EQ(mix.channels, 2);
    EXPECT_NEAR(mix.seconds(), 0.5 + 1.0 / 60 + 0.5, 0.02);
    EXPECT_EQ(PeakDb({{mix.samples.begin(), mix.samples.begin() + 2 * 20000}, 48000, 2}), -200);
    EXPECT_NEAR(PeakDb(mix), 20 * std::log10(0.5), 0.1);
    std::filesystem::remove(file);
}
