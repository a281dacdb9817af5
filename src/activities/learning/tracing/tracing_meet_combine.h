#pragma once

#include "engine/engine.h"

class ParticleSystem;
namespace Hub {
class HelpController;
}
class TracingActivity;
class TracingCameraFocus;
class TracingTallycube;

/// Shows the character that the new one is built from and the one to add, and asks whether the child can add them:
/// "can you add two to one, and make three?"
class TracingStateMeetLast : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;
    Ref<TracingTallycube> m_targetTallycube, m_draggableTallycube;
    Ref<TracingCameraFocus> m_cameraFocusController;
    /// World units between the two characters.
    float m_spacing = 2;
    float m_cameraFocusDistance = 0.6f;
    AssetReference m_voYoureAboutToMeetTallycube, m_voCanYouAdd, m_voTo, m_voAndMakeTallycube;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TargetBuilt();
    void DraggableBuilt();
    void ShowBoth();
    void EnableDragging();
    void DragStarted(TracingTallycube&);
    void Continue();
    void SayTarget();
    void SayCanYouAdd();
    void SayAdded();
    void SayTo();
    void SayInitial();
    void SayAndMake();
    void SayResult();

    int m_targetValue = 0, m_initialValue = 0, m_draggableValue = 0;
    bool m_targetBuilt = false, m_draggableBuilt = false, m_hasContinued = false;
};

/// The child drags the added character onto the first one; with a burst of stars they become the new character.
class TracingStateMeetCombine : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;
    Ref<TracingTallycube> m_targetTallycube, m_draggableTallycube;
    Ref<TracingCameraFocus> m_cameraFocusController;
    Ref<ParticleSystem> m_combineParticleEffect;
    Ref<Hub::HelpController> m_helpController;
    /// Seconds from the new character's appearing to its introduction.
    float m_continueDelay = 3;
    float m_cameraFocusDistance = 0.6f;
    AssetReference m_voTouchAndDragTallycube, m_voOntoTallycube, m_voWellDone, m_sfxTwinkle;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HintStarted();
    void SayAdded();
    void SayOnto();
    void SayInitial();
    void Dropped(TracingTallycube&, bool onTarget);
    void HeroBuilt();
    void PlayCelebration();
    void Continue();

    bool m_combined = false;
};

/// Makes a character holder swell and settle twice, to say "this one".
void PulseHolder(const Ref<TracingTallycube>& holder);
/// Has the character say its own number when it knows it, else the narrator says it; then `next`.
void SayNumberOf(const Ref<TracingTallycube>& holder, int number, Callback<> next);
