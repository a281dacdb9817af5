/*
 * Runs the signal functions on sounds built from silence, tones, a decaying ring and noise.
 * Because the helpers place each part at a known time and level, the tests can calculate the
 * expected lengths, levels and steps between samples rather than compare with recordings.
 */
#include "bake/sound/signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr float kTau = 6.2831853f;

Sound Mono(float seconds, int rate = 48000) {
    Sound sound;
    sound.rate = rate;
    sound.samples.resize(size_t(seconds * float(rate)));
    return sound;
}

// Adds to what is already there, so tones may overlap, and stops at the sound's end if `to` lies
// beyond it. Samples are indexed by frame, which holds only for one channel.
void AddTone(Sound& sound, float from, float to, float hz, float level) {
    for (int64_t i = int64_t(from * sound.rate); i < std::min(sound.frames(), int64_t(to * sound.rate)); ++i) {
        sound.samples[i] += level * std::sin(kTau * hz * float(i) / float(sound.rate));
    }
}

/// A bell struck at `at` seconds that rings on, decaying, to the end of the sound.
void AddRing(Sound& sound, float at, float hz) {
    for (int64_t i = int64_t(at * sound.rate); i < sound.frames(); ++i) {
        const float t = float(i) / float(sound.rate) - at;
        sound.samples[i] += 0.5f * std::sin(kTau * hz * t) * std::exp(-t / 0.4f);
    }
}

// The jump heard when a loop goes from its last sample back to its first; both calls fail on an
// empty sound.
float SeamStep(const Sound& sound) { return std::abs(sound.samples.front() - sound.samples.back()); }

}  // namespace

TEST(FoldLoop, ANoteRingingOverTheEndCarriesOnIntoTheStart) {
    Sound render = Mono(3);
    // From 1.9 s to 2 s the note makes 44.25 cycles, and the quarter puts it at a crest of about
    // 0.39. The start is still silent, so a plain cut jumps by that much, against a limit of about
    // 0.14 below.
    AddRing(render, 1.9f, 442.5f);  // struck just before the loop's end at 2 s, and at a crest there
    Sound cut = render;
    cut.samples.resize(2 * 48000);
    FoldLoop(render, 2 * 48000);
    ASSERT_EQ(render.frames(), 2 * 48000);
    const float largestStep = 0.5f * kTau * 442.5f / 48000;
    EXPECT_GT(SeamStep(cut), 5 * largestStep);  // cutting alone leaves a jump
    EXPECT_LT(SeamStep(render), largestStep);
    // The ringing that was past the end now sounds at the start.
    EXPECT_GT(std::abs(render.samples[1000]), 0.0f);
}

TEST(TrimSilence, CutsTheQuietEndsAndKeepsShortMargins) {
    Sound sound = Mono(2, 16000);
    AddTone(sound, 0.5f, 1.2f, 300, 0.4f);
    TrimSilence(sound, 0.01f, 0.04f);
    EXPECT_NEAR(sound.seconds(), 0.7 + 0.05, 0.011);
    EXPECT_EQ(sound.samples.front(), 0.0f);  // the cut is faded
    EXPECT_EQ(sound.samples.back(), 0.0f);

    Sound silent = Mono(1);
    TrimSilence(silent);
    // With nothing above the threshold the whole second goes, leaving an empty sound.
    EXPECT_EQ(silent.frames(), 0);
}

TEST(Level, BringsSpeechToOneLoudnessUnlessItsPeaksWouldClip) {
    Sound quiet = Mono(1);
    AddTone(quiet, 0.2f, 0.8f, 200, 0.01f);
    Level(quiet, -18, -1);
    Sound voiced = quiet;
    // Keeps samples 10600 to 37400, which is the tone less 1000 samples at each end.
    voiced.samples.assign(quiet.samples.begin() + 48000 / 5 + 1000, quiet.samples.begin() + 48000 * 4 / 5 - 1000);
    // The tone fills 0.6 of the second, so counting the pauses would leave it about 2.2 dB too
    // loud, well outside the tolerance.
    EXPECT_NEAR(RmsDb(voiced), -18, 0.3);  // the pauses do not count

    Sound spiky = Mono(1);
    AddTone(spiky, 0, 1, 200, 0.001f);
    // A peak of 0.5 is about -6 dB, so some 5 dB of gain reaches the -1 limit long before the
    // faint tone could reach -18.
    spiky.samples[100] = 0.5f;
    Level(spiky, -18, -1);
    EXPECT_NEAR(PeakDb(spiky), -1, 0.01);
}

TEST(FindMouthShapes, FollowsLoudnessAndBrightness) {
    Sound sound = Mono(1.2f, 22050);
    AddTone(sound, 0.2f, 0.5f, 180, 0.5f);                                              // low and loud: an "oo"
    for (float hz : {700.0f, 1200.0f, 2400.0f}) AddTone(sound, 0.6f, 0.9f, hz, 0.25f);  // bright and loud: an "ee"
    std::mt19937 random(1);
    std::uniform_real_distribution<float> hiss(-0.1f, 0.1f);
    for (int64_t i = int64_t(0.95f * 22050); i < int64_t(1.1f * 22050); ++i) sound.samples[i] += hiss(random);

    // Goes through Encode and Decode, so the shapes checked are those that survive storage.
    const MouthShapes shapes = *MouthShapes::Decode(MouthShapes::Encode(FindMouthShapes(sound)));
    EXPECT_EQ(shapes.At(0.1f), Mouth::Rest);
    EXPECT_EQ(shapes.At(0.35f), Mouth::Round);
    EXPECT_EQ(shapes.At(0.75f), Mouth::Wide);
    EXPECT_EQ(shapes.At(1.03f), Mouth::Narrow);
    EXPECT_EQ(shapes.At(1.19f), Mouth::Rest);
    // A time past the end of the sound gives the resting mouth.
    EXPECT_EQ(shapes.At(5), Mouth::Rest);
}

TEST(ReadWav, ReadsWhatWriteWavWrote) {
    Sound sound = Mono(0.1f, 22050);
    AddTone(sound, 0, 0.1f, 440, 0.5f);
    const Sound back = ReadWav(WriteWav(sound));
    EXPECT_EQ(back.rate, 22050);
    ASSERT_EQ(back.frames(), sound.frames());
    EXPECT_NEAR(back.samples[37], sound.samples[37], 1e-4);
    EXPECT_THROW(ReadWav("RIFF...."), std::runtime_error);
    // Thirty bytes end inside the format chunk, before any samples.
    EXPECT_THROW(ReadWav(WriteWav(sound).substr(0, 30)), std::runtime_error);
}
