#pragma once

#include "engine/physics/collider.h"

/// What a component hears of the trigger contacts of the colliders on its object.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;

protected:
    ~ITriggerHandler() = default;
};

/// Moves its object at a velocity on the fixed step, and brings the colliders under it into trigger contacts. With
/// `interpolate` it is drawn between its last two steps, so that it glides at any frame rate; whatever moves the
/// object between steps (code on the fixed step included) moves the body too.
class Rigidbody : public Component {
public:
    void Bind(Fields& fields) override;

    /// World units a second.
    Vec3 velocity{0};
    bool interpolate = true;

    /// The enabled bodies on active objects.
    static const std::vector<Ref<Rigidbody>>& All();

private:
    friend struct BodySteps;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_previous{0}, m_current{0}, m_shown{0};
    bool m_placed = false;
};

namespace Physics {
/// Whether two colliders overlap now; the frustum-shaped mesh counts as the solid it bounds.
bool Overlap(const Collider& a, const Collider& b);
/// How many contacts are being followed, for tests.
int contactCount();
}  // namespace Physics
