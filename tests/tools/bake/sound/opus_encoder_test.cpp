/*
 * Encodes generated tones to Opus and decodes them again to check lengths, the seam of a loop and
 * the handling of damaged bytes. Tone supplies the input, so the expected frame counts and the
 * steepness of the wave can be worked out.
 */
#include "bake/sound/opus_encoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"

namespace {

Sound Tone(float seconds, int rate, int channels) {
    Sound sound;
    sound.rate = rate;
    sound.channels = channels;
    // Channels are interleaved: one second of stereo at 48000 Hz is 48000 frames and 96000 floats.
    // Below, i / channels is a whole division, so both channels of a frame get the same value.
    sound.samples.resize(size_t(seconds * float(rate)) * channels);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = 0.3f * std::sin(6.2831853f * 500 * float(i / channels) / float(rate));
    }
    return sound;
}

}  // namespace

TEST(EncodeOpus, PlaysBackExactlyAsLongAsTheSound) {
    for (const auto& [rate, channels, seconds] : {std::tuple{48000, 1, 1.0f}, {48000, 2, 0.257f}, {22050, 1, 0.8f}}) {
        const Sound sound = Tone(seconds, rate, channels);
        const auto clip = AudioClip::Decode(EncodeOpus(sound, 24000, true));
        EXPECT_EQ(clip->channels(), channels);
        // Clips count frames at 48000 a second whatever rate went in, so 0.8 s at 22050 Hz must
        // give about 38400.
        EXPECT_NEAR(double(clip->frames()), sound.seconds() * 48000, 1) << rate << " Hz";
    }
}

TEST(EncodeOpusLoop, SkipsItsLeadInSoTheLoopKeepsItsLength) {
    const Sound loop = Tone(1, 48000, 2);
    const std::string bytes = EncodeOpusLoop(loop, 64000);
    EXPECT_EQ(AudioClip::Decode(bytes)->frames(), 48000);
    const auto streamed = AudioClip::Stream(bytes);
    EXPECT_EQ(streamed->frames(), 48000);

    // Round the seam twice in the mixer: it carries on like the rest of the tone.
    Mixer mixer;
    mixer.Play(streamed, {.loop = true});
    std::vector<float> out(2 * 48000 * 2 + 2000);
    mixer.Mix(out.data(), int(out.size() / 2));
    float largest = 0;
    // Float 96000 is the left channel of frame 48000, where the loop first starts again; the
    // window spans 100 frames on either side.
    for (size_t i = 2 * 48000 - 200; i < 2 * 48000 + 200; i += 2)
        largest = std::max(largest, std::abs(out[i] - out[i - 2]));
    // A 500 Hz sine of level 0.3 moves at most about 0.0196 a frame; half as much again leaves
    // room for coding loss, yet a click would exceed it.
    EXPECT_LT(largest, 0.3f * 6.2831853f * 500 / 48000 * 1.5f);
}

TEST(AudioClip, ADamagedFileDecodesWhatItCanOrRefuses) {
    const std::string bytes = EncodeOpus(Tone(2, 48000, 1), 24000, true);
    try {
        const auto half = AudioClip::Decode(bytes.substr(0, bytes.size() / 2));
        EXPECT_LT(half->frames(), 2 * 48000);
    } catch (const std::runtime_error&) {
        // Refusing a cut file is as good as playing what is left of it.
    }
    EXPECT_THROW(AudioClip::Decode("not a sound"), std::runtime_error);
    EXPECT_THROW(AudioClip::Decode(bytes.substr(0, 20)), std::runtime_error);
}
