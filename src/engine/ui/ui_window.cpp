/*
 * Opens and closes a window with a scale and fade animation, and can shake it sideways. Open
 * activates the object, whose OnEnable starts PopIn; Close starts PopOut, which deactivates the
 * object at its end. m_closing marks the time in between, so a second Close is ignored and an Open
 * turns the window back.
 */
#include "engine/ui/ui_window.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace {

/// Swings either way this many times while it shakes.
constexpr float kShakeSwings = 3;

}  // namespace

void UIWindow::Bind(Fields& fields) {
    FIELDS(m_popScale, m_openSeconds, m_closeSeconds, m_shakeDistance, m_shakeSeconds, onOpened, onClosed);
    ACTIONS(Open, Close, Shake);
}

void UIWindow::OnWake() {
    // The animations scale relative to this and return to it, so it is read before any of them has
    // run.
    m_restScale = transform().localScale();
    m_group = gameObject().GetOrAdd<CanvasGroup>();
}

void UIWindow::Open() {
    if (m_closing) {
        m_closing = false;
        StopRoutines();
        // The object is still active while closing, so activating it would not run OnEnable; the
        // routine is started here instead.
        Start(PopIn());
        return;
    }
    SetActive(true);
}

void UIWindow::Close() {
    if (!gameObject().activeInHierarchy() || m_closing) return;
    m_closing = true;
    StopRoutines();
    Start(PopOut());
}

void UIWindow::OnEnable() {
    m_closing = false;
    Start(PopIn());
}

void UIWindow::OnDisable() {
    Settle();
    m_closing = false;
}

void UIWindow::Settle() {
    CancelTweens(this);
    m_shaking = false;
    transform().SetLocalScale(m_restScale);
    if (m_group) {
        m_group->alpha = 1;
        m_group->interactable = true;
    }
}

Routine UIWindow::PopIn() {
    CancelTweens(this);
    // Cancelling a shake leaves the window wherever the swing had taken it, so it is first put
    // back.
    if (m_shaking) transform().SetLocalPosition(m_home);
    m_shaking = false;
    transform().SetLocalScale(m_restScale * m_popScale);
    if (m_group) {
        m_group->alpha = 0;
        m_group->interactable = false;
    }
    // An opening of 0.5 seconds is fully opaque after 0.3, while the scale is still settling.
    TweenAlpha(this, 1, m_openSeconds * 0.6f).Ease(Ease::OutQuad);
    co_await TweenScale(this, m_restScale, m_openSeconds).Ease(Ease::OutBack);
    // Reached once the scale tween ends; a Close before then stops the routine, and onOpened is
    // not called.
    if (m_group) m_group->interactable = true;
    onOpened();
}

Routine UIWindow::PopOut() {
    // Taps go nowhere while it leaves.
    if (m_group) m_group->interactable = false;
    TweenAlpha(this, 0, m_closeSeconds).Ease(Ease::InQuad);
    co_await TweenScale(this, m_restScale * m_popScale, m_closeSeconds).Ease(Ease::InBack);
    // Scale and alpha are restored before the listeners run, so the window is ready for its next
    // opening.
    Settle();
    onClosed();
    SetActive(false);
}

void UIWindow::Shake() {
    if (!gameObject().activeInHierarchy()) return;
    // During a shake the position is off centre, so a second shake keeps the home of the first.
    if (!m_shaking) m_home = transform().localPosition();
    m_shaking = true;
    m_shake.Cancel();
    m_shake = TweenValue(this, 0, 1, m_shakeSeconds,
                         {this,
                          [this](float t) {
                              // Three full sine waves fade out linearly. The first peak, at t =
                              // 1/12, reaches 11/12 of the distance, and at t = 1 the offset is
                              // zero.
                              const float swing = std::sin(t * kPi * 2 * kShakeSwings);
                              const float x = swing * (1 - t) * m_shakeDistance;
                              transform().SetLocalPosition(m_home + Vec3(x, 0, 0));
                          }})
                  .OnComplete(this, [this] {
                      transform().SetLocalPosition(m_home);
                      m_shaking = false;
                  });
}
