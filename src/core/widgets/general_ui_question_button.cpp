/*
 * Runs a button through three states, enabled, disabled and playing, of which only the first lets
 * a click through. Each change of state fades the icon and tints the background, cancelling the
 * earlier tweens on those objects first so that two do not pull at one value. Scale is separate:
 * Show, Hide and the press feedback tween it without changing the state.
 */
#include "core/widgets/general_ui_question_button.h"

#include "engine/ui/image.h"

namespace {
constexpr float kColorSeconds = 0.25f;
constexpr float kIconSeconds = 0.5f;
constexpr float kPressSeconds = 0.1f;
}  // namespace

void GeneralUIQuestionButton::Bind(Fields& fields) {
    FIELDS(EVENT_CLICK, m_hideOnAwake, m_enabledColor, m_disabledColor, m_playingColor, m_background, m_speakingIcon);
    ACTIONS(Enable, Disable, Playing, Show, Hide);
}

void GeneralUIQuestionButton::OnWake() {
    // Must be read before the hiding below sets the scale to 0, or Show would grow the button to
    // nothing.
    m_defaultScale = transform().localScale();
    Disable();
    if (m_hideOnAwake) transform().SetLocalScale(0);
}

void GeneralUIQuestionButton::OnDestroy() {
    CancelTweens(gameObject());
    KillAnimations();
    if (m_background) CancelTweens(m_background->gameObject());
}

void GeneralUIQuestionButton::KillAnimations() {
    if (m_speakingIcon) CancelTweens(m_speakingIcon->gameObject());
}

void GeneralUIQuestionButton::FadeIcon(float alpha) {
    if (!m_speakingIcon) return;
    KillAnimations();
    TweenAlpha(m_speakingIcon->gameObject(), alpha, kIconSeconds).Ease(Ease::InOutSine);
}

void GeneralUIQuestionButton::TintBackground(Color color) {
    if (!m_background) return;
    CancelTweens(m_background->gameObject());
    TweenColor(m_background->gameObject(), color, kColorSeconds);
}

void GeneralUIQuestionButton::Enable() {
    FadeIcon(0);
    TintBackground(m_enabledColor);
    m_enabled = true;
}

void GeneralUIQuestionButton::Disable() {
    FadeIcon(0);
    TintBackground(m_disabledColor);
    m_enabled = false;
}

void GeneralUIQuestionButton::Playing() {
    FadeIcon(1);
    TintBackground(m_playingColor);
    // Nothing here ends this state by itself: the button stays unclickable until Enable is called.
    m_enabled = false;
}

void GeneralUIQuestionButton::Show() { TweenScale(gameObject(), m_defaultScale, 0.25f).Ease(Ease::OutBack); }

void GeneralUIQuestionButton::Hide() { TweenScale(gameObject(), 0, 0.15f).Ease(Ease::InSine); }

void GeneralUIQuestionButton::OnPointerDown(const PointerEvent&) {
    if (m_enabled) TweenScale(gameObject(), m_defaultScale * 0.9f, kPressSeconds).Ease(Ease::InOutSine);
}

void GeneralUIQuestionButton::OnPointerUp(const PointerEvent&) {
    // The state is not tested, since a button disabled while held must still spring back. The
    // scale test keeps one hidden at 0 from reappearing on release.
    if (transform().localScale().x > 0) TweenScale(gameObject(), m_defaultScale, kPressSeconds).Ease(Ease::OutBack);
}

void GeneralUIQuestionButton::OnPointerClick(const PointerEvent&) {
    if (m_enabled) EVENT_CLICK();
}
