/*
 * Runs a ride from its record to its reward. OnWake chooses the record and starts loading pictures
 * and characters, while OnStart plays the title; each of these sets a flag and calls Ready, which
 * starts the level once all three are set. The ContinueTo methods then move the state machine from
 * Intro to Complete, and CompleteLevel goes back through Ready for the next question or on to
 * Reward.
 */
#include "activities/play/rides/side_scrolling_activity.h"

#include <fmt/format.h>

#include "characters/assets/character_game_asset.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/enum_names.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"

using ActivityData::ActivityConfigSideScroller;
using ActivityData::ActivityNumberFormationType;
using ActivityData::ActivitySideScrollingQuestion;

namespace {
// Indexed by the theme's number, and used for the log line alone.
constexpr const char* kThemeNames[] = {"Racing", "Sailing", "Space", "Park"};
}

void SideScrollingActivity::Bind(Fields& fields) {
    FIELDS(m_defaultActivityConfig, m_maxQuestions, m_playerSpeed, m_maxDistractors, m_gameStateMachine,
           m_voGameTitleAssetReference, m_voGameMusic, m_reward, m_characterAddressPattern);
    ACTIONS(BackToMenu);
}

const char* SideScrollingActivity::FormationName(ActivityNumberFormationType formation) {
    static constexpr const char* kNames[] = {"dice",    "domino",    "fingers",  "dotlings",
                                             "buttons", "ladybirds", "tenframes"};
    // The enum's value is the index, so the names must stay in the enum's order. A value outside
    // the table falls back to dotlings, as the default case in LoadPictures does.
    const int index = int(formation);
    return index >= 0 && index < 7 ? kNames[index] : "dotlings";
}

std::string SideScrollingActivity::FormationPictureAddress(ActivityNumberFormationType formation, int number) {
    // The number is padded to three digits: 7 becomes dice_007 and 100 becomes dice_100.
    return fmt::format("activities/rides/formations/{}_{:03}", FormationName(formation), number);
}

const ActivitySideScrollingQuestion& SideScrollingActivity::currentQuestion() const {
    static const ActivitySideScrollingQuestion kNone;
    // The index does leave the range: finishing the last of five questions in a list of five makes
    // it 5 before the reward. Callers then get a reference to an empty static question instead of
    // reading past the end.
    if (m_currentIndex < 0 || m_currentIndex >= int(m_questions.size())) return kNone;
    return m_questions[size_t(m_currentIndex)];
}

void SideScrollingActivity::OnWake() {
    m_currentIndex = 0;
    if (Hub::LoadGameManager::HasInstance()) {
        // The cast gives null when the launched activity is of another kind, and the default
        // record then takes over.
        m_activityConfig =
            std::dynamic_pointer_cast<ActivityConfigSideScroller>(Hub::LoadGameManager::Instance()->Config());
    }
    if (!m_activityConfig) m_activityConfig = m_defaultActivityConfig;
    if (!m_activityConfig) {
        Log::Error("[SideScrollingActivity] has no ride record to play");
        // With the load flags still false, Ready holds the ride back even after the title has
        // ended.
        return;
    }
    const int theme = int(m_activityConfig->Theme());
    Log::Info("[SidscrollerActivity] Theme={}", theme >= 0 && theme < 4 ? kThemeNames[theme] : "?");
    // With a limit of 5, a record of 8 questions is taken in random order and 5 are played, while
    // a record of 3 keeps its order and plays all 3.
    m_questions = int(m_activityConfig->questions().size()) > m_maxQuestions ? m_activityConfig->questionsRandomised()
                                                                             : m_activityConfig->questionsOrdered();
    m_totalQuestions = std::min(m_maxQuestions, int(m_questions.size()));
    // Both loaders below walk this list, so it has to be filled before they run.
    m_distractorZivavevuvi = m_activityConfig->GetDistractors(m_maxDistractors, true);
    LoadPictures();
    LoadCharacters();
}

// Requests a picture for each pairing of number and question formation, so two questions with the
// same formation ask for the same picture twice. The catalogue is tried first, then the address.
void SideScrollingActivity::LoadPictures() {
    std::vector<AssetReference> batch;
    for (const int number : m_distractorZivavevuvi) {
        for (const auto& question : m_questions) {
            AssetReference reference;
            if (AssetManager::HasInstance()) {
                const AssetManager& catalogue = *AssetManager::Instance();
                switch (question.formation()) {
                    case ActivityNumberFormationType::Dice:
                        reference = catalogue.GetDiceSpriteReference(number);
                        break;
                    case ActivityNumberFormationType::Domino:
                        reference = catalogue.GetDominoSpriteReference(number);
                        break;
                    case ActivityNumberFormationType::Fingers:
                        reference = catalogue.GetFingerSpriteReference(number);
                        break;
                    case ActivityNumberFormationType::Buttons:
                        reference = catalogue.GetButtonSpriteReference(number);
                        break;
                    case ActivityNumberFormationType::Ladybirds:
                        reference = catalogue.GetLadybirdSpriteReference(number);
                        break;
                    case ActivityNumberFormationType::Tenframes:
                        reference = catalogue.GetTenframeSpriteReference(number);
                        break;
                    default:
                        reference = catalogue.GetDotlingSpriteReference(number);
                        break;
                }
            }
            // The catalogue may leave the pictures out; they stand at one address each.
            if (!reference) {
                const std::string address = FormationPictureAddress(question.formation(), number);
                // An address with no content is left out of the batch instead of being requested.
                if (Content::Exists(address)) reference = address;
            }
            if (reference) batch.push_back(reference);
        }
    }
    m_spriteHandle = Content::LoadBatch<Sprite>(batch);
    // The handle is stored in the member before Then is called, because the callback asks that
    // member whether the load succeeded.
    m_spriteHandle.Then(this, [this](const std::vector<Shared<Sprite>>& sprites) {
        if (!m_spriteHandle.succeeded()) {
            Log::Error("[SideScrollingActivity] Loading of Favourite Things failed!");
            return;
        }
        // The pictures are stored before Ready, which may enter the Intro state at once.
        m_zivavevuvIprites = sprites;
        m_zivavevuvIpritesLoaded = true;
        Ready();
    });
}

// Loads the records of the numbers in the distractor list. currentCharacter and GetZivavevuvIound
// search these alone, so a rider has to be in that list to be found.
void SideScrollingActivity::LoadCharacters() {
    std::vector<AssetReference> batch;
    for (const int number : m_distractorZivavevuvi) {
        AssetReference reference;
        if (AssetManager::HasInstance()) reference = AssetManager::Instance()->GetCharacterAssetReference(number);
        if (!reference && !m_characterAddressPattern.empty()) {
            // The pattern is a content field, so its format is checked as it runs, not when it is
            // compiled. It has to take one integer; the default turns 7 into character_007.
            const std::string address = fmt::format(fmt::runtime(m_characterAddressPattern), number);
            if (Content::Exists(address)) reference = address;
        }
        if (reference) batch.push_back(reference);
    }
    // Having no characters counts as loaded; otherwise the flag would stay false and the ride
    // would wait forever.
    if (batch.empty()) {
        Log::Info("[SideScrollingActivity] No Character assets to load");
        m_characterAssetsLoaded = true;
        Ready();
        return;
    }
    Log::Info("[SideScrollingActivity] Character count: {}", batch.size());
    m_characterHandle = Content::LoadBatch<CharacterGameAsset>(batch);
    m_characterHandle.Then(this, [this](const std::vector<Shared<CharacterGameAsset>>& assets) {
        if (!m_characterHandle.succeeded()) {
            Log::Error("[SideScrollingActivity] Loading of Favourite Things failed!");
            return;
        }
        m_characterGameAssets = assets;
        m_characterAssetsLoaded = true;
        Ready();
    });
}

void SideScrollingActivity::OnStart() {
    if (AudioManager::HasInstance()) {
        if (m_voGameMusic) AudioManager::Instance()->PlayMusic(m_voGameMusic);
        if (m_voGameTitleAssetReference) {
            AudioManager::Instance()->PlayVO(m_voGameTitleAssetReference, 0,
                                             {this, &SideScrollingActivity::TitleComplete});
            // The voice's callback will call TitleComplete. Falling through would start the ride
            // over the spoken title.
            return;
        }
    }
    TitleComplete();
}

void SideScrollingActivity::TitleComplete() {
    m_titleVOComplete = true;
    Ready();
}

void SideScrollingActivity::OnDestroy() {
    for (const auto& asset : m_characterGameAssets) {
        if (asset) asset->Release();
    }
    // A handle is not valid if its load never began: neither does without a record, and the
    // character handle does not when its batch was empty.
    if (m_spriteHandle.valid()) m_spriteHandle.Release();
    if (m_characterHandle.valid()) m_characterHandle.Release();
}

// Whichever of the pictures, characters and title finishes last gets past this test. The flags are
// not cleared afterwards, so the later calls from CompleteLevel pass straight through.
void SideScrollingActivity::Ready() {
    if (!m_zivavevuvIpritesLoaded || !m_characterAssetsLoaded || !m_titleVOComplete) return;
    StartLevel();
    if (m_hasSetupRewards || !m_reward) return;
    // Ready runs again for each question, but the reward is filled once, with the same characters.
    m_hasSetupRewards = true;
    m_reward->SetupFromCharacters(m_characterGameAssets);
}

Shared<CharacterGameAsset> SideScrollingActivity::currentCharacter() const {
    for (const auto& asset : m_characterGameAssets) {
        if (asset && asset->number() == currentQuestion().tallycube()) return asset;
    }
    return nullptr;
}

AssetReference SideScrollingActivity::GetZivavevuvIound(int id) const {
    for (const auto& asset : m_characterGameAssets) {
        if (asset && asset->number() == id && asset->sound()) return asset->sound();
    }
    // The spoken counts serve for a character whose record names no sound of its own.
    const std::string counted = fmt::format("vo/count_{}", id);
    // The number is not padded here: 7 looks for vo/count_7.
    if (Content::Exists(counted)) return AssetReference(counted);
    Log::Info("[SideScrollingActivity] Unable to find sound for: '{}'", id);
    return {};
}

void SideScrollingActivity::ChangeState(std::string_view name) {
    if (!m_gameStateMachine) {
        Log::Error("[SideScrollingActivity] has no state machine to enter {}", name);
        return;
    }
    m_gameStateMachine->ChangeState(name);
}

void SideScrollingActivity::StartLevel() { ChangeState("Intro"); }

void SideScrollingActivity::ContinueToInstructions() {
    // The flag is not reset between questions, so the instructions come once, on the first; later
    // intros lead straight to play.
    if (m_playedInstruction) {
        ContinueToPlayLevel();
        return;
    }
    m_playedInstruction = true;
    ChangeState("Instructions");
}

void SideScrollingActivity::ContinueToPlayLevel() { ChangeState("Play"); }
void SideScrollingActivity::ContinueToLevelComplete() { ChangeState("Complete"); }

void SideScrollingActivity::CompleteLevel() {
    // The state is left before the index moves, so whatever it does on exit still sees the
    // finished question.
    if (m_gameStateMachine) m_gameStateMachine->Exit();
    ++m_currentIndex;
    // With five questions, index 3 becomes 4 and another round starts; 4 becomes 5 and the reward
    // follows.
    if (m_currentIndex < m_totalQuestions) {
        Ready();
    } else {
        Complete();
    }
}

void SideScrollingActivity::Complete() { ChangeState("Reward"); }

// Without a LoadGameManager there is nothing to hand control back to, so the menu scene is loaded
// directly.
void SideScrollingActivity::BackToMenu() {
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Exit();
    } else {
        Scenes::Load("hub_main_menu");
    }
}
