/*
 * Three kinds of picture button for the sticker book pop in, react to touch and shrink away by
 * tweening their scale. A page hands each one its content through Init, then calls Show with a
 * delay so that neighbours appear one after another, and later Hide. Init reads the player's
 * record to decide between grey and coloured, and whether a star is due; Show acts on those stored
 * answers. Friend tiles and stickers write back to the same record once they have been looked at,
 * which is what stops their stars on a later visit. Pictures may arrive after Init, so load
 * callbacks check that their target is still there.
 */
#include "activities/play/stickerbook/stickerbook_buttons.h"

#include "characters/assets/character_game_asset.h"
#include "core/audio/audio_manager.h"
#include "core/outline/outline_image.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace {

// Does nothing when the reference is unset or there is no audio manager, so callers need not check
// either.
void PlaySfx(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

Player::PlayerManager* Players() {
    return Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
}

/// A "new" star pops in a second after its picture, with its sparkle.
void PopStar(const Ref<Image>& star, float delay, const AssetReference& sound) {
    if (!star) return;
    // Shrunk before it is switched on, or the star would flash at full size while it waits. A tile
    // shown with a delay of 0.3 gets its star, and the sparkle, at 1.3 seconds.
    star->transform().SetLocalScale(Vec3(0));
    star->gameObject().SetActive(true);
    TweenScale(star->gameObject(), 1.0f, 0.25f).Ease(Ease::OutBack).Delay(delay + 1);
    PlaySfx(sound, delay + 1);
}

}  // namespace

void StickerbookTallycubeButton::Bind(Fields& fields) { FIELDS(m_outlineImage, m_newStar); }

// Gives 0 before Init and again after OnDisable, when the tile holds no asset.
int StickerbookTallycubeButton::Number() const { return m_characterGameAsset ? m_characterGameAsset->number() : 0; }

void StickerbookTallycubeButton::Init(Shared<CharacterGameAsset> asset, const AssetReference& click,
                                      const AssetReference& isNew) {
    m_defaultScale = 1;
    m_selectedScale = 0.9f;
    // The card and its friend pop in as one, so that a friend never stands small in a card already full size.
    transform().SetLocalScale(Vec3(0));
    if (m_outlineImage) {
        m_outlineImage->SetSprite(nullptr);
        m_outlineImage->EnableMasking();
        m_outlineImage->transform().SetLocalScale(Vec3(1));
    }
    // Must come before the name and CheckUnlocked below, as both read the number from this asset.
    m_characterGameAsset = std::move(asset);
    m_clickSfxAssetReference = click;
    m_newSfxAssetReference = isNew;
    gameObject().name = "StickerButton - " + std::to_string(Number());
    CheckUnlocked();
}

void StickerbookTallycubeButton::CheckUnlocked() {
    if (m_newStar) m_newStar->gameObject().SetActive(false);
    // The player's records are keyed by the number as text. With no player manager or no record,
    // the friend counts as not met and not new.
    const auto* record = Players() ? Players()->GetTallycubeData(std::to_string(Number())) : nullptr;
    m_isUnlocked = record && record->Unlocked;
    m_isNew = record && record->IsNewInStickerBook();
    // Leaving here raises no EVENT_LOADED, so a page that counts its tiles must pass a real asset
    // to Init.
    if (!m_characterGameAsset) return;
    const Ref<StickerbookTallycubeButton> self(this);
    // a tall friend shows its top at the size that every tile shares, so that its numeral can be read; a friend not
    // met yet in the grey that every locked friend shares, drawn as light as the others whatever its own colours
    const auto loaded = [self](Shared<Sprite> sprite) {
        // The picture can arrive after the tile is gone. The event is raised even for a null
        // sprite, so one absent picture does not hold up the page.
        if (!self) return;
        if (self->m_outlineImage) self->m_outlineImage->SetSprite(sprite);
        self->EVENT_LOADED(self);
    };
    m_isUnlocked ? m_characterGameAsset->LoadPortrait(loaded) : m_characterGameAsset->LoadLockedPortrait(loaded);
    // The locked portrait is already grey, so the shader's grey stays off for both kinds.
    if (m_outlineImage) m_outlineImage->desaturate(false);
}

void StickerbookTallycubeButton::Show(float delay) {
    TweenScale(*this, m_defaultScale, 0.25f).Ease(Ease::OutBack).Delay(delay);
    if (m_isNew) PopStar(m_newStar, delay, m_newSfxAssetReference);
    // Only friends the child has met pulse, the first time 3 to 8 seconds after Show and then 4 to
    // 10 seconds after the last pulse ended.
    if (m_isUnlocked) SchedulePulse(3, 8);
}

void StickerbookTallycubeButton::SchedulePulse(float minimum, float maximum) {
    // Drops a pulse that is still waiting, so that two chains of pulses never run side by side.
    CancelInvoke(&StickerbookTallycubeButton::Pulse);
    Invoke(&StickerbookTallycubeButton::Pulse, Random::Range(minimum, maximum));
}

void StickerbookTallycubeButton::Pulse() {
    if (!m_outlineImage) return;
    // The wait for the next one starts when this one is over.
    TweenScale(m_outlineImage->gameObject(), 1.2f, 0.5f).Ease(Ease::InOutSine).PingPong(1).OnComplete(this, [this] {
        SchedulePulse(4, 10);
    });
}

void StickerbookTallycubeButton::Hide() {
    CancelInvoke(&StickerbookTallycubeButton::Pulse);
    TweenScale(*this, 0.0f, 0.25f).Ease(Ease::InBack);
}

void StickerbookTallycubeButton::OnPointerDown(const PointerEvent&) {
    // Locked tiles give under the finger too; it is the click that they ignore.
    if (m_isEnabled) TweenScale(*this, m_selectedScale, 0.15f);
}

void StickerbookTallycubeButton::OnPointerUp(const PointerEvent&) {
    if (m_isEnabled) TweenScale(*this, m_defaultScale, 1.0f).Ease(Ease::OutElastic);
}

void StickerbookTallycubeButton::OnPointerClick(const PointerEvent&) {
    if (!m_isEnabled || !m_isUnlocked) return;
    // The page's handler turns its tiles' interaction off during this call, so a second tap stops
    // at the check above.
    EVENT_CLICK(m_characterGameAsset);
    PlaySfx(m_clickSfxAssetReference);
    if (!m_isNew || !Players()) return;
    if (auto* record = Players()->GetTallycubeData(std::to_string(Number()))) {
        // A friend's star is used up by tapping the tile, not by seeing it, and the change is
        // saved at once.
        record->HasViewedInStickerBook();
        Players()->Save();
    }
}

void StickerbookTallycubeButton::OnDisable() {
    CancelInvoke(&StickerbookTallycubeButton::Pulse);
    if (m_outlineImage) {
        // The picture comes off before the asset that supplied it is released. After this the tile
        // is empty and needs Init again before it can be shown.
        m_outlineImage->SetSprite(nullptr);
        CancelTweens(m_outlineImage->gameObject());
    }
    if (m_characterGameAsset) m_characterGameAsset->Release();
    m_characterGameAsset = nullptr;
    CancelTweens(*this);
}

void StickerbookStickerButton::Bind(Fields& fields) { FIELDS(m_outlineImage, m_newStar, m_sfxClick); }

void StickerbookStickerButton::OnWake() {
    m_defaultScale = 1;
    m_selectedScale = 0.9f;
    // Init turns the picture back on, so a place that is given no sticker draws nothing.
    if (m_outlineImage && m_outlineImage->image()) m_outlineImage->image()->SetEnabled(false);
    // Skipped when Init came first, since Init has already done it.
    if (!m_initalised) HideNow();
}

void StickerbookStickerButton::HideNow() {
    if (m_outlineImage) m_outlineImage->transform().SetLocalScale(Vec3(0));
    if (m_newStar) {
        m_newStar->transform().SetLocalScale(Vec3(0));
        m_newStar->gameObject().SetActive(false);
    }
}

void StickerbookStickerButton::Init(int number, CharacterRewardItem* item, Shared<Sprite> picture,
                                    const AssetReference& isNew) {
    HideNow();
    m_tallycubeID = std::to_string(number);
    // Borrowed, not owned: it points into the friend's reward list and is read again on a tap, so
    // the asset must outlive its use here.
    m_rewardItem = item;
    m_key = item ? item->key() : "";
    m_sfxNewAssetReference = isNew;
    if (m_outlineImage) {
        m_outlineImage->SetSprite(std::move(picture));
        if (m_outlineImage->image()) m_outlineImage->image()->SetEnabled(true);
        m_outlineImage->EnableMasking();
    }
    m_initalised = true;
    auto* players = Players();
    m_isUnlocked = players && players->IsStickerUnlocked(m_tallycubeID, m_key);
    // a sticker not won yet in the light grey that every such sticker shares, whatever its friend's colours: the
    // shader's grey of a dark or red friend comes out nearly black, so it stands in only until the grey one is here
    if (m_outlineImage) m_outlineImage->desaturate(!m_isUnlocked);
    // A repeated Init lets go of the grey picture that the last one asked for.
    m_lockedPicture.Release();
    m_lockedPicture = {};
    if (!m_isUnlocked && item && item->lockedAssetReference()) {
        m_lockedPicture = Content::Load<Sprite>(item->lockedAssetReference());
        m_lockedPicture.Then(this, [this](Shared<Sprite> grey) {
            // If the grey picture fails to load, the shader's grey simply stays.
            if (!grey || !m_outlineImage || m_isUnlocked) return;
            m_outlineImage->SetSprite(std::move(grey));
            m_outlineImage->desaturate(false);
        });
    }
    auto* record = players ? players->GetTallycubeData(m_tallycubeID) : nullptr;
    auto* sticker = record ? record->GetSticker(m_key) : nullptr;
    // Read before the sticker is marked as viewed below; the other way round, the star would never
    // show.
    m_isNew = sticker && sticker->IsNewInStickerBook();
    if (sticker) {
        // Seen once is enough: the star shows on this visit only.
        sticker->ViewedInStickerBook();
        players->Save();
    }
}

void StickerbookStickerButton::Show(float delay) {
    if (m_outlineImage) TweenScale(m_outlineImage->gameObject(), 1.0f, 0.25f).Ease(Ease::OutBack).Delay(delay);
    if (m_isNew) PopStar(m_newStar, delay, m_sfxNewAssetReference);
}

void StickerbookStickerButton::Hide() {
    if (m_outlineImage) TweenScale(m_outlineImage->gameObject(), 0.0f, 0.25f).Ease(Ease::InBack);
}

void StickerbookStickerButton::OnPointerClick(const PointerEvent&) {
    // A sticker the child has won wiggles and sounds when touched; an empty place stays still.
    if (!m_initalised || !m_isUnlocked || !m_outlineImage || IsTweening(m_outlineImage->gameObject())) return;
    TweenScale(m_outlineImage->gameObject(), 1.12f, 0.15f).Ease(Ease::OutQuad).PingPong(1);
    // A reward with a sound of its own plays that; others share the plain click.
    PlaySfx(m_rewardItem && m_rewardItem->sound() ? m_rewardItem->sound() : m_sfxClick);
}

void StickerbookStickerButton::OnDestroy() {
    m_lockedPicture.Release();
    // These tweens run on the picture and the star, which are separate objects, so each is
    // cancelled by itself.
    if (m_outlineImage) CancelTweens(m_outlineImage->gameObject());
    if (m_newStar) CancelTweens(m_newStar->gameObject());
}

void StickerbookBalloonButton::Bind(Fields& fields) { FIELDS(m_container, m_balloonImages); }

void StickerbookBalloonButton::OnWake() {
    for (const auto& image : m_balloonImages) {
        if (image) image->gameObject().SetActive(false);
    }
    if (!m_initalised && m_container) m_container->transform().SetLocalScale(Vec3(0));
}

void StickerbookBalloonButton::Init(int number, const std::vector<Shared<Sprite>>& pictures) {
    if (m_container) m_container->transform().SetLocalScale(Vec3(0));
    m_tallycubeID = std::to_string(number);
    // Pairs pictures with images by position. With three images and two pictures the third image
    // is left alone; spare pictures are ignored, and an unset image uses up its picture.
    for (size_t i = 0; i < m_balloonImages.size() && i < pictures.size(); ++i) {
        if (!m_balloonImages[i]) continue;
        m_balloonImages[i]->sprite = pictures[i];
        m_balloonImages[i]->gameObject().SetActive(true);
    }
    m_initalised = true;
}

void StickerbookBalloonButton::Show(float delay) {
    if (!m_container) return;
    // A Show that follows a Hide still in progress, or the reverse, would otherwise leave two
    // tweens pulling at one scale.
    CancelTweens(*m_container);
    TweenScale(*m_container, 1.0f, 0.25f).Ease(Ease::OutBack).Delay(delay);
}

void StickerbookBalloonButton::Hide() {
    if (!m_container) return;
    CancelTweens(*m_container);
    TweenScale(*m_container, 0.0f, 0.25f).Ease(Ease::InBack);
}

void StickerbookBalloonButton::OnDestroy() {
    if (m_container) CancelTweens(*m_container);
}
