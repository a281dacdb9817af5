#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Animator;

namespace Hub {

/// The hint hand: after the child has been idle for a while it goes to one of its candidate places and shows a tap
/// or a drag, and any touch sends it away and starts the wait again.
class HelpController : public Component {
public:
    enum class HelpState { None, Waiting, Trigger, Animating, Repeating };
    /// Each gesture's name is the animator trigger that plays it.
    enum class AnimationStates { none, hide, default_click, default_clickDragUp, default_clickDragRight };
    using AnimationCallback = Callback<>;

    Event<> EventHelpStarted, EventHelpCanceled, EventHelpComplete;

    void Bind(Fields& fields) override;

    void Setup(bool autoPlay);
    void Setup(Vec3 position, float scale, bool autoPlay);
    void Setup(const std::vector<Vec3>& positions, float scale, bool autoPlay);
    void Setup(AnimationStates state, float scale, bool autoPlay);
    void Setup(AnimationStates state, Vec3 position, float scale, bool autoPlay);
    void Setup(AnimationStates state, const std::vector<Vec3>& positions, float scale, bool autoPlay);

    /// Watches touches and waits for the child to be idle.
    void StartHelp();
    void StopHelp();
    /// Plays the gesture at once.
    void ShowHelp();
    /// Makes a hint due at once.
    void TriggerHelp();
    /// Cancels a running gesture; otherwise only drops the one-shot callback.
    void Hide();
    void PlayState(AnimationStates state, AnimationCallback callback);

    /// Called by the gesture clips when they end.
    void _AnimationComplete();
    /// Called by the hide clip when it ends.
    void _FadeOutComplete();

    /// The picture shown while a gesture plays, for owners that build the hint in code.
    void SetHand(Ref<GameObject> hand) {
        m_hand = hand;
        ShowHand(m_helpState == HelpState::Animating);
    }

    HelpState state() const { return m_helpState; }
    AnimationStates animation() const { return m_animation; }
    const std::vector<Vec3>& positions() const { return m_positions; }
    bool active() const { return m_active; }

    float m_initialDelay = 10;  // seconds of idleness before a hint
    float m_repeatDelay = 5;    // seconds

private:
    void OnWake() override;
    void OnUpdate() override;
    void SetState(HelpState newState);
    void ScaleHand(float scale);
    void ShowHand(bool shown);
    void SetTrigger(AnimationStates state);

    bool m_startOnAwake = false;
    Ref<GameObject> m_hand;
    AnimationStates m_animation = AnimationStates::default_click;
    std::vector<Vec3> m_positions;
    bool _enableLogging = true;
    bool m_autoPlay = true;
    bool m_active = false;
    Ref<Animator> m_animator;
    HelpState m_helpState = HelpState::None;
    AnimationCallback m_callback;
};

}  // namespace Hub
