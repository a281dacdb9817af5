#include "engine/media/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "bake/sound/opus_encoder.h"
#include "engine/media/audio_clip.h"
#include "engine/media/opus_reader.h"
#include "engine/scene/maths.h"

namespace {

constexpr int kRate = AudioClip::kRate;

std::shared_ptr<AudioClip> Tone(int frames, float hz, float level = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[i] = level * std::sin(2 * kPi * hz * float(i) / kRate);
    return AudioClip::FromSamples(std::move(samples), 1);
}

std::shared_ptr<AudioClip> Flat(int frames, float level) {
    return AudioClip::FromSamples(std::vector<float>(size_t(frames), level), 1);
}

std::vector<float> MixFor(Mixer& mixer, int frames) {
    std::vector<float> out(size_t(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace

TEST(Mixer, AClipSoundsForExactlyItsLengthInSamples) {
    Mixer mixer;
    const auto voice = mixer.Play(Flat(1000, 0.25f), {});
    auto out = MixFor(mixer, 999);
    EXPECT_TRUE(mixer.Exists(voice));
    EXPECT_NEAR(mixer.Time(voice), 999.0 / kRate, 1e-9);
    out = MixFor(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);  // the last frame
    EXPECT_FLOAT_EQ(out[2], 0.0f);   // and nothing after it
    EXPECT_FALSE(mixer.Exists(voice));
    EXPECT_EQ(mixer.Time(voice), 0.0);
    EXPECT_EQ(mixer.voices(), 0);
}

TEST(Mixer, ASoundStartedInAFrameIsInTheMixOfThatFrame) {
    Mixer mixer;
    mixer.Play(Tone(kRate, 440), {});
    const auto out = MixFor(mixer, kRate / 60);
    EXPECT_GT(Peak(out), 0.4f);
}

TEST(Mixer, StopSilencesWithinFiveMillisecondsWithoutAClick) {
    Mixer mixer;
    const auto voice = mixer.Play(Flat(kRate, 0.5f), {});
    MixFor(mixer, 100);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.Exists(voice));
    const auto out = MixFor(mixer, kRate / 100);
    EXPECT_LT(out[2], 0.5f);
    for (size_t i = 2; i < out.size(); i += 2) EXPECT_LE(out[i - 2] - out[i], 0.01f) << "a step at frame " << i / 2;
    EXPECT_EQ(out[out.size() - 2], 0.0f);
    EXPECT_EQ(mixer.voices(), 0);
}

TEST(Mixer, AFadeRampsLinearlyToItsTarget) {
    Mixer mixer;
    const auto voice = mixer.Play(Flat(kRate * 2, 0.5f), {.volume = 1});
    mixer.SetVolume(voice, 0, 0.5f);
    MixFor(mixer, kRate / 4);
    EXPECT_NEAR(mixer.Volume(voice), 0.5f, 0.01f);
    const auto out = MixFor(mixer, kRate / 4);
    EXPECT_NEAR(out[0], 0.25f, 0.01f);
    EXPECT_NEAR(mixer.Volume(voice), 0.0f, 1e-6f);
    EXPECT_TRUE(mixer.Exists(voice));  // faded, not stopped
}

TEST(Mixer, ALoopRunsOnAcrossItsSeamWithoutAJump) {
    Mixer mixer;
    // 480 frames hold exactly 10 periods of 1 kHz, so a seamless loop stays a pure tone.
    const auto voice = mixer.Play(Tone(480, 1000), {.loop = true});
    const auto out = MixFor(mixer, 480 * 5 + 17);
    EXPECT_TRUE(mixer.Exists(voice));
    EXPECT_NEAR(mixer.Time(voice), 17.0 / kRate, 1e-9);
    const float largestStep = 0.5f * 2 * kPi * 1000 / kRate;
    for (size_t i = 2; i < out.size(); i += 2) ASSERT_LE(std::abs(out[i] - out[i - 2]), largestStep * 1.01f);
}

TEST(Mixer, PauseHoldsThePlaceAndPitchChangesTheSpeed) {
    Mixer mixer;
    const auto voice = mixer.Play(Flat(kRate, 0.5f), {.pitch = 2});
    MixFor(mixer, 100);
    EXPECT_NEAR(mixer.Time(voice), 200.0 / kRate, 1e-9);
    mixer.SetPaused(voice, true);
    EXPECT_EQ(Peak(MixFor(mixer, 100)), 0.0f);
    EXPECT_NEAR(mixer.Time(voice), 200.0 / kRate, 1e-9);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.Exists(voice));
}

/// A sound encoded as the game's files are, read back streamed and, for comparison, decoded whole into memory.
std::pair<std::shared_ptr<AudioClip>, std::shared_ptr<AudioClip>> StreamedAndInMemory(const Sound& sound) {
    const std::string bytes = EncodeOpus(sound, 64000, true);
    OpusReader reader(bytes);
    std::vector<float> whole(size_t(reader.frames()) + 4000);
    whole.resize(size_t(reader.Read(whole.data(), int(whole.size()))));
    return {AudioClip::Decode(bytes), AudioClip::FromSamples(std::move(whole), 1)};
}

TEST(Mixer, ALongSoundIsStreamedAndPlaysAsItWouldFromMemoryAtAnyPitch) {
    Sound sound;
    sound.samples.resize(kRate * 3 / 2);
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = 0.3f * std::sin(2 * kPi * 330 * i / kRate);
    const auto [streamed, inMemory] = StreamedAndInMemory(sound);
    ASSERT_TRUE(streamed->streamed());
    ASSERT_EQ(streamed->frames(), inMemory->frames());

    for (const float pitch : {1.0f, 0.75f, 1.5f, 3.3f}) {
        SCOPED_TRACE(pitch);
        Mixer fromStream, fromMemory;
        const auto a = fromStream.Play(streamed, {.pitch = pitch});
        const auto b = fromMemory.Play(inMemory, {.pitch = pitch});
        // The first voice takes the reader opened where the clip loaded; the others open their own.
        EXPECT_EQ(streamed->TakeReader(), nullptr);
        for (int block = 0; block * 800 < inMemory->frames() / pitch + 1600; ++block) {
            const auto heard = MixFor(fromStream, 800), meant = MixFor(fromMemory, 800);
            for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], meant[i], 1e-5f) << "block " << block;
            ASSERT_EQ(fromStream.Exists(a), fromMemory.Exists(b)) << "block " << block;
            ASSERT_NEAR(fromStream.Time(a), fromMemory.Time(b), 1e-9);
        }
        EXPECT_FALSE(fromStream.Exists(a));
    }
}

TEST(Mixer, AShortStreamedLoopIsDecodedOncePlayingOnAsItWouldFromMemory) {
    // An engine's hum of a second, a little over a whole number of periods so that its seam shows if it is misplaced.
    Sound sound;
    sound.samples.resize(kRate + 37);
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = 0.3f * std::sin(2 * kPi * 110 * i / kRate);
    const auto [streamed, inMemory] = StreamedAndInMemory(sound);
    ASSERT_TRUE(streamed->streamed());

    for (const float pitch : {1.0f, 1.5f}) {
        SCOPED_TRACE(pitch);
        Mixer fromStream, fromMemory;
        const auto a = fromStream.Play(streamed, {.pitch = pitch, .loop = true});
        const auto b = fromMemory.Play(inMemory, {.pitch = pitch, .loop = true});
        // Four passes, in blocks of a frame's length.
        for (int block = 0; block * 800 < inMemory->frames() * 4; ++block) {
            const auto heard = MixFor(fromStream, 800), meant = MixFor(fromMemory, 800);
            for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], meant[i], 1e-5f) << "block " << block;
            ASSERT_NEAR(fromStream.Time(a), fromMemory.Time(b), 1e-9);
        }
        EXPECT_TRUE(fromStream.Exists(a));
        EXPECT_LT(fromStream.decoded(), inMemory->frames() + 2 * 1024) << "read once, not once a pass";
    }
    // Sought into, it is no longer read from the start, and streams on.
    Mixer mixer;
    const auto voice = mixer.Play(streamed, {.loop = true, .from = 0.5});
    for (int block = 0; block * 800 < streamed->frames() * 3; ++block) MixFor(mixer, 800);
    EXPECT_TRUE(mixer.Exists(voice));
    EXPECT_GT(mixer.decoded(), streamed->frames() * 2);
}

TEST(Mixer, MusicALineAndEightEffectsNeverClip) {
    Mixer mixer;
    mixer.Play(Tone(kRate * 2, 110, 0.9f), {.loop = true});
    mixer.Play(Tone(kRate, 220, 0.9f), {});
    for (int i = 0; i < 8; ++i) mixer.Play(Tone(kRate / 2, 300.0f + 97.0f * i, 0.9f), {.from = 0.01 * i});
    const auto out = MixFor(mixer, kRate);
    EXPECT_LT(Peak(out), 0.9f);
    EXPECT_GT(Peak(out), 0.5f);
}

TEST(Mixer, BadVoicesAreHarmless) {
    Mixer mixer;
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play(Flat(0, 1), {}), 0u);
    EXPECT_EQ(mixer.Play(Flat(100, 1), {.from = 10}), 0u);
    mixer.Stop(12345);
    mixer.SetVolume(0, 1, 1);
    EXPECT_FALSE(mixer.Exists(12345));
    EXPECT_EQ(Peak(MixFor(mixer, 100)), 0.0f);
}
