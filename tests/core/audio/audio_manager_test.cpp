/*
 * Checks the audio manager's rules by sending requests, stepping game time and looking at channels
 * and callback counts. Steps are chosen against known clip lengths, so each check falls clearly
 * before or after a clip, fade or delay ends. The cases cover effects, voice lines, music, failed
 * requests, stored switches, locales and how long decoded sounds are kept.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/audio_fixture.h"
#include "engine/content/scenes.h"

using AudioManagerTest = AudioFixture;

// The clip lasts 0.5 s: at 0.1 s it still plays, at 0.6 s it is over. The last second shows that
// the callback does not run again.
TEST_F(AudioManagerTest, AnEffectPlaysForItsClipsLengthAndCallsBackOnce) {
    Mount();
    Request beep;
    Play("audio/beep", beep);
    Step(0.1f);
    ASSERT_TRUE(beep.channel);
    EXPECT_TRUE(m_manager->IsPlaying("beep"));
    EXPECT_NEAR(beep.channel->length(), 0.5, 0.001);
    EXPECT_EQ(beep.completed, 0);
    Step(0.5f);
    EXPECT_EQ(beep.completed, 1);
    EXPECT_FALSE(m_manager->IsPlaying("beep"));
    EXPECT_TRUE(beep.channel->isAvailable());
    Step(1);
    EXPECT_EQ(beep.completed, 1);
}

TEST_F(AudioManagerTest, ATapsSoundIsInTheMixWithinTwoFrames) {
    Mount();
    Request beep;
    Play("audio/beep", beep);
    Step();
    Step();
    ASSERT_TRUE(beep.channel);
    EXPECT_GT(beep.channel->time(), 0.0);
}

// Two overlapping effects need two channels. The third starts after both 0.5 s clips have ended,
// so the count stays at two.
TEST_F(AudioManagerTest, EffectsAtOnceEachGetAChannelAndThePoolIsReused) {
    Mount();
    Request a, b, c;
    Play("audio/beep", a);
    Play("audio/beep", b);
    Step(1);
    EXPECT_EQ(m_manager->channels().size(), 2u);
    Play("audio/beep", c);
    Step(1);
    EXPECT_EQ(m_manager->channels().size(), 2u);
    EXPECT_EQ(a.completed + b.completed + c.completed, 3);
}

TEST_F(AudioManagerTest, ALineThatCannotBeOverriddenTurnsANewLineAway) {
    Mount();
    Request hello, again;
    Play("audio/hello", hello);
    Step(0.1f);
    Play("audio/again", again);
    Step(0.1f);
    EXPECT_EQ(again.completed, 1);  // at once, and without playing
    // The refused request is still handed a channel, the one on which the first line is playing.
    EXPECT_EQ(again.channel, hello.channel);
    EXPECT_TRUE(m_manager->IsPlaying("hello"));
    Step(1);
    EXPECT_EQ(hello.completed, 1);
}

TEST_F(AudioManagerTest, ANewLineCutsAnOrdinaryOneWithoutItsCallback) {
    Mount();
    Request again, hello;
    Play("audio/again", again);
    Step(0.1f);
    Play("audio/hello", hello);
    Step(0.1f);
    EXPECT_TRUE(m_manager->IsPlaying("hello"));
    EXPECT_FALSE(m_manager->IsPlaying("again"));
    // This outlasts both one-second lines, so a late callback from the line that was cut would be
    // counted here.
    Step(1.5f);
    EXPECT_EQ(again.completed, 0);
    EXPECT_EQ(hello.completed, 1);
}

// A caller may wait for its callback, so every failure must still complete exactly once. The five
// cases are a missing sound, a truncated sound, a voice key with no recording, a configuration
// with no references and an address with no record.
TEST_F(AudioManagerTest, ARequestThatCannotPlayStillCompletes) {
    Mount({Config("audio/no_clip", "_group: SFX\n_audioReferences: [{key: gone, assetReference: sound/gone}]"),
           Config("audio/broken", "_group: SFX\n_audioReferences: [{key: broken, assetReference: sound/broken}]"),
           Config("audio/no_line", "_group: VO\n_audioReferences: [{key: not_said}]"),
           Config("audio/empty", "_group: SFX")});
    expectErrors = true;
    for (const char* config : {"audio/no_clip", "audio/broken", "audio/no_line", "audio/empty", "audio/no_such"}) {
        Request request;
        Play(config, request);
        Step(0.1f);
        EXPECT_EQ(request.completed, 1) << config;
        EXPECT_FALSE(m_manager->IsPlaying(AudioGroup::SFX)) << config;
        EXPECT_FALSE(m_manager->IsPlayingVO()) << config;
    }
}

TEST_F(AudioManagerTest, StopSkipsTheCallbackAndFadingOutRunsItAfterTheRamp) {
    Mount();
    Request tune, beep;
    Play("audio/tune", tune);
    Play("audio/beep", beep);
    Step(0.1f);
    m_manager->FadeOutAll(0.3f);
    // The fade takes 0.3 s, so it is still running at 0.2 s and has finished at 0.4 s.
    Step(0.2f);
    EXPECT_EQ(tune.completed, 0);
    EXPECT_TRUE(tune.channel->isFading());
    Step(0.2f);
    EXPECT_EQ(tune.completed, 1);
    EXPECT_TRUE(m_manager->IsPlaying("beep"));  // effects play on

    // The tune is started afresh, so its count of zero at the end comes from StopAll alone.
    Request again;
    Play("audio/tune", again);
    Step(0.1f);
    m_manager->StopAll();
    Step(1);
    EXPECT_EQ(again.completed, 0);
    EXPECT_EQ(Mixer::Instance().voices(), 0);
}

// Counting from the request for tune_b, the checks fall at 0.4 s, 0.7 s and 1.2 s. These lie
// before the half-second wait ends, after it ends, and after the old tune's one-second fade. The
// repeated request shares the first one's channel, but its own callback does not run.
TEST_F(AudioManagerTest, MusicThatIsPlayingGoesOnAndANewTuneCrossFades) {
    Mount();
    Request first, same, other;
    Play("audio/tune", first);
    Step(0.1f);
    Play("audio/tune", same);
    Step(0.1f);
    EXPECT_EQ(same.channel, first.channel);
    Play("audio/tune_b", other);
    Step(0.4f);
    EXPECT_TRUE(first.channel->isFading());
    EXPECT_FALSE(m_manager->IsPlaying("tune_b"));  // it waits half a second
    Step(0.3f);
    EXPECT_TRUE(m_manager->IsPlaying("tune_b"));
    Step(0.5f);
    EXPECT_EQ(first.completed, 1);
    EXPECT_EQ(same.completed, 0);
}

TEST_F(AudioManagerTest, SwitchedOffSoundStaysSilentAndTheSwitchIsKept) {
    // The setting is stored before Mount, so it is there when the manager starts.
    StoredSettings::SetInt(AudioManager::kVoKey, 2);
    Mount();
    EXPECT_FALSE(m_manager->voOn());  // only 1 is on
    EXPECT_TRUE(m_manager->sfxOn());  // nothing stored is on

    Request tune;
    Play("audio/tune", tune);
    Step(0.1f);
    m_manager->SetMusic(false);
    Step(0.1f);
    // The default of -1 tells a missing setting apart from a stored AUDIO_OFF.
    EXPECT_EQ(StoredSettings::GetInt(AudioManager::kMusicKey, -1), AudioManager::AUDIO_OFF);
    EXPECT_TRUE(m_manager->IsPlayingGroup(AudioGroup::MUSIC));
    EXPECT_EQ(tune.channel->audioSource()->volume(), 0.0f);
    // The mix is interleaved stereo, so 1000 frames fill 2000 floats.
    std::vector<float> mix(2000);
    Mixer::Instance().Mix(mix.data(), 1000);
    EXPECT_TRUE(std::ranges::all_of(mix, [](float s) { return s == 0; }));
}

TEST_F(AudioManagerTest, AVoiceLineFollowsTheSelectedLocale) {
    Mount();
    Localization::SelectLocale(Localization::FindLocale("fr"));
    Request hello;
    Play("audio/hello", hello);
    Step(0.1f);
    ASSERT_TRUE(hello.channel);
    // The French recording lasts 1.5 s and the English one 1 s, so the length shows which was
    // loaded.
    EXPECT_NEAR(hello.channel->length(), 1.5, 0.001);
}

TEST_F(AudioManagerTest, AShortSoundIsDecodedOnceAndKeptWhileItsSceneLasts) {
    // Static counters can be used by the loaders without a capture, and stay valid if the
    // registered loaders outlive this test. They are set to zero apart from their definition, so a
    // repeated run starts afresh.
    static std::atomic<int> shortDecoded, longDecoded;
    shortDecoded = longDecoded = 0;
    Registry::AddKind("counted short sound", [](std::string bytes) -> Shared<Asset> {
        ++shortDecoded;
        return AudioClip::Decode(std::move(bytes));
    });
    Registry::AddKind("counted long sound", [](std::string bytes) -> Shared<Asset> {
        ++longDecoded;
        return AudioClip::Decode(std::move(bytes));
    });
    // The two clips, 0.1 s and 0.6 s long, fall on either side of the manager's line between kept
    // and streamed sounds.
    Mount({{"sound/pop", "counted short sound", Tone(0.1f), {}},
           {"sound/song", "counted long sound", Tone(0.6f), {}},
           Config("audio/pop", "_group: SFX\n_audioReferences: [{key: pop, assetReference: sound/pop}]"),
           Config("audio/song", "_group: SFX\n_audioReferences: [{key: song, assetReference: sound/song}]"),
           {"scene/next", "scene", Data::ParseYaml("[{name: Next}]", "test.yaml").Encode(), {}}});
    for (int tap = 0; tap < 3; ++tap) {
        Request pop;
        Play("audio/pop", pop);
        Step();
        ASSERT_TRUE(pop.channel) << "tap " << tap;
        // The first tap waits for its sound to be decoded; those after it are heard in the frame the record comes.
        if (tap > 0) {
            EXPECT_GT(pop.channel->time(), 0.0) << "tap " << tap;
        }
        // The 0.1 s clip is over well within this step, so each tap starts with the previous one
        // finished.
        Step(0.5f);
        EXPECT_EQ(pop.completed, 1);
    }
    EXPECT_EQ(shortDecoded, 1);
    // A longer sound plays as it is read, and is not kept in memory once it has played.
    for (int time = 0; time < 2; ++time) {
        Request song;
        Play("audio/song", song);
        Step(1);
        EXPECT_EQ(song.completed, 1);
    }
    EXPECT_EQ(longDecoded, 2);

    // A new scene lets go of what the last one used.
    m_manager->gameObject().KeepAcrossScenes();
    Scenes::Load("next");
    Step();
    Request pop;
    Play("audio/pop", pop);
    Step(0.5f);
    EXPECT_EQ(pop.completed, 1);
    // The second decode shows that the sound kept for the old scene was released.
    EXPECT_EQ(shortDecoded, 2);
}
