/*
 * Checks what characters say and when the callback of a request comes, for counting, catchphrases
 * and other lines. The earlier tests run without a sound service and look at lastCatchphrase or at
 * the number of callbacks. The later ones use AudioFixture, with tones of one second as the lines,
 * and move time on with Step. A voice settles its catchphrases when it wakes, so the list or the
 * character number has to be in place before that.
 */
#include "characters/voice/tc_localized_audio.h"

#include <gtest/gtest.h>

#include <set>

#include "characters/figure/tallycube2.h"
#include "core/audio/audio_fixture.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// Counts the callbacks that arrive.
class Listener : public Object {
public:
    void Done() { ++calls; }
    int calls = 0;
};

using CharacterVoice = WorldFixture;

/// A voice with its catchphrases set before it wakes, as content sets them.
TCLocalizedAudio& VoiceWith(std::vector<std::string> catchphrases) {
    GameObject& holder = GameObject::Create("Holder");
    // Under an inactive holder the voice does not wake when it is added, which leaves time to set
    // the list. Switching the holder on again wakes it.
    holder.SetActive(false);
    auto& voice = GameObject::Create("Tallycube", holder).Add<TCLocalizedAudio>();
    voice._catchphrases = std::move(catchphrases);
    holder.SetActive(true);
    return voice;
}

TEST_F(CharacterVoice, CatchphrasesComeRoundInTurnAndNeverTwiceInARow) {
    auto& voice = VoiceWith({"a", "b", "c"});
    std::vector<std::string> said;
    // Ninety requests make thirty rounds of three. The comparison of neighbours also spans the
    // seam between rounds, such as entries 2 and 3.
    for (int i = 0; i < 90; ++i) {
        voice.PlayCatchphraseVO(0);
        said.push_back(voice.lastCatchphrase());
    }
    for (size_t i = 0; i < said.size(); ++i) {
        if (i > 0) {
            EXPECT_NE(said[i], said[i - 1]) << i;
        }
        if (i % 3 == 2) {
            // At i = 5 this takes entries 3 to 5, the second round. Sorting drops the order, which
            // may differ from round to round.
            std::vector<std::string> round(said.begin() + long(i) - 2, said.begin() + long(i) + 1);
            std::ranges::sort(round);
            EXPECT_EQ(round, (std::vector<std::string>{"a", "b", "c"})) << "each round says every line once";
        }
    }
    // a list of equal lines has no other order: asking still ends
    auto& echo = VoiceWith({"a", "a", "a"});
    for (int i = 0; i < 10; ++i) echo.PlayCatchphraseVO(0);
    EXPECT_EQ(echo.lastCatchphrase(), "a");
}

TEST_F(CharacterVoice, EachRequestCallsBackOnceWhenThereIsNoOneToSayIt) {
    GameObject& object = GameObject::Create("Tallycube");
    auto& character = object.Add<Tallycube2>();
    Listener listener;
    character.VOPlayNumber(0, {&listener, &Listener::Done});
    // No Step has run yet, so the callback came within the request itself.
    EXPECT_EQ(listener.calls, 1) << "without a voice";
    object.Add<TCLocalizedAudio>();
    character.VOPlayNumber(0, {&listener, &Listener::Done});
    character.VOPlayHello(0, {&listener, &Listener::Done});
    character.VOPlayCounting(0, 0, {&listener, &Listener::Done});
    character.VOPlayRandomCatchphrase(0, {&listener, &Listener::Done});
    character.VOPlayDataFile(AssetReference("voice/en/tracing_drag"), AssetReference("voice/fr/tracing_drag"), 0,
                             {&listener, &Listener::Done});
    Step(0.1f);
    // One call is left from before, and each of the five requests above adds one.
    EXPECT_EQ(listener.calls, 6) << "no sound service: each says nothing, and calls back once";
}

}  // namespace

namespace {

using ShippedVoices = WorldFixture;

TEST_F(ShippedVoices, FriendsOnTheLevelsSayTheirOwnCatchphrasesAndTheOthersShareSome) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    for (const auto& [number, start] :
         {std::pair{7, "character_7_catchphrase_"}, {100, "character_100_catchphrase_"}, {33, "shared"}}) {
        GameObject& holder = GameObject::Create("Holder");
        holder.SetActive(false);
        GameObject& object = GameObject::Create("Tallycube", holder);
        object.Add<Tallycube2>()._tallycubeId = number;
        auto& voice = object.Add<TCLocalizedAudio>();
        voice._catchphrases = {"shared"};
        holder.SetActive(true);
        std::set<std::string> said;
        // Six requests are three rounds of a two-line list, enough to hear both lines. Characters
        // 7 and 100 say two lines of their own in place of the list set above, while 33 keeps that
        // list.
        for (int i = 0; i < 6; ++i) {
            voice.PlayCatchphraseVO(0);
            said.insert(voice.lastCatchphrase());
        }
        for (const auto& line : said) EXPECT_TRUE(line.starts_with(start)) << number << ": " << line;
        EXPECT_EQ(said.size(), number == 33 ? 1u : 2u) << number;
    }
    Content::Unmount();
}

}  // namespace

namespace {

using CharacterCounting = AudioFixture;

TEST_F(CharacterCounting, AHiddenCharacterDoesNotCountAloudAndCallsBackAtOnce) {
    Mount({{"voice/en/count_3", "sound", Tone(1.0f), {}},
           Config("vo/count_3", "_group: VO\n_audioReferences: [{key: count_3}]")});
    GameObject& holder = GameObject::Create("Holder");
    GameObject& object = GameObject::Create("Tallycube", holder);
    object.Add<Tallycube2>()._tallycubeId = 3;
    auto& voice = object.Add<TCLocalizedAudio>();
    Listener listener;

    holder.SetActive(false);
    voice.PlayCountingVO(3, 0, {&listener, &Listener::Done});
    EXPECT_EQ(listener.calls, 1);
    Step(0.2f);
    EXPECT_FALSE(m_manager->IsPlayingVO()) << "hidden: nothing is said";

    holder.SetActive(true);
    voice.PlayCountingVO(3, 0, {&listener, &Listener::Done});
    Step(0.2f);
    EXPECT_TRUE(m_manager->IsPlayingVO()) << "shown: it counts";
    EXPECT_EQ(listener.calls, 1);
    // This brings the time to 1.4 seconds, past the end of the one-second line.
    Step(1.2f);
    EXPECT_EQ(listener.calls, 2) << "and calls back once the line is said";
}

/// Character voices speaking English lines of a second each.
class EnglishVoices : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        std::vector<Pack::Item> lines;
        // Both languages get a sound under the same key, so the test in French finds its lines as
        // the English ones do. The config under vo/ names only the key and no language.
        for (const char* key : {"count_2", "count_3", "character_3_catchphrase_1"}) {
            lines.push_back({fmt::format("voice/en/{}", key), "sound", Tone(1.0f), {}});
            lines.push_back({fmt::format("voice/fr/{}", key), "sound", Tone(1.0f), {}});
            lines.push_back(
                Config(fmt::format("vo/{}", key), fmt::format("_group: VO\n_audioReferences: [{{key: {}}}]", key)));
        }
        Mount(std::move(lines));
    }
    Tallycube2& Character(int number) {
        GameObject& object = GameObject::Create("Tallycube");
        auto& character = object.Add<Tallycube2>();
        // The number comes before the voice: the object is active, so the voice wakes as it is
        // added and needs the number by then to find character_3_catchphrase_1.
        character._tallycubeId = number;
        object.Add<TCLocalizedAudio>();
        return character;
    }
};

TEST_F(EnglishVoices, ARequestCallsBackOnceWhenItsLineWouldHaveEndedWhateverCutsItShort) {
    Tallycube2& three = Character(3);
    Tallycube2& other = Character(3);
    Listener second;
    const std::vector<std::pair<const char*, std::function<void()>>> cuts = {
        {"heard to the end", [] {}},
        {"a narrator line", [&] { m_manager->PlayVO("audio/again"); }},
        {"a stop", [&] { three.VOStop(); }},
        {"a second request",
         [&] {
             three.VOPlayCounting(2, 0, {&second, &Listener::Done});
         }},
        {"another character", [&] { other.VOPlayCounting(3, 0); }},
    };
    for (const auto& [cut, action] : cuts) {
        Listener first;
        // A delay of 0.5 and a line of 1 second put the end at 1.5. The cut comes at 0.8, while
        // the line is being said. At 1.4 there is no callback yet, at 1.8 there is one, and at 3.8
        // there is still one. A cut therefore neither brings the callback forward nor loses it.
        three.VOPlayCounting(3, 0.5f, {&first, &Listener::Done});
        Step(0.8f);
        action();
        Step(0.6f);
        EXPECT_EQ(first.calls, 0) << cut << ": the line, said after its delay, is not over yet";
        Step(0.4f);
        EXPECT_EQ(first.calls, 1) << cut;
        Step(2);
        EXPECT_EQ(first.calls, 1) << cut << ": once only";
        // Keeps whatever the cut started from sounding into the next round.
        m_manager->StopAll();
    }
    EXPECT_EQ(second.calls, 1) << "the request that cut in calls back too";
}

TEST_F(EnglishVoices, ACharacterCountsOnlyUpToItself) {
    Tallycube2& three = Character(3);
    // 0 lies below the range, and 4 is the first number above it. The character's own number is
    // still allowed, as the end of the test shows.
    for (const int number : {0, 4, 10}) {
        Listener listener;
        three.VOPlayCounting(number, 0, {&listener, &Listener::Done});
        EXPECT_EQ(listener.calls, 1) << number << ": at once";
        Step(0.2f);
        EXPECT_FALSE(m_manager->IsPlayingVO()) << number;
    }
    Listener listener;
    three.VOPlayCounting(3, 0, {&listener, &Listener::Done});
    Step(0.2f);
    EXPECT_TRUE(m_manager->IsPlaying("count_3"));
}

TEST_F(EnglishVoices, ACatchphraseStoppedBeforeItsDelayEndsIsNeitherSaidNorCalledBack) {
    Tallycube2& three = Character(3);
    Listener stopped, said;
    three.VOPlayRandomCatchphrase(0.5f, {&stopped, &Listener::Done});
    Step(0.2f);
    // At 0.2 seconds the line has not begun, and the stop drops the whole request. A counting line
    // that is already being said keeps its callback when stopped, as the test of the cuts shows.
    three.VOStop();
    Step(3);
    EXPECT_EQ(stopped.calls, 0);
    EXPECT_FALSE(m_manager->IsPlayingVO());

    three.VOPlayRandomCatchphrase(0.5f, {&said, &Listener::Done});
    Step(0.7f);
    EXPECT_TRUE(m_manager->IsPlaying("character_3_catchphrase_1"));
    Step(0.7f);
    EXPECT_EQ(said.calls, 0) << "the delay comes before the line";
    Step(0.4f);
    EXPECT_EQ(said.calls, 1);
}

TEST_F(EnglishVoices, OtherLanguagesDropTheCallbackOfALineThatIsCut) {
    Localization::Initialise("fr");
    Tallycube2& three = Character(3);
    Listener listener;
    three.VOPlayCounting(3, 0, {&listener, &Listener::Done});
    Step(0.3f);
    m_manager->PlayVO("vo/count_2");
    Step(3);
    EXPECT_EQ(listener.calls, 0);
    // The language is global, and other tests expect English. The checks above are EXPECTs, so the
    // test reaches this line even when one of them fails.
    Localization::Initialise("en");
}

}  // namespace
