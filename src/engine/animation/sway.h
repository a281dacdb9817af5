#pragma once

#include "engine/scene/component.h"

/// Idle life for scenery and buttons: bobs, rocks, breathes, spins or drifts about wherever its object is placed.
/// The sway shows from the late update until the next frame begins, so that everything else (tweens, code, a button's
/// squash, the layout) reads and sets the pose without it.
class Sway : public Component {
public:
    void Bind(Fields& fields) override;

private:
    friend struct SwaySteps;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Takes the sway back off, unless something else has set the pose since it was shown.
    void Restore();

    Vec2 m_bob{0};      // local units either way
    float m_rock = 0;   // degrees either way
    Vec2 m_breathe{0};  // fraction of the scale
    float m_period = 3;
    float m_spin = 0;   // degrees a second
    float m_drift = 0;  // local units a second along x
    float m_wrap = 0;   // drifting starts over at this distance either side of x = 0

    /// The pose as placed, and as last shown with the sway.
    Vec3 m_placed{0}, m_placedScale{1}, m_shown{0}, m_shownScale{1};
    Quat m_placedRotation{1, 0, 0, 0}, m_shownRotation{1, 0, 0, 0};
    bool m_showing = false;
    float m_phase = 0, m_age = 0;
};
