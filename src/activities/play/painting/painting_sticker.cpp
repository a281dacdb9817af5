/*
 * Lets stickers and outlines be placed on the painting, moved, resized by tapping and thrown away.
 * The base item does the pointer work, while the two kinds supply their sizes, their mode and
 * their pressed look. An announced activity state sets m_enabled, which decides whether a press,
 * tap or new drag is answered. Each way of setting an item up also applies its own mode directly,
 * so it can be handled without waiting for the next announcement.
 */
#include "activities/play/painting/painting_sticker.h"

#include "characters/assets/character_game_asset.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_space.h"

namespace {

bool Inside(const Ref<RectTransform>& zone, Vec2 pixel) {
    // No zone counts as outside, so an item released without one is destroyed.
    if (!zone) return false;
    return zone->localRect().Contains(PointerSpace::ToLocal(*zone, pixel));
}

void PlaySfx(const AssetReference& sound) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound);
}

}  // namespace

void PaintingPlacedItem::Bind(Fields& fields) { FIELDS(m_selectionSprite, m_sfxMouseDown, m_sfxMouseUp); }

void PaintingPlacedItem::OnEnable() {
    PaintingEvents::StateChange.Add(this, &PaintingPlacedItem::HandleActivityStateChange);
}

void PaintingPlacedItem::OnDisable() { PaintingEvents::StateChange.RemoveAll(this); }

void PaintingPlacedItem::HandleActivityStateChange(PaintingActivityStates state) {
    m_enabled = state == Mode();
    // Off its mode an item lets the finger through to the paint below.
    for (const auto& image : gameObject().GetAllInChildren<Image>(true)) image->raycastTarget = false;
    // Set after the loop, which may have switched this image off too. Child images such as the
    // frame never take the finger themselves.
    if (const auto own = Get<Image>()) own->raycastTarget = m_enabled;
}

void PaintingPlacedItem::Place(const Shared<Sprite>& picture, Ref<RectTransform> dragZone, Vec2 pixel) {
    m_dragZone = dragZone;
    // The anchors are centred here before MoveTo sets the position, because an anchored position
    // is measured from the anchors.
    UpdateBoxCollider(picture);
    MoveTo(pixel);
    ScaleIn();
}

void PaintingPlacedItem::ScaleIn() {
    transform().SetLocalScale(Vec3(0));
    // A new item has m_size 0, so a sticker grows to 0.5 and an outline to 0.6.
    TweenScale(*this, Sizes()[size_t(m_size)], 0.5f).Ease(Ease::OutBack);
}

void PaintingPlacedItem::UpdateBoxCollider(const Shared<Sprite>& picture) {
    const auto own = rect();
    if (!own || !picture) return;
    // With both anchors on one point the size delta is the full size, not a difference from the
    // parent. A picture whose size() is 3 by 2 gets a rect of 300 by 200.
    own->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    own->SetSizeDelta(picture->size() * 100.0f);
}

void PaintingPlacedItem::MoveTo(Vec2 pixel) {
    const auto own = rect();
    GameObject* parent = gameObject().parent();
    if (!own || !parent || !parent->rect()) return;
    // The pixel is turned into the parent's space, where anchored positions live. The offset is
    // zero outside a drag, so the centre then lands right on the pixel.
    own->SetAnchoredPosition(PointerSpace::ToLocal(*parent->rect(), pixel) + m_offsetToMouse);
}

void PaintingPlacedItem::Release(Vec2 pixel) {
    // What counts is where the finger is, not the item's centre: an item partly off the paper
    // stays if the finger is over it.
    if (!Inside(m_dragZone, pixel)) Destroy(gameObject());
}

void PaintingPlacedItem::OnPointerDown(const PointerEvent&) {
    if (!m_enabled) return;
    ShowPressed(true);
    PlaySfx(m_sfxMouseDown);
}

void PaintingPlacedItem::OnPointerUp(const PointerEvent& event) {
    if (!m_enabled) return;
    ShowPressed(false);
    PlaySfx(m_sfxMouseUp);
    Release(event.position);
}

void PaintingPlacedItem::OnPointerClick(const PointerEvent& event) {
    // A click that ends a drag must not change the size as well.
    if (!m_enabled || event.dragging) return;
    // Sizes go round in table order: a sticker goes from 0.5 to 0.6, then 0.4, then back to 0.5.
    m_size = (m_size + 1) % int(Sizes().size());
    // A tap can come while ScaleIn is still running; left alone, that tween would overwrite the
    // new size.
    CancelTweens(*this);
    transform().SetLocalScale(Vec3(Sizes()[size_t(m_size)]));
}

void PaintingPlacedItem::OnBeginDrag(const PointerEvent& event) {
    if (!m_enabled) return;
    m_dragged = true;
    const auto own = rect();
    GameObject* parent = gameObject().parent();
    // Keeps the grabbed point under the finger instead of jumping the centre to it. An item at
    // (100, 50) taken at (90, 40) has offset (10, 10), so moving the finger to (200, 100) puts it
    // at (210, 110).
    m_offsetToMouse = own && parent && parent->rect()
                          ? own->anchoredPosition() - PointerSpace::ToLocal(*parent->rect(), event.position)
                          : Vec2(0);
}

// Looks at m_dragged, which is set only when a drag begins in the item's own mode, so drags begun
// in another mode move nothing.
void PaintingPlacedItem::OnDrag(const PointerEvent& event) {
    // A second finger on the screen is a child resting a hand, not a move.
    if (m_dragged && Input::touchCount() <= 1) MoveTo(event.position);
}

// Not tied to m_enabled, so a drag is closed and its offset cleared even if the mode changed
// halfway.
void PaintingPlacedItem::OnEndDrag(const PointerEvent&) {
    m_dragged = false;
    m_offsetToMouse = Vec2(0);
}

void PaintingSticker::Bind(Fields& fields) {
    PaintingPlacedItem::Bind(fields);
    FIELDS(m_mainSprite, m_selectionDefaultColour);
}

void PaintingSticker::Initalise(Shared<Sprite> sprite, Ref<RectTransform> dragZone, Vec2 pixel) {
    if (!m_mainSprite) m_mainSprite = Get<Image>();
    if (m_mainSprite) {
        m_mainSprite->sprite = sprite;
        m_mainSprite->preserveAspect = true;
    }
    Place(sprite, dragZone, pixel);
    // The frame starts invisible so that the mode change below fades it in.
    if (m_selectionSprite) m_selectionSprite->SetAlpha(0);
    HandleActivityStateChange(PaintingActivityStates::Stickers);
}

std::string PaintingSticker::PictureAddress(const std::string& reference) {
    // The key "cat" gives "Assets/_App/Textures/Favourite Things/Outline/fav_outline_cat.png".
    return std::string(c_addressablePath) + "/Outline/fav_outline_" + reference + ".png";
}

void PaintingSticker::Begin(Ref<RectTransform> dragZone) {
    // Scale zero hides the sticker until ScaleIn runs, which for a loaded picture is when
    // PictureLoaded gets it. Unlike Place, this does not move the item.
    transform().SetLocalScale(Vec3(0));
    m_dragZone = dragZone;
    if (m_selectionSprite) m_selectionSprite->SetAlpha(0);
    HandleActivityStateChange(PaintingActivityStates::Stickers);
}

void PaintingSticker::Initalise(const std::string& reference, Ref<RectTransform> dragZone) {
    m_reference = reference;
    // A sticker given a new reference lets go of its earlier picture before asking for the next.
    m_spriteLoadHandle.Release();
    m_spriteLoadHandle = Content::Load<Sprite>(PictureAddress(reference));
    m_spriteLoadHandle.Then(this, &PaintingSticker::PictureLoaded);
    Begin(dragZone);
}

void PaintingSticker::PictureLoaded(Shared<Sprite> sprite) {
    // a load that failed has said so; the sticker stays out of sight
    if (!sprite) return;
    if (!m_mainSprite) m_mainSprite = Get<Image>();
    if (m_mainSprite) {
        m_mainSprite->sprite = sprite;
        m_mainSprite->preserveAspect = true;
    }
    ScaleIn();
    UpdateBoxCollider(sprite);
}

void PaintingSticker::Initalise(const CharacterRewardItem& item, Ref<RectTransform> dragZone) {
    m_reference = item.tallycube();
    Begin(dragZone);
    if (!m_mainSprite) m_mainSprite = Get<Image>();
    // Nothing is loaded here: the image already carries its picture, so the sticker can grow at
    // once.
    ScaleIn();
    UpdateBoxCollider(m_mainSprite ? m_mainSprite->sprite : nullptr);
}

void PaintingSticker::OnDestroy() { m_spriteLoadHandle.Release(); }

void PaintingSticker::HandleActivityStateChange(PaintingActivityStates state) {
    // The base goes first because it sets m_enabled, which picks the alpha below.
    PaintingPlacedItem::HandleActivityStateChange(state);
    if (m_selectionSprite) {
        TweenAlpha(m_selectionSprite->gameObject(), m_enabled ? 1.0f : 0.0f, 0.25f).Ease(Ease::InOutSine);
    }
}

void PaintingSticker::ShowPressed(bool pressed) {
    if (!m_selectionSprite) return;
    const Color colour = pressed ? Color{0, 1, 0, 1} : m_selectionDefaultColour;
    TweenColor(m_selectionSprite->gameObject(), colour, 0.15f).Ease(Ease::InOutSine);
}

void PaintingOutline::Bind(Fields& fields) {
    PaintingPlacedItem::Bind(fields);
    FIELDS(m_mainSprite, m_maskSprite, m_defaultColor, m_activeColor, m_highlightColor);
}

void PaintingOutline::Initalise(Shared<Sprite> outline, Shared<Sprite> mask, Ref<RectTransform> dragZone, Vec2 pixel) {
    if (m_mainSprite) {
        m_mainSprite->sprite = outline;
        m_mainSprite->preserveAspect = true;
    }
    if (m_maskSprite) {
        // The mask can be moved as this is its last use; the outline is copied above because Place
        // still needs it for the size.
        m_maskSprite->sprite = std::move(mask);
        m_maskSprite->preserveAspect = true;
    }
    Place(outline, dragZone, pixel);
    HandleActivityStateChange(PaintingActivityStates::Outlines);
}

void PaintingOutline::HandleActivityStateChange(PaintingActivityStates state) {
    PaintingPlacedItem::HandleActivityStateChange(state);
    const Color colour = m_enabled ? m_activeColor : m_defaultColor;
    if (m_mainSprite) TweenColor(m_mainSprite->gameObject(), colour, 0.25f).Ease(Ease::InOutSine);
    if (m_selectionSprite) {
        // The frame takes the same colour as the lines, and alpha alone hides it when outlines
        // cannot be moved.
        TweenColor(m_selectionSprite->gameObject(), colour.WithAlpha(m_enabled ? 1.0f : 0.0f), 0.25f)
            .Ease(Ease::InOutSine);
    }
}

void PaintingOutline::ShowPressed(bool pressed) {
    // Release returns to the active colour, not the default one, because the pointer handlers call
    // this only while the item is enabled.
    const Color colour = pressed ? m_highlightColor : m_activeColor;
    for (const auto& image : {m_mainSprite, m_selectionSprite}) {
        if (image) TweenColor(image->gameObject(), colour, 0.15f).Ease(Ease::InOutSine);
    }
}
