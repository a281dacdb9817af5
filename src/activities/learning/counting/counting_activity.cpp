/*
 * Plays a counting game: it picks a record, loads the characters its questions need, then enters
 * the states of a state machine by name. Loading begins in OnStart, and the first state is entered
 * from Ready, once the assets are in or none are needed. The question index moves forward only in
 * ContinueToComplete, which decides between another question and the end. Loaded assets are held
 * for lookups until OnDestroy.
 */
#include "activities/learning/counting/counting_activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/assets/character_game_asset.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/scene/enum_names.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"

using ActivityData::ActivityConfigCounting;
using ActivityData::ActivityCountingQuestion;

void CountingActivity::Bind(Fields& fields) {
    FIELDS(m_defaultActivityConfig, m_maxQuestions, m_gameStateMachine, m_reward, m_voGameMusic,
           m_characterAddressPattern, m_countLinePattern);
    ACTIONS(BackToMenu);
}

void CountingActivity::OnStart() {
    m_currentQuestionIndex = 0;
    if (m_voGameMusic && AudioManager::HasInstance()) AudioManager::Instance()->PlayMusic(m_voGameMusic);
    if (Hub::LoadGameManager::HasInstance()) {
        // The cast gives null when the hub holds no record or one of another kind, and the default
        // record then takes over.
        m_activityConfig =
            std::dynamic_pointer_cast<ActivityConfigCounting>(Hub::LoadGameManager::Instance()->Config());
    }
    if (!m_activityConfig) m_activityConfig = m_defaultActivityConfig;
    if (!m_activityConfig) {
        Log::Error("[CountingActivity] has no counting record to play");
        return;
    }
    Log::Info("[CountingActivity] Theme={}", EnumName(m_activityConfig->Theme()));
    m_questions = m_activityConfig->questionsRandomised();
    // Questions past the limit are neither played nor loaded for: 12 questions with a limit of 5
    // give 5.
    m_totalQuestions = std::min(int(m_questions.size()), m_maxQuestions);
    LoadTallycubeAssets();
}

void CountingActivity::OnDestroy() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll();
    for (const auto& asset : m_tallycubeGameAssets) {
        if (asset) asset->Release();
    }
    // The handle is valid only if a batch was begun, which is not so when no assets were needed or
    // no record was found.
    if (m_tallycubeAssetsLoadHandle.valid()) m_tallycubeAssetsLoadHandle.Release();
}

// Gathers each number once, in the order first met. A count of 6 in groups of 2 gives 2, 4 and 6;
// quiz answers of 4, 5 and 6 then add only 5.
std::vector<int> CountingActivity::GetTallycubeList(const std::vector<ActivityCountingQuestion>& questions,
                                                    int total) {
    std::vector<int> numbers;
    auto add = [&numbers](int number) {
        if (std::ranges::count(numbers, number) == 0) numbers.push_back(number);
    };
    for (int i = 0; i < total && i < int(questions.size()); ++i) {
        const auto& question = questions[size_t(i)];
        // A step of 0 would never carry n past the count, and the loop would not end.
        const int step = std::max(1, question.groupsOf());
        for (int n = step; n <= question.count(); n += step) add(n);
        for (const int answer : question.quizAnswers()) add(answer);
    }
    return numbers;
}

// The asset manager's reference comes first and the address pattern second. A character found by
// neither gives an empty reference, which the batch leaves out.
AssetReference CountingActivity::CharacterReference(int number) const {
    if (AssetManager::HasInstance()) {
        AssetReference reference = AssetManager::Instance()->GetCharacterAssetReference(number);
        if (reference) return reference;
    }
    // The catalogue may leave the characters out; their content assets stand at one address each.
    if (number < 0 || m_characterAddressPattern.empty()) return {};
    // The pattern is a bound field, so it can be checked only when used; fmt throws on one that
    // does not fit its argument.
    const std::string address = fmt::format(fmt::runtime(m_characterAddressPattern), number);
    return Content::Exists(address) ? AssetReference(address) : AssetReference();
}

void CountingActivity::LoadTallycubeAssets() {
    std::vector<AssetReference> batch;
    for (const int number : GetTallycubeList(m_questions, m_totalQuestions)) {
        if (AssetReference reference = CharacterReference(number)) batch.push_back(reference);
    }
    // Having nothing to load counts as loaded, so the game still starts.
    if (batch.empty()) {
        Log::Info("[CountingActivity] No Character assets to load");
        m_characterAssetsLoaded = true;
        Ready();
        return;
    }
    // Stored in the member before the handler is attached, because the handler reads the outcome
    // from there.
    m_tallycubeAssetsLoadHandle = Content::LoadBatch<CharacterGameAsset>(batch);
    m_tallycubeAssetsLoadHandle.Then(this, &CountingActivity::HandleCharacterAssetsLoaded);
}

void CountingActivity::HandleCharacterAssetsLoaded(const std::vector<Shared<CharacterGameAsset>>& assets) {
    if (!m_tallycubeAssetsLoadHandle.succeeded()) {
        Log::Error("[CountingActivity] Loading of Favourite Things failed!");
        return;
    }
    m_tallycubeGameAssets = assets;
    m_characterAssetsLoaded = true;
    Ready();
}

// Needs the assets to be in, and the started flag keeps a further call from entering the intro
// again.
void CountingActivity::Ready() {
    if (!m_characterAssetsLoaded || m_started) return;
    m_started = true;
    StartLevel();
    if (!m_reward) return;
    m_reward->SetupFromCharacters(m_tallycubeGameAssets);
}

Shared<CharacterGameAsset> CountingActivity::GetTallycube(int id) const {
    for (const auto& asset : m_tallycubeGameAssets) {
        if (asset && asset->number() == id) return asset;
    }
    Log::Error("[CountingActivity] Unable to find sound for: '{}'", id);
    return nullptr;
}

// A matching character without a sound does not end the search in an error: the loop runs on, and
// the spoken count for the same number is tried next.
AssetReference CountingActivity::GetZivavevuvIound(int id) const {
    for (const auto& asset : m_tallycubeGameAssets) {
        if (asset && asset->number() == id && asset->sound()) return asset->sound();
    }
    // The spoken counts serve for a character whose content asset names no sound of its own.
    const std::string counted = fmt::format(fmt::runtime(m_countLinePattern), id);
    if (Content::Exists(counted)) return AssetReference(counted);
    Log::Error("[CountingActivity] Unable to find sound for: '{}'", id);
    return {};
}

AssetReference CountingActivity::GetDotlingSound(int id) const {
    if (AssetManager::HasInstance()) {
        if (AssetReference reference = AssetManager::Instance()->GetDotlingAssetReference(id)) return reference;
    }
    const std::string counted = fmt::format(fmt::runtime(m_countLinePattern), id);
    return Content::Exists(counted) ? AssetReference(counted) : AssetReference();
}

void CountingActivity::ChangeState(std::string_view name) {
    if (!m_gameStateMachine) {
        Log::Error("[CountingActivity] has no state machine to enter {}", name);
        return;
    }
    m_gameStateMachine->ChangeState(name);
}

void CountingActivity::StartLevel() { ChangeState("Intro"); }

void CountingActivity::ContinueToQuestion() {
    // This also catches a record with no questions, which goes straight to Complete instead of
    // reading outside the list.
    if (m_currentQuestionIndex < 0 || m_currentQuestionIndex >= int(m_questions.size())) {
        ChangeState("Complete");
        return;
    }
    m_currentQuestion = m_questions[size_t(m_currentQuestionIndex)];
    // Counting one at a time is game A; groups of 2 or 5, for instance, go to game B.
    ChangeState(m_currentQuestion.groupsOf() == 1 ? "QuestionGameA" : "QuestionGameB");
}

void CountingActivity::ContinueToQuiz() { ChangeState("Quiz"); }
void CountingActivity::ContinueToCount() { ChangeState("Count"); }
void CountingActivity::ContinueToReveal() { ChangeState("Reveal"); }
void CountingActivity::ContinueToReset() { ChangeState("Reset"); }

// Ends one question and not always the game: with three to play, the index goes to 1 and 2 and
// play continues, and at 3 the Complete state is entered.
void CountingActivity::ContinueToComplete() {
    ++m_currentQuestionIndex;
    if (m_currentQuestionIndex < m_totalQuestions) {
        ContinueToQuestion();
    } else {
        ChangeState("Complete");
    }
}

// Without the hub's manager there is nothing to handle the exit, so the menu scene is loaded
// directly.
void CountingActivity::BackToMenu() {
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Exit();
    } else {
        Scenes::Load("hub_main_menu");
    }
}
