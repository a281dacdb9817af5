#include "characters/voice/tc_localized_audio.h"

#include "characters/face/tallycube_face.h"
#include "characters/figure/tallycube2.h"
#include "core/audio/audio_manager.h"
#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mouth_shapes.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

void TCLocalizedAudio::Bind(Fields& fields) { FIELDS(_catchphrases); }

void TCLocalizedAudio::OnWake() {
    m_pool = _catchphrases;
    Shuffle();
}

void TCLocalizedAudio::OnEnable() { _tcNum = Number(); }

void TCLocalizedAudio::Init(int tallycubeNum, const Ref<GameObject>& face) {
    _tcNum = tallycubeNum;
    if (face && !face->FindComponent<TallycubeFace>()) {
        Log::Error("[TallycubeLipsyncAudio] Init: failed to find lipsync on face. Face={}", face->name);
    }
}

int TCLocalizedAudio::Number() const {
    const auto character = Get<Tallycube2>();
    return character ? character->Number() : _tcNum;
}

bool TCLocalizedAudio::HasLine(const std::string& key) {
    return Content::Mounted() && Content::Exists(Localization::AudioAddress(key));
}

void TCLocalizedAudio::PlayHelloVO(float delay, Callback<> onComplete) {
    std::vector<std::string> lines{"characters_hello", fmt::format("number_{}", Number())};
    // the friends a child meets say something of themselves after their name
    if (const auto own = fmt::format("character_{}_hello", Number()); HasLine(own)) lines.push_back(own);
    PlayLines(std::move(lines), delay, std::move(onComplete));
}

void TCLocalizedAudio::PlayNumberVO(float delay, Callback<> onComplete) {
    PlayLines({fmt::format("number_{}", Number())}, delay, std::move(onComplete));
}

void TCLocalizedAudio::PlayCountingVO(int number, float delay, Callback<> onComplete) {
    // a character that is not shown does not count aloud
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("[TallycubeLipSync] PlayCountingVO: gameobject is not active. Number={}", number);
        onComplete();
        return;
    }
    // a character counts up to itself
    if (number < 1 || number > Number()) {
        Log::Warning("[TallycubeLipSync] PlayCountingVO: number is out of range. Number={}", number);
        onComplete();
        return;
    }
    PlayLines({fmt::format("count_{}", number)}, delay, std::move(onComplete));
}

std::vector<std::string> TCLocalizedAudio::Catchphrases() const {
    std::vector<std::string> own;
    for (int i = 1; HasLine(fmt::format("character_{}_catchphrase_{}", Number(), i)); ++i)
        own.push_back(fmt::format("character_{}_catchphrase_{}", Number(), i));
    return own.empty() ? _catchphrases : own;
}

void TCLocalizedAudio::PlayCatchphraseVO(float delay, Callback<> onComplete) {
    if (auto pool = Catchphrases(); pool != m_pool) {
        m_pool = std::move(pool);
        Shuffle();
    }
    if (m_nextCatchphrase >= m_order.size()) Shuffle();
    if (m_order.empty()) {
        onComplete();
        return;
    }
    m_lastCatchphrase = m_order[m_nextCatchphrase++];
    PlayLines({m_lastCatchphrase}, delay, std::move(onComplete), true);
}

void TCLocalizedAudio::Shuffle() {
    m_order = m_pool;
    m_nextCatchphrase = 0;
    // a fresh order whose first line is not the one just said; a few tries are plenty, and a list of equal lines
    // has no other order to find
    for (int tries = 0; tries < 8; ++tries) {
        for (size_t i = 0; i + 1 < m_order.size(); ++i) {
            std::swap(m_order[i], m_order[size_t(Random::Range(int(i), int(m_order.size())))]);
        }
        if (m_order.empty() || m_order.front() != m_lastCatchphrase) return;
    }
    const auto other = std::ranges::find_if(m_order, [&](const auto& key) { return key != m_lastCatchphrase; });
    if (other != m_order.end()) std::iter_swap(m_order.begin(), other);
}

void TCLocalizedAudio::PlayLines(std::vector<std::string> keys, float delay, Callback<> onComplete, bool catchphrase) {
    // each line's record picks the voice of the selected language
    for (auto& key : keys) key = "vo/" + key;
    Request(std::move(keys), delay, std::move(onComplete), catchphrase);
}

void TCLocalizedAudio::PlayDataFileVO(const AssetReference& localizedVersion, float delay, Callback<> onComplete) {
    PlaySound(localizedVersion, delay, std::move(onComplete));
}

void TCLocalizedAudio::PlaySound(const AssetReference& sound, float delay, Callback<> onComplete) {
    if (!sound) {
        onComplete();
        return;
    }
    Log::Info("PLay. callback={}", onComplete ? "set" : "none");
    Request({sound.address}, delay, std::move(onComplete), false);
}

double TCLocalizedAudio::LineLength(const std::string& line) {
    constexpr std::string_view kRecord = "vo/";
    const std::string clip = line.starts_with(kRecord) ? Localization::AudioAddress(line.substr(kRecord.size())) : line;
    if (!Content::Mounted() || !Content::Exists(clip)) return 0;
    const auto sound = Content::LoadNow<AudioClip>(clip);
    return sound ? sound->length() : 0;
}

void TCLocalizedAudio::Request(std::vector<std::string> lines, float delay, Callback<> onComplete, bool catchphrase) {
    const uint32_t id = ++m_lastId;
    if (!AudioManager::HasInstance()) {
        onComplete();
        return;
    }
    if (Localization::code() != "en") {
        m_chainDone = std::move(onComplete);
        StartChain(id, std::move(lines), delay);
        return;
    }
    m_chainDone = {};
    double length = 0;
    std::erase_if(lines, [&](const std::string& line) {
        const double seconds = LineLength(line);
        length += seconds;
        return seconds <= 0;
    });
    if (lines.empty()) {
        onComplete();  // nothing to say
        return;
    }
    const double now = Time::now();
    // a new catchphrase replaces one that is still waiting to be said
    if (catchphrase)
        std::erase_if(m_waits, [&](const Pending& wait) { return wait.catchphrase && now < wait.startsAt; });
    m_waits.push_back({id, std::move(onComplete), catchphrase, now + delay});
    // Lines heard to their end call back then; this is for those that another line or a stop cuts short, and leaves
    // each line the frames that loading its clip takes.
    constexpr double kLoading = 0.1;  // seconds a line
    Scheduler::CallLater({this, [this, id] { Finish(id); }}, float(delay + length + kLoading * double(lines.size())));
    if (!catchphrase || delay <= 0) {
        StartChain(id, std::move(lines), catchphrase ? 0 : delay);
        return;
    }
    Scheduler::CallLater({this,
                          [this, id, lines] {
                              if (Waiting(id)) StartChain(id, lines, 0);
                          }},
                         delay);
}

bool TCLocalizedAudio::Waiting(uint32_t id) const {
    return std::ranges::any_of(m_waits, [id](const Pending& wait) { return wait.id == id; });
}

void TCLocalizedAudio::Finish(uint32_t id) {
    const auto wait = std::ranges::find(m_waits, id, &Pending::id);
    if (wait == m_waits.end()) return;
    const Callback<> onComplete = std::move(wait->onComplete);
    m_waits.erase(wait);
    onComplete();
}

void TCLocalizedAudio::StartChain(uint32_t id, std::vector<std::string> lines, float delay) {
    m_chain = std::move(lines);
    m_nextInChain = 0;
    m_chainId = id;
    PlayLine(id, delay);
}

void TCLocalizedAudio::PlayLine(uint32_t id, float delay) {
    const std::string line = m_chain[m_nextInChain++];
    AudioManager::Instance()->PlayVO(line, delay, {this, [this, id] { PlayNext(id); }},
                                     {this, [this, line](AudioChannel& channel) {
                                          Heard(channel);
                                          Talk(true, MouthShapesOf(line));
                                      }});
}

void TCLocalizedAudio::Heard(AudioChannel& channel) {
    m_channel = channel;
    // Another line, or a stop, can cut this one short without its completion: the mouth shuts with it all the same.
    // A line that ends by itself hands on to the next first, whose channel is then the one talking.
    channel.eventComplete.Add(this, [this, heard = Ref<AudioChannel>(channel)] {
        if (m_channel == heard) {
            m_channel = {};
            Talk(false);
        }
    });
}

void TCLocalizedAudio::PlayNext(uint32_t id) {
    // a newer request has taken over: what was left of this one is not said
    if (id != m_chainId) return Finish(id);
    if (m_nextInChain >= m_chain.size() || !AudioManager::HasInstance()) {
        Talk(false);
        m_chain.clear();
        m_chainId = 0;
        Finish(id);
        std::exchange(m_chainDone, {})();
        return;
    }
    PlayLine(id, 0);
}

std::string TCLocalizedAudio::MouthShapesOf(const std::string& sound) {
    constexpr std::string_view kVoice = "voice/", kRecord = "vo/";
    if (sound.starts_with(kVoice)) return "mouth/" + sound.substr(kVoice.size());
    if (sound.starts_with(kRecord))
        return fmt::format("mouth/{}/{}", Localization::code(), sound.substr(kRecord.size()));
    return "";
}

void TCLocalizedAudio::Talk(bool talking, const std::string& shapes) {
    const auto character = Get<Tallycube2>();
    const auto face = character ? character->face() : Ref<GameObject>();
    auto* mouth = face ? face->FindComponent<TallycubeFace>() : nullptr;
    if (!mouth) return;
    // the bake reads a mouth's shapes from each voice line it packs; a line without them just chatters
    if (!talking || shapes.empty() || !Content::Mounted() || !Content::Exists(shapes)) {
        mouth->SetTalking(talking);
        return;
    }
    mouth->Speak(Content::LoadNow<MouthShapes>(shapes));
}

void TCLocalizedAudio::Stop() {
    Talk(false);
    m_chainDone = {};
    m_chain.clear();
    m_chainId = 0;
    const double now = Time::now();
    std::erase_if(m_waits, [now](const Pending& wait) { return wait.catchphrase && now < wait.startsAt; });
    if (!AudioManager::HasInstance()) return;
    AudioManager::Instance()->StopAll(AudioGroup::VO);
}
