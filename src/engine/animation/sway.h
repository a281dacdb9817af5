#pragma once

#include "engine/scene/component.h"

/// Idle life for scenery and buttons: bobs, rocks, breathes, spins or drifts about the pose that it woke in.
class Sway : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnUpdate() override;

    Vec2 m_bob{0};      // local units either way
    float m_rock = 0;   // degrees either way
    Vec2 m_breathe{0};  // fraction of the scale
    float m_period = 3;
    float m_spin = 0;   // degrees a second
    float m_drift = 0;  // local units a second along x
    float m_wrap = 0;   // drifting starts over at this distance either side of x = 0

    Vec3 m_home{0}, m_homeScale{1};
    Quat m_homeRotation{1, 0, 0, 0};
    float m_phase = 0, m_age = 0;
};
