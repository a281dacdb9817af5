/*
 * Drives the look of one guide dot through its states by tweening scale and colour. SetTraceDot
 * places the dot at scale 0, and the On... methods then move it between states through Change.
 * Change cancels the running tweens first, so a pulse cannot pull against the next state's scale.
 */
#include "activities/learning/tracing/trace_dot.h"

#include "activities/learning/tracing/tracing_defines.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "engine/render/sprite_renderer.h"

void TraceDot::Bind(Fields& fields) {
    FIELDS(dotSprite, dotColorInactive, dotColorActive, dotColorComplete, spriteRenderer, completeSFX);
}

void TraceDot::OnWake() {
    transform().SetLocalScale(0);
    // The authored order is kept as the base for Change, which sets base plus raise each time, so
    // raises never add up.
    if (spriteRenderer) m_defaultSortingID = spriteRenderer->sortingOrder;
}

void TraceDot::OnDestroy() { CancelDotTweens(); }

void TraceDot::SetTraceDot(Vec3 position, bool isStartPoint) {
    initialPos = position;
    transform().SetLocalPosition(position);
    initialScale =
        isStartPoint ? TracingDefines::TRACE_DOT_START_POINT_SCALAR : TracingDefines::TRACE_DOT_STANDARD_SCALAR;
    transform().SetLocalScale(0);
    if (!spriteRenderer) return;
    if (dotSprite) spriteRenderer->sprite = dotSprite;
    spriteRenderer->SetColor(dotColorInactive);
}

void TraceDot::CancelDotTweens() {
    CancelTweens(gameObject());
    // The colour tween runs on the renderer's object and the scale tween on the dot's own; these
    // can differ, so both are cancelled.
    if (spriteRenderer) CancelTweens(spriteRenderer->gameObject());
}

Tween TraceDot::Change(eState next, int sortingRaise, Color colour, float scale) {
    CancelDotTweens();
    state = next;
    // The renderer is used unchecked here, so each caller returns early without one.
    spriteRenderer->sortingOrder = m_defaultSortingID + sortingRaise;
    TweenColor(spriteRenderer->gameObject(), colour, 0.2f);
    return TweenScale(gameObject(), scale, 0.5f);
}

void TraceDot::OnReveal() {
    if (!spriteRenderer) return;
    Change(eState::Revealed, 0, dotColorInactive, initialScale).Ease(Ease::InOutSine);
}

void TraceDot::OnActivate() {
    if (!spriteRenderer) return;
    // The pulse starts only when the pop has ended, since both tween the same scale.
    Change(eState::Active, 10, dotColorActive, initialScale).Ease(Ease::OutBack).OnComplete(this, &TraceDot::Pulse);
}

void TraceDot::Pulse() {
    // From 0.375 the dot swells to 0.475.
    TweenScale(gameObject(), initialScale + TracingDefines::TRACE_DOT_INDICATOR_SCALAR_INCREASE, 0.5f)
        .Ease(Ease::InOutSine)
        .PingPong();
}

void TraceDot::OnComplete() {
    // A repeated call is ignored, so the sound does not play again and the shrink does not
    // restart.
    if (!spriteRenderer || state == eState::Completed) return;
    Change(eState::Completed, 0, dotColorComplete, TracingDefines::TRACE_DOT_COMPLETED_SCALAR_LOWER);
    TracingSound::PlaySFX(completeSFX);
}

void TraceDot::OnHide() {
    if (!spriteRenderer || state == eState::Hidden) return;
    Change(eState::Hidden, 0, dotColorInactive, TracingDefines::TRACE_DOT_COMPLETED_SCALAR_LOWER);
}
