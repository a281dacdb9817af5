#pragma once

#include "engine/engine.h"

class TracingActivity;
class TracingCameraFocus;
class TracingNumberContainer;
class TracingTallycube;

/// Places the numeral row beside the character, shows it, frames both and starts the demonstration.
class TracingStateTraceIntro : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;
    Ref<TracingTallycube> m_targetTallycube;
    Ref<GameObject> m_tracingContainer;
    Ref<TracingNumberContainer> m_numberContainer;
    Ref<TracingCameraFocus> m_cameraFocusController;
    float m_cameraFocusDistance = 0.25f;
    /// Seconds.
    float m_cameraTransitionDuration = 1;
    /// World units between the character and the row, and how far the row stands above the character's middle.
    float m_spacing = 1;
    float m_tracingYOffset = 1;
    /// How tall the row stands beside a tall character, as a share of its height; 0 keeps the row as authored.
    float m_rowToCharacter = 0;

private:
    void OnEnable() override;

    float m_authoredScale = 0;
};

/// Puts the current numeral's dots away and, a moment later, lets the child trace it again from its first stroke.
class TracingStateTraceReset : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;
    Ref<TracingNumberContainer> m_numberContainer;

private:
    void OnEnable() override;
    Routine Restart();
};

/// Celebrates the traced number: the fill flows in, the character cheers, and the well-done line leads to the reward.
class TracingStateTraceComplete : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;
    Ref<GameObject> m_tracingContainer;
    Ref<TracingNumberContainer> m_numberContainer;
    Ref<TracingTallycube> m_tallycube;
    Ref<GameObject> m_continueButton;
    AssetReference m_sfxComplete, m_voWellDone;

private:
    void OnEnable() override;
    void OnDisable() override;
    void WellDoneOver();
};

/// Hides the current numeral's dots, or says why it cannot.
void HideCurrentDots(const Ref<TracingNumberContainer>& container, const char* owner);
