/*
 * Runs a quiz from its record to its reward: picks the questions, loads the characters and
 * pictures they need, then steps a state machine through them. OnWake chooses the questions first
 * because both loaders read the list and its total. The loads finish in no fixed order, and each
 * reports to Ready, which starts the level once they are all in. From there the ContinueTo methods
 * pick the next state by name, and CompleteQuestion moves the index on until the total is reached.
 */
#include "activities/learning/quiz/quiz_activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/assets/character_game_asset.h"
#include "characters/figure/tallycube2.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_manager.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"
#include "hub/widgets/quiz_question_object.h"

using ActivityData::ActivityConfigQuiz;
using ActivityData::ActivityQuizQuestionVisualType;

namespace {
constexpr float kVideoHideY = 9.5f;
constexpr float kHostWaitingY = 10;

// Keeps the list free of repeats and in order of first appearance. The search is linear, which
// suits the few numbers of a quiz.
void AddOnce(std::vector<int>& list, int number) {
    if (std::ranges::count(list, number) == 0) list.push_back(number);
}
}  // namespace

void QuizActivity::Bind(Fields& fields) {
    FIELDS(m_defaultActivityConfig, m_maxQuestions, m_gameStateMachine, m_videoPlayer, m_tallycube, m_reward,
           m_voGameMusic, m_characterAddressPattern);
    ACTIONS(BackToMenu);
}

bool QuizActivity::debugging() const {
    return Hub::LoadGameManager::HasInstance() && Hub::LoadGameManager::Instance()->Debugging();
}

void QuizActivity::OnWake() {
    m_currentQuestionIndex = 0;
    m_started = false;
    if (m_videoPlayer) m_videoPlayer->transform().SetLocalPosition({0, kVideoHideY, 0});

    if (Hub::LoadGameManager::HasInstance()) {
        // The cast gives null when the launched config is of another kind, and the default record
        // below then takes over, as it does when there is no manager at all.
        m_activityConfig = std::dynamic_pointer_cast<ActivityConfigQuiz>(Hub::LoadGameManager::Instance()->Config());
    }
    if (!m_activityConfig) m_activityConfig = m_defaultActivityConfig;
    if (!m_activityConfig) {
        Log::Error("[QuizActivity] has no quiz record to play");
        return;
    }
    Log::Info("[QuizActivity] Id={}", m_activityConfig->id());
    m_questions = m_activityConfig->questionsRandomised();
    // Debugging lifts the cap: with 12 questions and a cap of 5, a normal run plays 5 and a
    // debugging run all 12. Both loaders and CompleteQuestion go by this total.
    m_totalQuestions = debugging() ? int(m_questions.size()) : std::min(int(m_questions.size()), m_maxQuestions);
    m_otherCharacterGameAssets.clear();
    if (!m_questions.empty()) m_currentQuestion = m_questions.front();
    LoadCharacterAssets();
    LoadQuestionObjects();
}

void QuizActivity::OnStart() {
    if (m_voGameMusic && AudioManager::HasInstance()) AudioManager::Instance()->PlayMusic(m_voGameMusic);
    if (!m_tallycube) return;
    m_tallycube->transform().SetLocalPosition({0, kHostWaitingY, 0});
    if (GameObject* holder = m_tallycube->gameObject().parent()) holder->transform().SetLocalScale(1);
    // Subscribed before BuildHero is called, so the event is caught even if it is raised during
    // that call. The figure is built up at kHostWaitingY with its holder at full scale.
    m_tallycube->Event_Ready.Add(this, &QuizActivity::HandleTallycubeReady);
    m_tallycube->BuildHero(6, false, "");
}

void QuizActivity::HandleTallycubeReady(Tallycube2& tallycube) {
    tallycube.Event_Ready.Remove(this, &QuizActivity::HandleTallycubeReady);
    tallycube.transform().SetLocalPosition({0, 0, 0});
    // The figure moves to its place while the holder shrinks to 0, so it stays out of sight until
    // something scales the holder up again.
    if (GameObject* holder = tallycube.gameObject().parent()) holder->transform().SetLocalScale(0);
    Log::Info("[QuizActivity] Tallycube 6 Ready!");
}

void QuizActivity::OnDestroy() {
    for (const auto* list : {&m_characterGameAssets, &m_otherCharacterGameAssets}) {
        for (const auto& asset : *list) {
            if (asset) asset->Release();
        }
    }
    for (const auto* handle : {&m_characterHandle, &m_otherCharacterHandle, &m_starCharacterHandle}) {
        // Batches that turned out empty were never loaded and leave their handle unset, so each
        // handle is checked before release.
        if (handle->valid()) handle->Release();
    }
    if (m_objectHandle.valid()) m_objectHandle.Release();
}

AssetReference QuizActivity::CharacterReference(int number) const {
    if (AssetManager::HasInstance()) {
        AssetReference reference = AssetManager::Instance()->GetCharacterAssetReference(number);
        // The catalogue's answer wins; the address pattern is tried only when it has none. A
        // pattern such as "figures/{}" would turn 7 into "figures/7". An empty reference means the
        // character was found in neither place, and callers test for that.
        if (reference) return reference;
    }
    // The catalogue may leave the characters out; their content assets stand at one address each.
    if (number < 0 || m_characterAddressPattern.empty()) return {};
    const std::string address = fmt::format(fmt::runtime(m_characterAddressPattern), number);
    return Content::Exists(address) ? AssetReference(address) : AssetReference();
}

void QuizActivity::LoadCharacterAssets() {
    const int total = std::min(m_totalQuestions, int(m_questions.size()));
    // The three lists share no number, so each character is loaded in one batch only. A single
    // question with answer 5, equation numbers 2 and 3 and options 4, 5 and 6 gives answers {5},
    // others {2, 3, 4, 6} and stars {1}. Answers stay apart because the reward is set up from them
    // alone.
    std::vector<int> answers, others, stars;
    for (int i = 0; i < total; ++i) AddOnce(answers, m_questions[i].m_answer);
    for (int i = 0; i < total; ++i) {
        for (const int number : m_questions[i].m_equationZivavevuvi) {
            if (std::ranges::count(answers, number) == 0) AddOnce(others, number);
        }
        for (const int number : m_questions[i].m_options) {
            if (std::ranges::count(answers, number) == 0) AddOnce(others, number);
        }
    }
    // The star count is said by the characters one to five.
    for (int number = 1; number <= 5; ++number) {
        if (std::ranges::count(answers, number) == 0 && std::ranges::count(others, number) == 0) {
            stars.push_back(number);
        }
    }

    // Turns numbers into references, logging and leaving out those that can't be found, so a batch
    // may be shorter than its list. A missing star character is only logged as information, since
    // errors is false for that call.
    auto references = [this](const std::vector<int>& numbers, const char* found, bool errors, const char* why = "") {
        std::vector<AssetReference> batch;
        for (const int number : numbers) {
            const AssetReference reference = CharacterReference(number);
            if (reference) {
                Log::Info("[QuizActivity] Found {}: {} - True", found, number);
                batch.push_back(reference);
            } else if (errors) {
                Log::Error("[QuizActivity] Unable to find Character: {}{}", number, why);
            } else {
                Log::Info("[QuizActivity] Unable to find Character for Star: {}", number);
            }
        }
        return batch;
    };

    const auto answerBatch =
        references(answers, "Character", true, ". These might be needed for VO and Reward stickers.");
    if (answerBatch.empty()) {
        Log::Info("[QuizActivity] No Character assets to load");
        // Nothing will be loaded, so no callback will come to set this flag; without it Ready
        // would hold the level back for good.
        m_characterAssetsLoaded = true;
    } else {
        Log::Info("[QuizActivity] Character count: {}", answerBatch.size());
        m_characterHandle = Content::LoadBatch<CharacterGameAsset>(answerBatch);
        m_characterHandle.Then(this, [this](const std::vector<Shared<CharacterGameAsset>>& assets) {
            if (!m_characterHandle.succeeded()) {
                Log::Error("[QuizActivity] Loading of Favourite Things failed!");
                return;
            }
            m_characterGameAssets = assets;
            // Assets and flag are both set before Ready runs, because that call may start the
            // level and set up the reward at once.
            m_characterAssetsLoaded = true;
            Ready();
        });
    }

    Log::Info("[QuizActivity] Build Other Character List");
    const auto otherBatch = references(others, "Character", true);
    if (otherBatch.empty()) {
        Log::Info("[QuizActivity] No Other Character assets to load");
        m_otherCharacterAssetsLoaded = true;
    } else {
        Log::Info("[QuizActivity] Other Character count: {}", otherBatch.size());
        m_otherCharacterHandle = Content::LoadBatch<CharacterGameAsset>(otherBatch);
        m_otherCharacterHandle.Then(this, [this](const std::vector<Shared<CharacterGameAsset>>& assets) {
            if (!m_otherCharacterHandle.succeeded()) {
                Log::Error("[QuizActivity] Loading of Favourite Things failed!");
                return;
            }
            // Appended rather than assigned: the star batch goes into the same list, and either
            // may arrive first. An assignment here could throw away the other batch.
            m_otherCharacterGameAssets.insert(m_otherCharacterGameAssets.end(), assets.begin(), assets.end());
            m_otherCharacterAssetsLoaded = true;
            Ready();
        });
    }

    Log::Info("[QuizActivity] Build Star Character List");
    const auto starBatch = references(stars, "Character for Star", false);
    if (starBatch.empty()) {
        Log::Info("[QuizActivity] No Star Character assets to load");
        m_starCharacterAssetsLoaded = true;
    } else {
        Log::Info("[QuizActivity] Star Character count: {}", starBatch.size());
        m_starCharacterHandle = Content::LoadBatch<CharacterGameAsset>(starBatch);
        m_starCharacterHandle.Then(this, [this](const std::vector<Shared<CharacterGameAsset>>& assets) {
            if (!m_starCharacterHandle.succeeded()) {
                Log::Error("[QuizActivity] Loading of Favourite Things failed!");
                return;
            }
            m_otherCharacterGameAssets.insert(m_otherCharacterGameAssets.end(), assets.begin(), assets.end());
            m_starCharacterAssetsLoaded = true;
            Ready();
        });
    }
    Ready();
}

void QuizActivity::LoadQuestionObjects() {
    const int total = std::min(m_totalQuestions, int(m_questions.size()));
    std::vector<std::string> keys;
    for (int i = 0; i < total; ++i) {
        const auto& question = m_questions[i];
        // Only picture questions that name a key need an object, and a key used by several
        // questions is loaded once.
        if (question.m_visualType != ActivityQuizQuestionVisualType::Image || question.m_imageKey.empty()) continue;
        if (std::ranges::count(keys, question.m_imageKey) == 0) keys.push_back(question.m_imageKey);
    }
    std::vector<AssetReference> batch;
    for (const auto& key : keys) {
        AssetReference reference;
        if (AssetManager::HasInstance()) reference = AssetManager::Instance()->GetQuizObjectAssetReference(key);
        // Without a catalogue entry, the kind of thing stands under the quiz's own folder.
        if (!reference && Content::Exists("activities/quiz/things/" + key)) reference = "activities/quiz/things/" + key;
        // A key known neither to the catalogue nor to the folder is left out, so GetObject will
        // later log an error and return null for it.
        if (!reference) continue;
        Log::Info("[QuizActivity] Found Character: {}", key);
        batch.push_back(reference);
    }
    if (batch.empty()) {
        Log::Info("[QuizActivity] No Object assets to load");
        m_objectAssetsLoaded = true;
        // With no batch there is no callback to do this, and the character loads may already be
        // complete, so the level might otherwise never start.
        Ready();
        return;
    }
    Log::Info("[QuizActivity] Object count: {}", batch.size());
    m_objectHandle = Content::LoadBatch<QuizQuestionObject>(batch);
    m_objectHandle.Then(this, [this](const std::vector<Shared<QuizQuestionObject>>& assets) {
        if (!m_objectHandle.succeeded()) {
            Log::Error("[QuizActivity] Loading of Favourite Things failed!");
            return;
        }
        m_objectAssets = assets;
        m_objectAssetsLoaded = true;
        Ready();
    });
}

void QuizActivity::Ready() {
    // Each finished load calls in here, and only the call that finds all four flags set gets past.
    // m_started keeps later calls from starting the level a second time.
    if (m_started || !m_characterAssetsLoaded || !m_otherCharacterAssetsLoaded || !m_starCharacterAssetsLoaded ||
        !m_objectAssetsLoaded) {
        return;
    }
    m_started = true;
    StartLevel();
    if (m_reward) {
        m_reward->SetupFromCharacters(m_characterGameAssets);
    }
}

Shared<CharacterGameAsset> QuizActivity::GetTallycube(int id) const {
    // Answer characters are searched before the others. The result is null for a number that
    // wasn't loaded, so callers need to check it.
    for (const auto* list : {&m_characterGameAssets, &m_otherCharacterGameAssets}) {
        for (const auto& asset : *list) {
            if (asset && asset->number() == id) return asset;
        }
    }
    Log::Error("[QuizActivity] Unable to find tallycube: '{}'", id);
    return nullptr;
}

AssetReference QuizActivity::GetZivavevuvIound(int id) const {
    for (const auto* list : {&m_characterGameAssets, &m_otherCharacterGameAssets}) {
        for (const auto& asset : *list) {
            // The sound is part of the test, so a character without one doesn't end the search; it
            // falls through to the spoken count, "vo/count_7" for 7. If that doesn't exist either,
            // the reference returned is empty.
            if (asset && asset->number() == id && asset->sound()) return asset->sound();
        }
    }
    // The spoken counts serve for a character whose content asset names no sound of its own.
    const std::string counted = fmt::format("vo/count_{}", id);
    if (Content::Exists(counted)) return AssetReference(counted);
    Log::Info("[QuizActivity] Unable to find sound for: '{}'", id);
    return {};
}

Shared<QuizQuestionObject> QuizActivity::GetObject(const std::string& id) const {
    for (const auto& object : m_objectAssets) {
        if (object && object->id == id) return object;
    }
    Log::Error("[QuizActivity] Unable to find object: '{}'", id);
    return nullptr;
}

void QuizActivity::ChangeState(std::string_view name) {
    if (!m_gameStateMachine) {
        Log::Error("[QuizActivity] has no state machine to enter {}", name);
        return;
    }
    m_gameStateMachine->ChangeState(name);
}

void QuizActivity::StartLevel() {
    // While debugging, quizzes other than the one with id 1 go straight to the questions. Marking
    // the instructions as played keeps a later ContinueToInstructions from entering them.
    if (debugging() && m_activityConfig && m_activityConfig->id() != 1) {
        m_playedInstruction = true;
        ContinueToQuestion();
        return;
    }
    ChangeState("VideoIntro");
}

void QuizActivity::ContinueToIntro() { ChangeState("Intro"); }

void QuizActivity::ContinueToInstructions() {
    // The instructions are entered once per activity; later calls lead on to the current question
    // instead.
    if (m_playedInstruction) {
        ContinueToQuestion();
        return;
    }
    m_playedInstruction = true;
    ChangeState("Instructions");
}

void QuizActivity::ContinueToQuestion() {
    // An index outside the list ends the level, which also covers a record with no questions:
    // index 0 is then already past the end.
    if (m_currentQuestionIndex < 0 || m_currentQuestionIndex >= int(m_questions.size())) {
        ContinueToLevelComplete();
        return;
    }
    // Set before the state changes, so the Question state finds the new question in place as it is
    // entered.
    m_currentQuestion = m_questions[m_currentQuestionIndex];
    ChangeState("Question");
}

void QuizActivity::ContinueToAnswer() {
    // Debugging skips the Answer state and moves directly to the next question.
    if (debugging()) {
        CompleteQuestion();
        return;
    }
    ChangeState("Answer");
}

void QuizActivity::ContinueToLevelComplete() { ChangeState("Complete"); }

void QuizActivity::CompleteQuestion() {
    // While debugging, one Question state follows another with no Answer between them, so the old
    // state is left explicitly before the index moves on.
    if (m_gameStateMachine) m_gameStateMachine->Exit();
    ++m_currentQuestionIndex;
    // Compared with the capped total, not the length of the list: with 12 questions and a total of
    // 5, the index reaches 5 after the fifth question and the level completes.
    if (m_currentQuestionIndex < m_totalQuestions) {
        ContinueToQuestion();
    } else {
        ContinueToLevelComplete();
    }
}

void QuizActivity::BackToMenu() {
    // The launch manager handles the exit when there is one; without it, the menu scene is loaded
    // directly.
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Exit();
    } else {
        Scenes::Load("hub_main_menu");
    }
}
