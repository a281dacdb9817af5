/*
 * Pops an item up by growing its holder from nothing, then takes it away in one of two ways. Show
 * books Hide on a timer, and Hide shrinks the holder and ends in Event_Hidden. A tap cancels that
 * timer, plays a swell and fade, and ends in Event_Selected through Vanished. _isActive decides
 * between the two, so a tap during the shrink is ignored.
 */
#include "activities/events/clothing_item.h"

#include "activities/events/event_common.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

namespace Halloween {

void ClothingItem::Bind(Fields& fields) {
    FIELDS(_holder, _clothingItems, _particleSystem, _showSFX, _tapSFX, _tapIncorrectSFX, _itemIndex, _display);
}

void ClothingItem::OnEnable() {
    if (_holder) _startingScale = _holder->localScale();
}

void ClothingItem::OnDisable() {
    if (_holder) _holder->SetLocalScale(_startingScale);
}

void ClothingItem::Show(int index, float showDuration) {
    _isActive = true;
    if (!_display) _display = &gameObject();
    _display->SetActive(true);
    Events::PlaySFX(_showSFX);
    _itemIndex = index;
    if (index >= 0 && index < int(_clothingItems.size()) && _clothingItems[size_t(index)])
        Events::ShowAlone(*_clothingItems[size_t(index)]);
    if (_holder) {
        _holder->SetLocalScale(0);
        TweenScale(_holder->gameObject(), _startingScale, 0.5f).Delay(0.1f).Ease(Ease::OutBack);
    }
    // With a showDuration of 3 the timer fires at 3.5 s; the growth is over at 0.1 + 0.5 = 0.6 s,
    // which leaves about 2.9 s at full size.
    Invoke(&ClothingItem::Hide, showDuration + 0.5f);
}

void ClothingItem::Hide() {
    _isActive = false;
    auto hidden = Callback<>(this, [this] {
        if (_display) _display->SetActive(false);
        Event_Hidden(*this, _itemIndex);
    });
    if (!_holder) {
        hidden();
        return;
    }
    TweenScale(_holder->gameObject(), 0, 0.2f).Ease(Ease::InQuad).OnComplete(hidden);
}

void ClothingItem::Reset() {
    if (_display) _display->SetActive(false);
}

void ClothingItem::OnPointerClick(const PointerEvent&) {
    if (!_isActive) return;
    _isActive = false;
    CancelInvoke(&ClothingItem::Hide);
    // The item may be tapped while it is still growing, and that tween would pull the scale
    // against the swell below.
    if (_holder) CancelTweens(_holder->gameObject());
    Events::PlaySFX(_tapSFX);
    if (_particleSystem) _particleSystem->Play();
    if (!_holder) {
        Vanished();
        return;
    }
    TweenScale(_holder->gameObject(), Vec3(1.2f, 1.2f, 1), 0.4f).Ease(Ease::OutQuad);
    TweenAlpha(_holder->gameObject(), 0, 0.4f).Ease(Ease::OutQuad).OnComplete(Callback<>(this, &ClothingItem::Vanished));
}

void ClothingItem::Vanished() {
    // The fade left the holder at alpha 0 and Show resets only the scale, so without this the next
    // item would be invisible.
    if (_holder) Events::SetAlpha(_holder->gameObject(), 1);
    if (_particleSystem) _particleSystem->Stop();
    if (_display) _display->SetActive(false);
    Event_Selected(*this, _itemIndex);
}

}  // namespace Halloween
