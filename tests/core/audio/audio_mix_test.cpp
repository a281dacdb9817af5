// Measures what the player hears: each test records the mix on game time and reads the levels back from the file.

#include <cmath>
#include <cstdio>

#include "bake/bakery.h"
#include "bake/sound/signal.h"
#include "core/audio/audio_fixture.h"
#include "engine/scene/maths.h"
#include "support/paths.h"

namespace {

constexpr int kFrame = 800;  // samples in a frame of 1/60 s

/// Each test tone is a whole number of cycles a frame, so that one frame's window measures it exactly.
std::string ToneAt(float seconds, float hz, float level = 0.3f) {
    // At 60 frames a second, 480 Hz gives 8 cycles a frame, 720 Hz gives 12 and 960 Hz gives 16.
    // Tones used together therefore do not leak into each other's measurements.
    Sound sound;
    sound.samples.resize(size_t(seconds * 48000));
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = level * std::sin(2 * kPi * hz * i / 48000.0f);
    return EncodeOpus(sound, 64000, false);
}

/// The amplitude of one frequency in each frame of a recording's left channel.
std::vector<float> LevelsOf(const Sound& mix, float hz) {
    // This is the Goertzel algorithm, which measures a single frequency without a full transform.
    // The filter state starts at zero for each frame, so the levels are independent of one
    // another. A part frame at the end is dropped.
    std::vector<float> levels;
    const double w = 2 * kPi * hz / mix.rate, c = 2 * std::cos(w);
    for (int64_t start = 0; start + kFrame <= mix.frames(); start += kFrame) {
        double s1 = 0, s2 = 0;
        for (int i = 0; i < kFrame; ++i) {
            // Samples are interleaved stereo, so the even indices are the left channel.
            const double s = mix.samples[size_t(2 * (start + i))] + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // Rounding can leave a silent frame's power slightly below zero, and the square root of
        // that would not be a number, hence the clamp below.
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        // A sine of amplitude A gives a magnitude of A * kFrame / 2. For 0.3 that is 120, and 2 *
        // 120 / 800 gives 0.3 back.
        levels.push_back(float(2 * std::sqrt(std::max(0.0, power)) / kFrame));
    }
    return levels;
}

/// The first frame at or after `from` whose level is above (or, with `below`, under) `threshold`; -1 for none.
int FirstFrame(const std::vector<float>& levels, int from, float threshold, bool below = false) {
    for (int i = from; i < int(levels.size()); ++i)
        if (below ? levels[i] < threshold : levels[i] > threshold) return i;
    return -1;
}

}  // namespace

class AudioMixTest : public AudioFixture {
protected:
    /// Mounts the test sounds, then records the mix from the next frame on.
    void Record(std::vector<Pack::Item> more = {}) {
        // Mount opens an output with no file. Opening it again with a path starts the recording,
        // so frame 0 is the first frame stepped after Record.
        Mount(std::move(more));
        m_wav = m_folder / "mix.wav";
        AudioOutput::Open({.headless = true, .wav = m_wav});
    }
    Sound Recording() {
        // The output is closed before the file is read, so the recording has ended by then. Steps
        // taken later are not part of it.
        AudioOutput::Close();
        return ReadWav(ReadFile(m_wav));
    }
    std::filesystem::path m_wav;
};

TEST_F(AudioMixTest, ANewTuneStartsHalfASecondIntoTheOldOnesOneSecondFade) {
    Record({{"sound/a", "music", ToneAt(4, 480), {}},
            {"sound/b", "music", ToneAt(4, 720), {}},
            Config("audio/a", "_group: MUSIC\n_loop: true\n_audioReferences: [{key: a, assetReference: sound/a}]"),
            Config("audio/b", "_group: MUSIC\n_loop: true\n_audioReferences: [{key: b, assetReference: sound/b}]")});
    Request a, b;
    Play("audio/a", a);
    Step(1);  // 60 frames
    Play("audio/b", b);
    Step(2);
    const Sound mix = Recording();
    const auto levelA = LevelsOf(mix, 480), levelB = LevelsOf(mix, 720);
    // Frame 50 lies before the second request at frame 60, so it shows the first tune alone at its
    // full level.
    const float full = levelA[50];
    EXPECT_NEAR(full, 0.3f, 0.03f);

    const int asked = 60;
    // A linear fade from 0.3 over 60 frames passes half at frame 30 and drops under 0.01 at about
    // frame 58, within the tolerance of 2.
    const int aHalf = FirstFrame(levelA, asked, full / 2, true), aGone = FirstFrame(levelA, asked, 0.01f, true);
    const int bIn = FirstFrame(levelB, asked, 0.01f), bFull = FirstFrame(levelB, asked, full * 0.9f);
    std::printf("cross-fade: old at half after %d ms, silent after %d ms; new in after %d ms, full after %d ms\n",
                (aHalf - asked) * 1000 / 60, (aGone - asked) * 1000 / 60, (bIn - asked) * 1000 / 60,
                (bFull - asked) * 1000 / 60);
    EXPECT_NEAR(aHalf - asked, 30, 2);  // linear over one second
    EXPECT_NEAR(aGone - asked, 60, 2);
    EXPECT_NEAR(bIn - asked, 30, 2);
    EXPECT_LE(bFull - bIn, 1);  // the new tune does not fade in
    EXPECT_EQ(a.completed, 1);
    // The new tune loops and is still playing, so its callback has not run.
    EXPECT_EQ(b.completed, 0);
}

TEST_F(AudioMixTest, VoiceLinesCutEachOtherUnlessOneCannotBeOverridden) {
    Record({{"voice/en/first", "sound", ToneAt(2, 480), {}},
            {"voice/en/second", "sound", ToneAt(2, 720), {}},
            {"voice/en/third", "sound", ToneAt(2, 960), {}},
            Config("audio/first", "_group: VO\n_audioReferences: [{key: first}]"),
            Config("audio/second", "_group: VO\n_cannotOverride: true\n_audioReferences: [{key: second}]"),
            Config("audio/third", "_group: VO\n_audioReferences: [{key: third}]")});
    Request first, second, third;
    Play("audio/first", first);
    Step(0.5f);  // 30 frames
    Play("audio/second", second);
    Step(0.5f);  // 60 frames
    Play("audio/third", third);
    int told = 0;
    // The limit of 6 frames ends the loop even if the callback does not come, and the check below
    // then fails.
    while (third.completed == 0 && told < 6) {
        Step();
        ++told;
    }
    std::printf("voice: a line turned away is told so in frame %d after its request\n", told);
    EXPECT_LE(told, 2);  // as soon as its configuration is in
    // Taking off the frames already stepped keeps the time after the third request at 1.6 s. The
    // recording then runs to about frame 156, past the end of the second line, which starts near
    // frame 30 and lasts 120 frames.
    Step(1.6f - float(told) / 60);
    const Sound mix = Recording();
    const auto l1 = LevelsOf(mix, 480), l2 = LevelsOf(mix, 720), l3 = LevelsOf(mix, 960);

    const int firstGone = FirstFrame(l1, 30, 0.01f, true), secondIn = FirstFrame(l2, 30, 0.01f);
    std::printf("voice: the old line silent %d frames and the new one in %d frames after the request\n", firstGone - 30,
                secondIn - 30);
    EXPECT_LE(firstGone - 30, 2);
    EXPECT_LE(secondIn - 30, 2);
    EXPECT_EQ(FirstFrame(l1, firstGone, 0.01f), -1);                                  // it never comes back
    EXPECT_EQ(FirstFrame(l3, 0, 0.005f), -1);                                         // the third line never sounds
    // The search starts one frame late because the line may begin partway through its first frame.
    // It runs to frame 90, which covers the 30 frames after the third request at frame 60.
    EXPECT_GT(*std::min_element(l2.begin() + secondIn + 1, l2.begin() + 90), 0.25f);  // nor dents the second
    EXPECT_EQ(first.completed, 0);
    EXPECT_EQ(second.completed, 1);
    EXPECT_EQ(third.completed, 1);
}

TEST_F(AudioMixTest, SwitchedOffGroupsRecordDigitalSilence) {
    Record();
    m_manager->SetMusic(false);
    m_manager->SetSFX(false);
    m_manager->SetVO(false);
    Request tune, beep, hello;
    Play("audio/tune", tune);
    Play("audio/beep", beep);
    Play("audio/hello", hello);
    Step(0.5f);
    // Switching a group off silences it but does not stop it. The beep is left out of these checks
    // because it lasts just as long as the step.
    EXPECT_TRUE(m_manager->IsPlayingGroup(AudioGroup::MUSIC));
    EXPECT_TRUE(m_manager->IsPlayingVO());
    const Sound mix = Recording();
    // Half a second is 30 frames of 800 samples, so 24000 are expected for each channel.
    EXPECT_EQ(mix.frames(), 30 * kFrame);
    EXPECT_EQ(PeakDb(mix), -200);
}

TEST_F(AudioMixTest, ATapIsHeardInTheFrameAfterItsRequest) {
    Record({{"sound/tick", "sound", ToneAt(0.3f, 960), {}},
            Config("audio/tick", "_group: SFX\n_audioReferences: [{key: tick, assetReference: sound/tick}]")});
    // Thirty silent frames come first, so the request is made at frame 30 and anything heard
    // earlier fails the check below.
    Step(0.5f);
    Request tick;
    Play("audio/tick", tick);
    Step(0.2f);
    const Sound mix = Recording();
    const auto levels = LevelsOf(mix, 960);
    const int heard = FirstFrame(levels, 0, 0.01f);
    std::printf("tap: heard %d frame(s) after the frame that asked\n", heard - 30);
    ASSERT_GE(heard, 30);
    EXPECT_LE(heard - 30, 2);
}

/// The baked game's own sounds, when a pack has been baked.
class BakedMixTest : public AudioFixture {
protected:
    // The game's own pack is mounted in place of the test pack. Mount is not called here, so
    // m_manager stays empty until a test makes one. A skip here leaves out the test body, while
    // TearDown still runs.
    void SetUp() override {
        AudioFixture::SetUp();
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
        AudioOutput::Open({.headless = true});
    }
};

TEST_F(BakedMixTest, EveryTuneLoopsWithoutAClick) {
    for (const char* name : {"music/menu", "music/pathway", "music/quiz"}) {
        const auto clip = Content::LoadNow<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        ASSERT_TRUE(clip->streamed()) << name;
        // A mixer of its own keeps everything but this tune out of the samples.
        Mixer mixer;
        const double before = 0.25;
        // Playback starts 0.25 s before the end and 0.5 s is mixed, so the loop seam falls in the
        // middle of the buffer, at index 24000 of 48000.
        mixer.Play(clip, {.loop = true, .from = clip->length() - before});
        std::vector<float> out(size_t(2 * 48000 * 2 * before));
        mixer.Mix(out.data(), int(out.size() / 2));
        // A click is a step far larger than the music's own steps in the 50 ms either side of the seam.
        const size_t seam = size_t(2 * 48000 * before), around = 2 * 2400;
        float atSeam = 0;
        std::vector<float> steps;
        for (size_t i = seam - around; i < seam + around; ++i) {
            // The sample two places back is the previous one of the same channel.
            const float step = std::abs(out[i] - out[i - 2]);
            // These eight values are two stereo frames on each side of the seam. They are kept
            // apart so that a click cannot raise the level it is judged against.
            if (i >= seam - 4 && i < seam + 4) {
                atSeam = std::max(atSeam, step);
            } else {
                steps.push_back(step);
            }
        }
        std::ranges::sort(steps);
        // The usual step is the 99th percentile, at index 9496 of 9592 sorted steps, so a few
        // sharp notes do not loosen the limit.
        const float largest = steps.back(), usual = steps[steps.size() * 99 / 100];
        std::printf("%s: %.2f s; step at the seam %.4f, around it %.4f at most and %.4f in 99 of 100\n", name,
                    clip->length(), atSeam, largest, usual);
        // A silent clip would pass the seam check, so the music must be shown to move at all.
        EXPECT_GT(largest, 0.001f) << name;
        EXPECT_LE(atSeam, usual * 1.5f) << name;
    }
}

TEST_F(BakedMixTest, MusicALineAndEightEffectsAtOnceNeverClip) {
    GameObject& object = GameObject::Create("Audio Manager");
    object.SetActive(false);
    m_manager = object.Add<AudioManager>();
    Fields::Fill(*m_manager, Data::ParseYaml("{_audioBus: audio/bus}", "test.yaml"));
    object.SetActive(true);
    const auto wav = m_folder / "loud.wav";
    // The output opened in SetUp has no file, so it is opened again here to record.
    AudioOutput::Open({.headless = true, .wav = wav});

    m_manager->PlayMusic("audio/music_menu");
    Step(0.5f);
    m_manager->PlayVO("vo/number_88");
    for (const char* effect : {"audio/pop", "audio/tap", "audio/chime", "audio/sparkle", "audio/whoosh_up",
                               "audio/whoosh_long", "audio/wrong", "audio/pop"})
        m_manager->PlaySFX(effect);
    Step(0.1f);
    // The tune, the voice line and eight effects make ten. The repeated pop counts as a second
    // entry.
    EXPECT_GE(m_manager->PlayingKeys().size(), 10u);
    Step(1.4f);
    AudioOutput::Close();
    const Sound mix = ReadWav(ReadFile(wav));
    std::printf("everything at once: peak %.2f dBFS\n", PeakDb(mix));
    EXPECT_LT(PeakDb(mix), -0.5);
    // The lower bound catches a recording that is nearly silent, which would meet the upper bound
    // without proving anything.
    EXPECT_GT(PeakDb(mix), -20);
}
