/*
 * Holds the small independent parts of the toolbar: the paint indicator, the squashing button and
 * the scroll arrow. The indicator listens to the shared PaintChange event while enabled, and the
 * other two react to the pointer through tweens.
 */
#include "activities/play/painting/painting_toolbar_parts.h"

#include <algorithm>

#include "activities/play/painting/painting_menu_button.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

void PaintingColorUpdater::Bind(Fields& fields) { FIELDS(m_image, m_rainbowIcon); }

void PaintingColorUpdater::OnEnable() {
    PaintingEvents::PaintChange.Add(this, &PaintingColorUpdater::HandlePaintChange);
}

void PaintingColorUpdater::OnDisable() { PaintingEvents::PaintChange.RemoveAll(this); }

// A null paint keeps the image's last colour, hides the rainbow icon and stops the updates in
// OnUpdate.
void PaintingColorUpdater::HandlePaintChange(Ref<PaintingPaint> paint) {
    m_currentPaint = paint;
    m_isRainbowPaint = paint && paint->rainbow();
    if (paint && m_image) m_image->SetColor(paint->Color());
    if (m_rainbowIcon) m_rainbowIcon->gameObject().SetActive(m_isRainbowPaint);
}

void PaintingColorUpdater::OnUpdate() {
    // Polling is needed just for a rainbow paint with no icon; a plain colour was set once by
    // HandlePaintChange.
    if (!m_isRainbowPaint || m_rainbowIcon || !m_currentPaint || !m_image) return;
    m_image->SetColor(m_currentPaint->Color());
}

void PaintingMainButton::Bind(Fields& fields) { FIELDS(EventClick, m_sfxClick); }

void PaintingMainButton::OnPointerDown(const PointerEvent&) { TweenScale(*this, Vec3(0.8f, 0.8f, 1), 0.1f); }

void PaintingMainButton::OnPointerUp(const PointerEvent&) { TweenScale(*this, Vec3(1), 0.1f).Ease(Ease::OutBack); }

void PaintingMainButton::OnPointerClick(const PointerEvent&) {
    EventClick();
    if (m_sfxClick && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(m_sfxClick);
}

void PaintingScrollViewButton::Bind(Fields& fields) { FIELDS(m_scrollRect, m_direction, m_padding); }

float PaintingScrollViewButton::Target() const {
    if (!m_scrollRect || !m_scrollRect->content() || !m_scrollRect->viewport()) return 0;
    const bool across = m_direction == ScrollDirection::Left || m_direction == ScrollDirection::Right;
    const Vec2 view = m_scrollRect->viewport()->size(), content = m_scrollRect->content()->size();
    const float scrolled =
        across ? content.x - m_padding.left - m_padding.right : content.y - m_padding.top - m_padding.bottom;
    // One viewport as a share of the scrolled length. A view 300 wide over content of 1000 with
    // margins of 50 each side gives 300 / 900, so Right moves from 0.5 to about 0.83, and a
    // further tap is clamped to 1. Content with no length left gets a step of 1, which lands on an
    // end.
    const float step = scrolled > 0 ? (across ? view.x : view.y) / scrolled : 1;
    const Vec2 now = m_scrollRect->normalizedPosition();
    const float from = across ? now.x : now.y;
    const bool onwards = m_direction == ScrollDirection::Right || m_direction == ScrollDirection::Up;
    return std::clamp(onwards ? from + step : from - step, 0.0f, 1.0f);
}

void PaintingScrollViewButton::OnPointerClick(const PointerEvent&) {
    if (!m_scrollRect) return;
    const bool across = m_direction == ScrollDirection::Left || m_direction == ScrollDirection::Right;
    const Vec2 now = m_scrollRect->normalizedPosition();
    const Ref<ScrollRect> view = m_scrollRect;
    m_scrollRect->StopMovement();
    // A second tap during the slide drops the first tween and measures from where the view is now,
    // not from the earlier goal.
    CancelTweens(*this);
    TweenValue(*this, across ? now.x : now.y, Target(), 1.0f, Callback<float>(this, [view, across](float value) {
        if (!view) return;
        // The position is read afresh at each step so that the other axis keeps its current value.
        Vec2 position = view->normalizedPosition();
        (across ? position.x : position.y) = value;
        view->SetNormalizedPosition(position);
    })).Ease(Ease::OutQuart);
}
