/*
 * Runs an idle hint as a small state machine in which SetState does the work: it cancels the
 * pending timer, winds up a gesture that was playing and then acts on the new state. Waiting arms
 * a timer that calls TriggerHelp; Trigger raises EventHelpStarted and, with auto play on, goes
 * straight on to Animating. From there _AnimationComplete or Hide leads back to Waiting, so the
 * hint comes round again after another idle spell. OnUpdate feeds touches into this cycle while
 * m_active is set.
 */
#include "hub/help/help_controller.h"

#include "core/extensions/list_extensions.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

namespace Hub {

void HelpController::Bind(Fields& fields) {
    FIELDS(m_startOnAwake, m_initialDelay, m_repeatDelay, m_hand, m_animation, m_positions, _enableLogging, m_autoPlay);
    ACTIONS(StartHelp, StopHelp, ShowHelp, TriggerHelp, Hide, _AnimationComplete, _FadeOutComplete);
}

void HelpController::OnWake() {
    m_animator = Get<Animator>();
    if (m_startOnAwake) SetState(HelpState::Waiting);
    if (m_animation != AnimationStates::none) {
        ShowHand(false);
    } else if (_enableLogging) {
        Log::Info("[HelpController] Animation is set to None!");
    }
}

void HelpController::Setup(bool autoPlay) { m_autoPlay = autoPlay; }

void HelpController::Setup(Vec3 position, float scale, bool autoPlay) {
    Setup(std::vector<Vec3>{position}, scale, autoPlay);
}

// Only stores what the next gesture will use, so a gesture already playing keeps its place; the
// scale alone acts at once. The overloads without a state leave m_animation as it was.
void HelpController::Setup(const std::vector<Vec3>& positions, float scale, bool autoPlay) {
    m_positions = positions;
    m_autoPlay = autoPlay;
    ScaleHand(scale);
}

void HelpController::Setup(AnimationStates state, float scale, bool autoPlay) {
    m_animation = state;
    m_autoPlay = autoPlay;
    ScaleHand(scale);
}

void HelpController::Setup(AnimationStates state, Vec3 position, float scale, bool autoPlay) {
    m_animation = state;
    Setup(position, scale, autoPlay);
}

void HelpController::Setup(AnimationStates state, const std::vector<Vec3>& positions, float scale, bool autoPlay) {
    m_animation = state;
    Setup(positions, scale, autoPlay);
}

void HelpController::StartHelp() {
    m_active = true;
    SetState(HelpState::Waiting);
}

void HelpController::StopHelp() {
    m_active = false;
    SetState(HelpState::None);
}

void HelpController::ShowHelp() {
    if (_enableLogging) Log::Info("[HelpController] Show Help");
    m_active = true;
    SetState(HelpState::Animating);
}

void HelpController::TriggerHelp() { SetState(HelpState::Trigger); }

void HelpController::Hide() {
    // Dropped before the state check, so a one-shot callback is forgotten even when no gesture is
    // recorded as playing.
    m_callback = {};
    if (m_helpState != HelpState::Animating) return;
    SetTrigger(AnimationStates::hide);
    // SetState sees that the old state was Animating and calls Hide again; that inner call returns
    // at the check above, because Waiting is recorded by then.
    SetState(HelpState::Waiting);
    ShowHand(false);
    EventHelpCanceled();
}

void HelpController::PlayState(AnimationStates state, AnimationCallback callback) {
    m_animation = state;
    SetState(HelpState::Animating);
    // Set after the state change, which drops the callback of a gesture that was already playing.
    m_callback = std::move(callback);
}

void HelpController::_AnimationComplete() {
    // Moved out before the call, so it runs at most once and the member is already empty while it
    // runs.
    auto callback = std::move(m_callback);
    m_callback = {};
    if (callback) callback();
    ShowHand(false);
    EventHelpComplete();
    SetState(HelpState::Waiting);
}

void HelpController::_FadeOutComplete() {
    if (_enableLogging) Log::Info("[Help Controller] Fade Out Complete");
}

void HelpController::SetState(HelpState newState) {
    // Every transition starts without a pending hint, so a timer armed for an earlier state cannot
    // fire in a later one.
    CancelInvoke(&HelpController::TriggerHelp);
    const HelpState old = m_helpState;
    m_helpState = newState;
    if (_enableLogging) Log::Info("[HelpController] Set State: {} | {}", EnumName(newState), EnumName(old));
    if (old == HelpState::Animating) {
        if (newState == HelpState::None) {
            SetTrigger(AnimationStates::hide);
            ShowHand(false);
            if (_enableLogging) Log::Info("[HelpController] Help Controller has Stopped!");
            return;
        }
        // The recorded state has changed already, so this only drops the one-shot callback, unless a new gesture
        // replaces a running one: that one is cancelled as a touch would, and the idle wait runs meanwhile.
        Hide();
    }
    switch (newState) {
        case HelpState::None:
            if (_enableLogging) Log::Info("[HelpController] Help Controller has Stopped!");
            break;
        case HelpState::Waiting:
            ShowHand(false);
            Invoke(&HelpController::TriggerHelp, m_initialDelay);
            break;
        case HelpState::Trigger:
            EventHelpStarted();
            // With auto play off the controller rests in Trigger, and a listener of
            // EventHelpStarted decides whether to call ShowHelp or PlayState.
            if (m_autoPlay) ShowHelp();
            break;
        case HelpState::Animating:
            if (m_animation != AnimationStates::none) {
                // One place is picked at random for each showing; with no places set, the object
                // goes to the origin.
                const Vec3 at = m_positions.empty() ? Vec3(0) : ListExtensions::RandomItem(m_positions);
                transform().SetPosition(at);
                SetTrigger(m_animation);
            }
            ShowHand(true);
            break;
        case HelpState::Repeating:
            ShowHand(false);
            Invoke(&HelpController::TriggerHelp, m_repeatDelay);
            break;
    }
}

void HelpController::OnUpdate() {
    if (!m_active || Input::touchCount() == 0) return;
    // Runs on each frame with a touch, so a finger held down keeps the hint from coming due.
    CancelInvoke(&HelpController::TriggerHelp);
    switch (Input::GetTouch(0).phase) {
        case TouchPhase::Began:
            Hide();
            break;
        case TouchPhase::Ended:
            // The full wait starts again when the finger lifts: with a delay of 10, a touch that
            // ends at second 4 makes the hint due at second 14.
            SetState(HelpState::Waiting);
            break;
        default:
            break;
    }
}

void HelpController::ScaleHand(float scale) {
    if (!m_hand) return;
    // Scales the children and not the hand object itself, whose own scale stays as it was.
    for (const auto& child : m_hand->childList()) child->transform().SetLocalScale(Vec3(scale));
}

void HelpController::ShowHand(bool shown) {
    if (m_hand) m_hand->SetActive(shown);
}

void HelpController::SetTrigger(AnimationStates state) {
    if (m_animator) m_animator->SetTrigger(EnumName(state));
}

}  // namespace Hub
