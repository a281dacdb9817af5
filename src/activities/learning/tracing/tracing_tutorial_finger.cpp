/*
 * Moves and dresses the pointing hand: a press or a lift swaps the sprite and holds the hand
 * still, a delayed call frees it again, and position updates do nothing until then.
 */
#include "activities/learning/tracing/tracing_tutorial_finger.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"

void TracingTutorialFinger::Bind(Fields& fields) {
    FIELDS(m_spriteRenderer, m_cursorNormalSprite, m_cursorClickSprite);
}

void TracingTutorialFinger::OnDestroy() {
    if (m_spriteRenderer) CancelTweens(m_spriteRenderer->gameObject());
}

void TracingTutorialFinger::Activate(Vec3 position) {
    m_isShowing = true;
    transform().SetLocalPosition(position);
    SetCursorClick(false);
    if (m_spriteRenderer) TweenAlpha(m_spriteRenderer->gameObject(), 1, 0.2f);
}

void TracingTutorialFinger::Deactivate() {
    if (m_spriteRenderer) TweenAlpha(m_spriteRenderer->gameObject(), 0, 0.2f);
    m_isShowing = false;
    m_canMove = false;
    // Without this, a press or lift made just before would still fire EnableMove later and leave
    // m_canMove true on a hidden hand.
    CancelInvoke(&TracingTutorialFinger::EnableMove);
}

void TracingTutorialFinger::SetCursorClick(bool isClick) {
    m_clicking = isClick;
    if (m_spriteRenderer) m_spriteRenderer->sprite = isClick ? m_cursorClickSprite : m_cursorNormalSprite;
}

void TracingTutorialFinger::Click() {
    m_canMove = false;
    SetCursorClick(true);
    Invoke(&TracingTutorialFinger::EnableMove, 0.5f);
}

void TracingTutorialFinger::Release() {
    m_canMove = false;
    SetCursorClick(false);
    Invoke(&TracingTutorialFinger::EnableMove, 1.0f);
}

void TracingTutorialFinger::EnableMove() { m_canMove = true; }

void TracingTutorialFinger::UpdatePosition(Vec2 currentTargetPosition, Vec2) {
    if (!m_canMove || !m_isShowing) return;
    const Vec3 at = transform().localPosition();
    // The hand keeps its own z, so a flat target does not change its depth. At 4 units a second, a
    // frame of 0.02 s moves it 0.08 units at most.
    const Vec3 target(currentTargetPosition, at.z);
    transform().SetLocalPosition(MoveTowards(at, target, TRACE_TUTORIAL_FINGER_SPEED * Time::delta()));
}
