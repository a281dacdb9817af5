#include "activities/play/painting/painting_sticker.h"

#include <charconv>

#include "characters/assets/character_game_asset.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_manager.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_space.h"

namespace {

bool Inside(const Ref<RectTransform>& zone, Vec2 pixel) {
    if (!zone) return false;
    return zone->localRect().Contains(PointerSpace::ToLocal(*zone, pixel));
}

}  // namespace

void PaintingSticker::OnEnable() { PaintingEvents::StateChange.Add(this, &PaintingSticker::HandleActivityStateChange); }

void PaintingSticker::OnDisable() { PaintingEvents::StateChange.RemoveAll(this); }

void PaintingSticker::HandleActivityStateChange(PaintingActivityStates state) {
    m_enabled = state == PaintingActivityStates::Stickers;
    // Off its mode a sticker lets the finger through to the paint below.
    if (m_image) m_image->raycastTarget = m_enabled;
}

void PaintingSticker::Initalise(Shared<Sprite> sprite, Ref<RectTransform> dragZone, Vec2 pixel) {
    m_dragZone = dragZone;
    m_image = gameObject().Get<Image>();
    if (m_image) {
        m_image->sprite = sprite;
        m_image->preserveAspect = true;
    }
    if (const auto own = rect(); own && sprite) {
        own->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        own->SetSizeDelta(sprite->size() * 100.0f);
    }
    MoveTo(pixel);
    transform().SetLocalScale(Vec3(0));
    TweenScale(*this, m_sizes[m_size], 0.5f).Ease(Ease::OutBack);
    HandleActivityStateChange(PaintingActivityStates::Stickers);
}

void PaintingSticker::MoveTo(Vec2 pixel) {
    const auto own = rect();
    GameObject* parent = gameObject().parent();
    if (!own || !parent || !parent->rect()) return;
    own->SetAnchoredPosition(PointerSpace::ToLocal(*parent->rect(), pixel));
}

void PaintingSticker::Release(Vec2 pixel) {
    if (!Inside(m_dragZone, pixel)) Destroy(gameObject());
}

void PaintingSticker::OnPointerClick(const PointerEvent& event) {
    if (!m_enabled || event.dragging) return;
    m_size = (m_size + 1) % 3;
    CancelTweens(*this);
    transform().SetLocalScale(Vec3(m_sizes[m_size]));
}

void PaintingSticker::OnBeginDrag(const PointerEvent&) { m_dragged = m_enabled; }

void PaintingSticker::OnDrag(const PointerEvent& event) {
    if (m_dragged) MoveTo(event.position);
}

void PaintingSticker::OnEndDrag(const PointerEvent& event) {
    if (!m_dragged) return;
    m_dragged = false;
    Release(event.position);
}

int PaintingStickerButton::NumberOf(const std::string& key) {
    const size_t first = key.find('_');
    if (first == std::string::npos) return -1;
    const size_t second = key.find('_', first + 1);
    const std::string_view digits(key.data() + first + 1,
                                  (second == std::string::npos ? key.size() : second) - first - 1);
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? number : -1;
}

void PaintingStickerButton::Initalise(Ref<PaintingSubMenu> menu, Ref<RectTransform> dropZone, Ref<GameObject> container,
                                      const std::string& key) {
    m_parentMenu = menu;
    m_dropZone = dropZone;
    m_container = container;
    m_reference = key;
    gameObject().name = "DraggableButton - " + key;
    gameObject().SetActive(false);  // shown once its picture is in
    const int number = NumberOf(key);
    const AssetReference reference = number >= 0 && AssetManager::HasInstance()
                                         ? AssetManager::Instance()->GetCharacterAssetReference(number)
                                         : AssetReference();
    if (!reference) {
        Log::Error("[PaintingMenuDraggableStickerButton] Unable to find Character Game Asset with Reward: {}", key);
        return;
    }
    m_characterLoadHandle = Content::Load<CharacterGameAsset>(reference);
    m_characterLoadHandle.Then(this, &PaintingStickerButton::HandleAsset);
}

void PaintingStickerButton::HandleAsset(Shared<CharacterGameAsset> asset) {
    if (!asset) {
        Log::Error("[PaintingMenuDraggableStickerButton] Loaded Character Game Asset is null: {}", m_reference);
        return;
    }
    m_characterGameAsset = asset;
    const Ref<PaintingStickerButton> self(this);
    asset->LoadRewardSprite(m_reference, [self](Shared<Sprite> sprite) {
        if (!self || !sprite) return;
        self->m_mainSprite = sprite;
        if (const auto image = self->gameObject().Get<Image>()) image->sprite = sprite;
        self->gameObject().SetActive(true);
    });
}

void PaintingStickerButton::OnDestroy() { m_characterLoadHandle.Release(); }

void PaintingStickerButton::OnBeginDrag(const PointerEvent& event) {
    if (!m_mainSprite || !m_container) return;
    if (m_parentMenu) m_parentMenu->Hide();
    auto& item = GameObject::CreateRect("Sticker", m_container);
    item.Add<Image>();
    m_dragged = item.Add<PaintingSticker>();
    m_dragged->Initalise(m_mainSprite, m_dropZone, event.position);
}

void PaintingStickerButton::OnDrag(const PointerEvent& event) {
    if (m_dragged) m_dragged->MoveTo(event.position);
}

void PaintingStickerButton::OnEndDrag(const PointerEvent& event) {
    if (!m_dragged) return;
    if (Inside(m_dropZone, event.position) && m_sfxDrop && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlaySFX(m_sfxDrop);
    }
    m_dragged->Release(event.position);
    m_dragged = {};
}

void PaintingSubMenuStickers::Bind(Fields& fields) {
    PaintingSubMenu::Bind(fields);
    FIELDS(m_draggingDropZone, m_stickerContainer, m_emptyNotice, m_sfxDrop);
}

void PaintingSubMenuStickers::OnStart() {
    if (!m_contentContainer) {
        Log::Error("[PaintingSubMenuStickers] No Container Set in inspector");
        return;
    }
    if (m_emptyNotice) m_emptyNotice->SetActive(true);
    if (!Player::PlayerManager::HasInstance()) return;
    for (Player::PlayerTallycubeData* character : Player::PlayerManager::Instance()->ZivavevuviUnlockedOnly()) {
        if (!character) continue;
        for (Player::PlayerStickerData* sticker : character->Stickers()) {
            if (!sticker) continue;
            auto& holder = GameObject::CreateRect("DraggableButton", m_contentContainer);
            holder.Add<Image>().preserveAspect = true;
            auto& button = holder.Add<PaintingStickerButton>();
            button.m_sfxDrop = m_sfxDrop;
            button.Initalise(Ref<PaintingSubMenu>(this), m_draggingDropZone, m_stickerContainer, sticker->StickerKey);
            if (m_emptyNotice) m_emptyNotice->SetActive(false);
        }
    }
}
