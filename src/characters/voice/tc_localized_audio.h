#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class AudioChannel;

/// What a cube character says, in the selected language: hello, its own number, counting, and catchphrases that never
/// come twice in a row. It speaks for the `Tallycube2` on its object, whose mouth moves while it speaks.
///
/// In English a request calls back once, when its lines would have been said (its delay included), even if another
/// line or a stop cuts them short: the activities chain their steps on it. Other languages follow the sound service,
/// which drops the callback of a line that is cut.
class TCLocalizedAudio : public Component {
public:
    void Bind(Fields& fields) override;

    /// Binds the voice to a newly built character: its number, and the face whose mouth moves while it speaks.
    void Init(int tallycubeNum, const Ref<GameObject>& face);

    /// "Hi! I'm" and the character's number.
    void PlayHelloVO(float delay, Callback<> onComplete = {});
    /// The character's own number; the callback comes once, when it has been said.
    void PlayNumberVO(float delay, Callback<> onComplete = {});
    /// Counts `number` aloud, from 1 up to the character's own number.
    void PlayCountingVO(int number, float delay, Callback<> onComplete = {});
    void PlayCatchphraseVO(float delay, Callback<> onComplete = {});
    /// Any other line that an activity hands over, such as the tracing rhyme.
    void PlayDataFileVO(const AssetReference& localizedVersion, float delay, Callback<> onComplete = {});
    /// The common step: plays `sound` after `delay` seconds with the mouth moving; without one, calls back at once.
    void PlaySound(const AssetReference& sound, float delay, Callback<> onComplete = {});
    /// Where the bake put the mouth shapes of a voice line: "voice/en/count_3" has "mouth/en/count_3", and the line's
    /// record "vo/count_3" those of the selected language.
    static std::string MouthShapesOf(const std::string& sound);
    /// Stops talking. In English a line that has begun still calls back when it would have ended; a catchphrase still
    /// waiting out its delay is dropped.
    void Stop();

    /// The key of the catchphrase asked for last.
    const std::string& lastCatchphrase() const { return m_lastCatchphrase; }

    /// Line keys of the catchphrases to draw from, for characters without catchphrases of their own.
    std::vector<std::string> _catchphrases;

private:
    /// A request that calls back on its own clock.
    struct Pending {
        uint32_t id = 0;
        Callback<> onComplete;
        bool catchphrase = false;
        double startsAt = 0;  // game seconds
    };

    void OnWake() override;
    void OnEnable() override;
    void PlayLines(std::vector<std::string> keys, float delay, Callback<> onComplete, bool catchphrase = false);
    /// One request: `lines` are voice records ("vo/count_3") or sounds, said one after another after `delay` seconds.
    void Request(std::vector<std::string> lines, float delay, Callback<> onComplete, bool catchphrase);
    bool Waiting(uint32_t id) const;
    void StartChain(uint32_t id, std::vector<std::string> lines, float delay);
    void PlayNext(uint32_t id);
    /// Calls a waiting request back, once.
    void Finish(uint32_t id);
    /// Seconds that an English line lasts; 0 when it has no clip.
    static double LineLength(const std::string& line);
    /// Notes the channel that carries the line being said, so that the mouth shuts when that channel ends.
    void Heard(AudioChannel& channel);
    void PlayLine(uint32_t id, float delay);
    /// The face's mouth moves while a line is heard, in the line's own shapes where it has them.
    void Talk(bool talking, const std::string& shapes = "");
    void Shuffle();
    static bool HasLine(const std::string& key);
    /// The character's own catchphrases where it has them ("character_7_catchphrase_1" and on), else the shared ones.
    std::vector<std::string> Catchphrases() const;
    int Number() const;

    std::vector<std::string> m_pool, m_order, m_chain;
    size_t m_nextCatchphrase = 0, m_nextInChain = 0;
    uint32_t m_chainId = 0, m_lastId = 0;
    Callback<> m_chainDone;
    std::vector<Pending> m_waits;
    Ref<AudioChannel> m_channel;
    std::string m_lastCatchphrase;
    int _tcNum = 0;
};
