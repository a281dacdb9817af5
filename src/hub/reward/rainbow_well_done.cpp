/*
 * Runs the end-of-game reward as one timed sequence. Setup gathers stickers the profile lacks and
 * draws the candidates, so it has to come before Show, which counts them and takes one of three
 * courses: nothing to win, one sticker given outright, or a choice. The visual steps hang on
 * delays worked out in Show, while the narration runs beside them as a chain of callbacks, each
 * line starting the next. Two flags, for a chosen sticker and a pressed end button, stop the
 * spoken reminders. Hide cancels what is still pending, shrinks the screen away and raises
 * Event_Complete.
 */
#include "hub/reward/rainbow_well_done.h"

#include <limits>

#include "characters/assets/one_cube_size.h"

#include "characters/assets/character_game_asset.h"
#include "core/audio/audio_manager.h"
#include "core/extensions/list_extensions.h"
#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "hub/reward/reward_burst.h"

namespace Tc {
namespace {

constexpr float kFirstLineDelay = 1;      // seconds after Show, whatever its delay
constexpr float kEndButtonsAfterTap = 1;  // seconds

// Null when there is no player manager. Setup then counts every sticker as still to be won, and a
// chosen one is not recorded.
Player::PlayerManager* Players() {
    return Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
}

void PlaySfx(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

}  // namespace

void RainbowWellDone::Bind(Fields& fields) {
    FIELDS(canvasGroup, holder, _presentImage, starParticles, rainbowMask, minMaskFillValue, maxMaskFillValue,
           rainboxMaskRevealDuration, cloudLeft, cloudRight, particlesLeft, particlesRight, showDelay, hideDuration,
           _showPresentDuration, audioNarratorWellDone, audioNarratorWhichSticker, audioNarratorNextTime,
           audioNarratorCollectAll, audioNarratorPlayAgain, audioVOFeedback, audioSFXShow, audioSFXPresent, _btnReplay,
           _btnContinue, _btnStickerbook, _stickerContainer, _stickerButtons, m_reminderPause);
    ACTIONS(UE_ClickContinue, UE_ClickReplay, UE_Stickerbook);
}

void RainbowWellDone::OnWake() {
    m_timers = GameObject::Create("Timers", gameObject());
    if (holder) {
        // Read before ResetDefaults first runs, because that writes this scale back. Hide shrinks
        // the holder to 0, so the next showing depends on the saved value.
        startingScale = holder->transform().localScale();
        holder->SetActive(false);
    }
    for (const auto& sticker : _stickerButtons) {
        if (sticker) sticker->EventClick.Add(this, &RainbowWellDone::StickerChosen);
    }
    ResetDefaults();
}

void RainbowWellDone::OnEnable() { ResetDefaults(); }

void RainbowWellDone::OnDestroy() {
    m_rewardPool.clear();
    _rewards.clear();
    if (holder) CancelTweens(*holder);
}

// Runs on wake, on enable, at the start of Show and after Hide has shrunk the holder, so it sets
// fixed values and may run several times in a row. Present and clouds have their tweens cancelled
// before they are set, since a running tween would write over the new scale.
void RainbowWellDone::ResetDefaults() {
    if (rainbowMask) rainbowMask->fillAmount = minMaskFillValue;
    if (_presentImage) {
        CancelTweens(*_presentImage);
        _presentImage->transform().SetLocalScale(Vec3(0));
        _presentImage->SetActive(false);
    }
    if (starParticles) starParticles->Stop();
    for (const auto& cloud : {cloudLeft, cloudRight}) {
        if (!cloud) continue;
        CancelTweens(*cloud);
        cloud->transform().SetLocalScale(Vec3(0));
        if (const auto image = cloud->Get<Image>()) image->SetColor(Color(1, 1, 1, 1));
    }
    for (const auto& button : {_btnReplay, _btnContinue, _btnStickerbook}) {
        if (button) button->transform().SetLocalScale(Vec3(0));
    }
    // StickerChosen switches the layout off; a new showing needs it to place the stickers again.
    if (_stickerContainer) _stickerContainer->SetEnabled(true);
    if (canvasGroup) canvasGroup->alpha = 1;
    if (holder) {
        holder->transform().SetLocalScale(startingScale);
        holder->SetActive(false);
    }
}

void RainbowWellDone::Setup(const std::vector<RewardItem>& items) {
    const auto* players = Players();
    // Character and key together identify a sticker; picture and sound are not compared.
    const auto among = [](const std::vector<RewardItem>& list, const RewardItem& item) {
        return std::ranges::any_of(
            list, [&item](const RewardItem& each) { return each.character == item.character && each.key == item.key; });
    };
    // A friend that a game lists twice, or a second call, must not put one sticker in the pool twice.
    for (const auto& item : items) {
        if (players && players->IsStickerUnlocked(item.character, item.key)) continue;
        if (!among(m_rewardPool, item)) m_rewardPool.push_back(item);
    }
    // The draw below walks the pool from the front, so this shuffle is what makes it random.
    ListExtensions::Shuffle(m_rewardPool);
    // Up to three, and each of another friend while other friends have stickers left to give: two of one friend side
    // by side read as one choice offered twice. A game of one friend offers that friend's own.
    const size_t wanted = std::min<size_t>(3, m_rewardPool.size());
    size_t drawn = 0;
    // The first pass takes one sticker of each friend, the second fills the places left over. A
    // pool in the order A1, A2, B1 gives A1 and B1 in the first pass and A2 in the second; a pool
    // of A1 and A2 gives one in each.
    for (const bool otherFriendsOnly : {true, false}) {
        for (const auto& item : m_rewardPool) {
            if (drawn == wanted) break;
            // The second pass walks the same pool again and meets what the first has already
            // drawn.
            if (among(_rewards, item)) continue;
            const bool friendOffered = std::ranges::any_of(
                _rewards, [&item](const RewardItem& each) { return each.character == item.character; });
            if (otherFriendsOnly && friendOffered) continue;
            _rewards.push_back(item);
            ++drawn;
        }
    }
    GiveStickers();
}

// Flattens the characters into one list and leaves unlocked and repeated stickers to Setup. The
// number string becomes the item's character, which is what the profile is asked about.
void RainbowWellDone::SetupFromCharacters(const std::vector<Shared<CharacterGameAsset>>& characters) {
    std::vector<RewardItem> items;
    for (const auto& asset : characters) {
        if (!asset) continue;
        for (const auto& reward : asset->rewardAssets()) {
            items.push_back({asset->numberString(), reward.key(), reward.itemAssetReference(), reward.sound()});
        }
    }
    Setup(items);
}

void RainbowWellDone::GiveStickers() {
    if (!_rewards.empty()) {
        // The draw puts further stickers of a friend already on offer last; shuffling again keeps
        // that order from showing on the buttons.
        ListExtensions::Shuffle(_rewards);
        ListExtensions::Shuffle(_rewards);
    }
    // Candidate i goes to button i, a pairing that ShareCubeSize and the single-sticker case in
    // Show rely on.
    for (size_t i = 0; i < _stickerButtons.size(); ++i) {
        const auto& button = _stickerButtons[i];
        if (!button) continue;
        if (i < _rewards.size()) {
            button->SetActive(true);
            // Removing first keeps one listener when Setup runs again. Listening starts before the
            // button's Setup, because the loading that leads to this event begins there.
            button->EventPictureLoaded.RemoveAll(this);
            button->EventPictureLoaded.Add(this, &RainbowWellDone::ShareCubeSize);
            button->Setup(_rewards[i]);
        } else if (i > 0) {
            // The first button stays active even without a reward: Show uses it as the empty badge
            // when nothing is left to win.
            button->ForceHide();
        }
    }
}

// Runs again for each picture that arrives, since the shared size depends on all those present. A
// button whose picture is still loading is left out and joins in when its own event comes.
void RainbowWellDone::ShareCubeSize(RewardSticker*) {
    std::vector<Vec2> sizes;
    std::vector<float> reaches;
    // Both limits start at the largest float, so the first picture's values replace them and later
    // ones can only tighten them.
    Vec2 room{std::numeric_limits<float>::max()};
    float radius = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _stickerButtons.size() && i < _rewards.size(); ++i) {
        const auto& button = _stickerButtons[i];
        if (!button || !button->picture()) continue;
        sizes.push_back(button->picture()->size());
        reaches.push_back(button->pictureReach().radius);
        room = glm::min(room, button->pictureRoom());
        radius = std::min(radius, button->roundRadius());
    }
    // each within its place and wholly inside its badge's round, its numeral and outline too, all at one cube size
    float unitsPerCube = OneCubeSize::UnitsPerCube(sizes, room);
    if (const float inRound = OneCubeSize::UnitsPerCubeInRound(reaches, radius); inRound > 0) {
        // A first result of 0 or less counts as no answer, and the round's limit stands alone.
        // Otherwise the tighter one wins: 40 and 35 give 35.
        unitsPerCube = unitsPerCube > 0 ? std::min(unitsPerCube, inRound) : inRound;
    }
    for (size_t i = 0; i < _stickerButtons.size() && i < _rewards.size(); ++i) {
        if (const auto& button = _stickerButtons[i]) button->SetCubeSize(unitsPerCube);
    }
}

void RainbowWellDone::After(float seconds, Callback<> call) {
    // The delay is a tween on m_timers, apart from the tweens of the visible parts, so Hide can
    // drop all pending calls at once. Without that object the call is never made.
    if (m_timers) TweenDelay(*m_timers, seconds, std::move(call));
}

// With no line or no audio manager the callback runs at once, within this call and without the
// delay, so a silent game still moves along the chain. The reminder loops also pass through After,
// which keeps a missing line from making them call themselves without a pause.
void RainbowWellDone::PlayVO(const AssetReference& line, float delay, Callback<> then) {
    if (line && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlayVO(line, delay, std::move(then));
    } else if (then) {
        then();
    }
}

void RainbowWellDone::Show(float delay, bool) {
    m_stickerSelected = m_buttonPressed = false;
    ResetDefaults();
    if (holder) holder->SetActive(true);
    SetActive(true);
    // PressEndButton switched the buttons off in an earlier showing, and ResetDefaults does not
    // switch them back on.
    EndButtonsInteractable(true);
    const size_t count = _rewards.size();
    if (count > 0 && _presentImage) _presentImage->SetActive(true);

    const float d0 = delay + showDelay;
    if (cloudLeft) {
        TweenScale(*cloudLeft, 1.0f, 0.4f).Ease(Ease::OutBack).Delay(d0);
        TweenAlpha(*cloudLeft, 1, 0.28f).Ease(Ease::OutBack).Delay(d0);
    }
    if (cloudRight) {
        TweenScale(*cloudRight, 1.0f, 0.4f).Ease(Ease::OutBack).Delay(d0 + 0.1f);
        TweenAlpha(*cloudRight, 1, 0.28f).Ease(Ease::OutBack).Delay(d0 + 0.1f);
    }
    if (rainbowMask) {
        Ref<Image> mask = rainbowMask;
        TweenValue(rainbowMask->gameObject(), 0, maxMaskFillValue, rainboxMaskRevealDuration,
                   Callback<float>(this,
                                   [mask](float fill) {
                                       if (mask) mask->fillAmount = fill;
                                   }))
            .Ease(Ease::InOutQuad)
            .Delay(d0 + 0.04f);
    }
    PlaySfx(audioSFXShow, d0 + 0.04f);
    // The side particles go off when 70% of the rainbow's reveal time has passed. With a delay of
    // 0 and the header's defaults that is 0.2 + 0.04 + 0.7 * 1.2 = 1.08 seconds.
    const float d1 = d0 + 0.04f + 0.7f * rainboxMaskRevealDuration;
    After(d1, Callback<>(this, [this] {
              if (particlesLeft) particlesLeft->Play();
              if (particlesRight) particlesRight->Play();
          }));

    BuildChain();
    _chainedAudioIndex = 0;
    if (!_voChain.empty()) {
        PlayVO(_voChain.front(), kFirstLineDelay, Callback<>(this, &RainbowWellDone::PlayChainLine));
    }

    // With nothing to win, the choice counts as made. The first badge comes up empty and large,
    // together with the end buttons, at d1 because there is no present to wait for.
    if (count == 0) {
        m_stickerSelected = true;
        After(d1, Callback<>(this, [this] {
                  if (_stickerButtons[0]) _stickerButtons[0]->Show(0, 1.5f);
                  ShowEndButtons();
              }));
        return;
    }
    if (_presentImage) {
        TweenScale(*_presentImage, 1.0f, 0.4f).Ease(Ease::OutBack).Delay(d1 + 0.2f);
        // The present wobbles with excitement, then bursts open into the stickers.
        TweenRotateLocal(*_presentImage, Vec3(0, 0, 8), 0.12f).Yoyo(6).Delay(d1 + 0.7f);
        PlaySfx(audioSFXPresent, d1 + 0.2f);
    }
    // The moment the present bursts, 1.08 + 1.4 = 2.48 seconds with the defaults. The stickers pop
    // from this same moment, so they seem to come out of it.
    const float d2 = d1 + _showPresentDuration;
    After(d2, Callback<>(this, [this] {
              if (_presentImage) {
                  TweenScale(*_presentImage, 1.4f, 0.25f).Ease(Ease::OutQuad);
                  TweenAlpha(*_presentImage, 0, 0.25f);
              }
              if (starParticles) starParticles->Play();
          }));
    // One sticker is no choice, so it is unlocked right here, before its animation has begun, and
    // is kept even if the screen goes away early. Select shows it as already chosen and not
    // tappable.
    if (count == 1) {
        if (_stickerButtons[0]) _stickerButtons[0]->Select(d2);
        if (auto* players = Players()) players->UnlockSticker(_rewards[0].character, _rewards[0].key);
        m_stickerSelected = true;
        After(d2, Callback<>(this, &RainbowWellDone::ShowEndButtons));
        return;
    }
    // The stickers follow one another by 0.1 seconds. The end buttons are not scheduled here: they
    // wait for StickerChosen.
    for (size_t i = 0; i < std::min(count, _stickerButtons.size()); ++i) {
        if (_stickerButtons[i]) _stickerButtons[i]->Show(d2 + 0.1f * float(i), 1);
    }
}

// A line that is not set still takes its place in the chain, and PlayVO passes over it.
void RainbowWellDone::BuildChain() {
    const size_t count = _rewards.size();
    if (count >= 2) {
        _voChain = {audioNarratorWellDone, audioNarratorWhichSticker, audioNarratorNextTime, audioNarratorCollectAll};
    } else if (count == 1) {
        _voChain = {audioNarratorWellDone, audioNarratorCollectAll};
    } else {
        _voChain = {audioVOFeedback};
    }
}

void RainbowWellDone::PlayChainLine() {
    if (++_chainedAudioIndex >= _voChain.size()) return ChainEnded();
    PlayVO(_voChain[_chainedAudioIndex], 0, Callback<>(this, &RainbowWellDone::PlayChainLine));
}

void RainbowWellDone::ChainEnded() {
    if (_rewards.size() >= 2 && !m_stickerSelected)
        After(m_reminderPause, Callback<>(this, &RainbowWellDone::RemindWhichSticker));
}

// The flags are tested here after the pause and in WhichStickerEnded after the line, so a choice
// made during either one ends the loop.
void RainbowWellDone::RemindWhichSticker() {
    if (m_stickerSelected || m_buttonPressed) return;
    PlayVO(audioNarratorWhichSticker, 0, Callback<>(this, &RainbowWellDone::WhichStickerEnded));
}

void RainbowWellDone::WhichStickerEnded() {
    if (!m_stickerSelected && !m_buttonPressed)
        After(m_reminderPause, Callback<>(this, &RainbowWellDone::RemindWhichSticker));
}

void RainbowWellDone::StickerChosen(RewardSticker* sticker) {
    if (m_stickerSelected || !sticker || !sticker->reward()) return;
    m_stickerSelected = true;
    const RewardItem item = *sticker->reward();
    if (auto* players = Players()) players->UnlockSticker(item.character, item.key);
    // The tapped sticker marked itself selected before it raised EventClick, and Hide(false)
    // passes over a selected one, so only the others shrink away.
    for (const auto& button : _stickerButtons) {
        if (button) button->Hide(false);
    }
    // Has to come before Focus, which moves the sticker to local position 0; a working layout
    // group could pull it back into the row.
    if (_stickerContainer) _stickerContainer->SetEnabled(false);
    sticker->Focus();
    if (item.sound) {
        PlayVO(item.sound, 0, Callback<>(this, &RainbowWellDone::PlayFeedback));
    } else {
        PlayFeedback();
    }
    // On a timer of its own rather than at the end of the voice lines, so the child can move on
    // while they are still playing.
    After(kEndButtonsAfterTap, Callback<>(this, &RainbowWellDone::ShowEndButtons));
}

void RainbowWellDone::PlayFeedback() { PlayVO(audioVOFeedback, 0, Callback<>(this, &RainbowWellDone::PlayAgain)); }

void RainbowWellDone::PlayAgain() {
    // Hide cancels waiting timers but does not stop a voice line, whose callback can still arrive
    // after a button was pressed; this test ends the loop then.
    if (m_buttonPressed) return;
    PlayVO(audioNarratorPlayAgain, 0, Callback<>(this, &RainbowWellDone::PlayAgainEnded));
}

void RainbowWellDone::PlayAgainEnded() {
    if (!m_buttonPressed) After(m_reminderPause, Callback<>(this, &RainbowWellDone::PlayAgain));
}

void RainbowWellDone::ShowEndButtons() {
    const std::array<std::pair<Ref<Button>, float>, 3> buttons = {
        {{_btnReplay, 0.f}, {_btnContinue, 0.1f}, {_btnStickerbook, 0.2f}}};
    for (const auto& [button, delay] : buttons) {
        if (button) TweenScale(button->gameObject(), 1.0f, 0.3f).Ease(Ease::OutBack).Delay(delay);
    }
}

void RainbowWellDone::EndButtonsInteractable(bool interactable) {
    for (const auto& button : {_btnReplay, _btnContinue, _btnStickerbook}) {
        if (button) button->SetInteractable(interactable);
    }
}

void RainbowWellDone::PressEndButton(Event<>& event) {
    // Two buttons hammered at once: only the first counts.
    if (m_buttonPressed) return;
    m_buttonPressed = true;
    EndButtonsInteractable(false);
    // Listeners run while the screen is still up; Hide and its Event_Complete follow.
    event();
    Hide();
}

void RainbowWellDone::UE_ClickContinue() { PressEndButton(Event_Continue); }

void RainbowWellDone::UE_ClickReplay() { PressEndButton(Event_Replay); }

// Leaves by loading a scene, so it does not go through PressEndButton or Hide and raises none of
// this class's events.
void RainbowWellDone::UE_Stickerbook() {
    Hub::HubGlobals::ForceProceedToNextActivity();
    const std::string scene = "StickerbookActivity";
    if (!Scenes::Exists(scene)) {
        Log::Error("[RainbowWellDone] There is no scene {}", scene);
        return;
    }
    Hub::HubGlobals::LoadScene(scene);
}

float RainbowWellDone::Hide() {
    for (const auto& part : {holder, _presentImage, cloudLeft, cloudRight}) {
        if (part) CancelTweens(*part);
    }
    if (particlesLeft) particlesLeft->Stop();
    if (particlesRight) particlesRight->Stop();
    // Drops steps of Show that are still waiting, such as the burst, the end buttons or a
    // reminder, which would otherwise act on a screen that is going away.
    if (m_timers) CancelTweens(*m_timers);
    for (const auto& sticker : _stickerButtons) {
        if (sticker) sticker->Hide(true);
    }
    if (canvasGroup) TweenAlpha(canvasGroup->gameObject(), 0, 0.2f).Ease(Ease::InOutSine).Delay(0.1f);
    if (holder) {
        TweenScale(*holder, 0.0f, 0.2f).Ease(Ease::InBack).Delay(0.1f).OnComplete(this, [this] {
            // Reset comes before the event, so a listener that calls Show again does not have its
            // new showing wiped.
            ResetDefaults();
            Event_Complete();
        });
    } else {
        Event_Complete();
    }
    // A set value, not a measured one, and returned before the tweens have run. The default 0.3
    // matches the 0.1 delay plus 0.2 seconds of shrinking above.
    return hideDuration;
}

}  // namespace Tc
