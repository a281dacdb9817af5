#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "hub/reward/reward_sticker.h"

class Button;
class CharacterGameAsset;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;

namespace Tc {

class RewardBurst;

/// The reward at the end of every game: a rainbow opens between two clouds, a present pops up and turns into up to
/// three stickers the child has not collected yet, one is chosen and kept, and Replay, Continue and the sticker book
/// come up. Continue and Replay only raise their events; the activity decides what they do.
class RainbowWellDone : public Component {
public:
    Event<> Event_Continue, Event_Replay, Event_Complete;

    void Bind(Fields& fields) override;

    /// Adds the stickers among `items` that the profile lacks to the pool, and draws up to three candidates.
    void Setup(const std::vector<RewardItem>& items);
    /// The same with every sticker of these characters.
    void SetupFromCharacters(const std::vector<Shared<CharacterGameAsset>>& characters);
    void Show(float delay, bool playNarrationVO);
    /// Returns how long hiding takes, in seconds.
    float Hide();

    void UE_ClickContinue();
    void UE_ClickReplay();
    void UE_Stickerbook();

    const std::vector<RewardItem>& candidates() const { return _rewards; }
    bool stickerSelected() const { return m_stickerSelected; }
    const std::vector<AssetReference>& voChain() const { return _voChain; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ResetDefaults();
    void GiveStickers();
    /// Shows every sticker on offer at one cube size, the largest at which each fits its round.
    void ShareCubeSize(RewardSticker* loaded);
    void BuildChain();
    void PlayChainLine();
    void ChainEnded();
    void RemindWhichSticker();
    void WhichStickerEnded();
    void StickerChosen(RewardSticker* sticker);
    void PlayFeedback();
    void PlayAgain();
    void PlayAgainEnded();
    void ShowEndButtons();
    void EndButtonsInteractable(bool interactable);
    void PressEndButton(Event<>& event);
    void After(float seconds, Callback<> call);
    void PlayVO(const AssetReference& line, float delay, Callback<> then);

    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> holder;
    Ref<GameObject> _presentImage;
    Ref<RewardBurst> starParticles;
    Ref<Image> rainbowMask;
    float minMaskFillValue = 0, maxMaskFillValue = 0.5f;
    float rainboxMaskRevealDuration = 1.2f;  // seconds
    Ref<GameObject> cloudLeft, cloudRight;
    Ref<RewardBurst> particlesLeft, particlesRight;
    float showDelay = 0.2f;             // seconds
    float hideDuration = 0.3f;          // seconds
    float _showPresentDuration = 1.4f;  // seconds
    AssetReference audioNarratorWellDone, audioNarratorWhichSticker, audioNarratorNextTime, audioNarratorCollectAll,
        audioNarratorPlayAgain, audioVOFeedback;
    AssetReference audioSFXShow, audioSFXPresent;
    Ref<Button> _btnReplay, _btnContinue, _btnStickerbook;
    Ref<HorizontalLayoutGroup> _stickerContainer;
    std::array<Ref<RewardSticker>, 3> _stickerButtons;

    Vec3 startingScale{1};
    bool m_stickerSelected = false, m_buttonPressed = false;
    std::vector<RewardItem> m_rewardPool, _rewards;
    std::vector<AssetReference> _voChain;
    size_t _chainedAudioIndex = 0;
    /// Seconds between reminders: after the last one ended.
    float m_reminderPause = 9;
    /// The scene that stands in for the timers of one showing; cancelled together on hide.
    Ref<GameObject> m_timers;
};

}  // namespace Tc
