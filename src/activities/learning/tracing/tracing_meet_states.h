#pragma once

#include "engine/engine.h"

class TracingActivity;
class TracingCameraFocus;
class TracingTallycube;

/// Introduces the character whose numeral is about to be traced: it pops in, and the narrator says who it is and how
/// many cubes it is made of.
class TracingStateMeetNew : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;
    Ref<TracingTallycube> m_tallycube;
    Ref<TracingCameraFocus> m_cameraFocusController;
    float m_cameraFocusDistance = 0.6f;
    AssetReference m_voThisIsTallycube, m_voThisTallycubeIsMadeUpOf, m_voBlocks, m_voBlock;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Built();
    void SayName();
    void SayMadeOf();
    void SayCount();
    void SayBlocks();
    void SayCatchphrase();
    void Done();
    int Number() const;
};

/// The step between meeting the character and tracing its numeral.
class TracingStateMeetTap : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TracingActivity> m_tracingActivity;

private:
    void OnEnable() override;
};
