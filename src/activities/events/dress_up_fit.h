#pragma once

#include "engine/scene/component.h"

class Tallycube2;

namespace Halloween {

/// Keeps a costume piece on the part of its friend where it is worn, wherever the friend's build and its idle sway
/// put that part: a glove on its hand, a shoe on its foot, a hat on its head, a mask over its eyes, a cape at its
/// chin. A hat also lifts the friend's number above itself while it is worn, so that the number can always be read.
class DressUpFit : public Component {
public:
    enum class Part { Top, Eyes, Chin, HandL, HandR, FootL, FootR };

    void Bind(Fields& fields) override;

    /// Where the part is now, in the figure's own space (a cube is one), or nothing before the figure is built.
    std::optional<Vec3> PartPoint() const;

    Ref<Tallycube2> m_figure;
    Part m_part = Part::Top;
    /// From the part to the piece's own origin, in the figure's own space.
    Vec3 m_offset{0};
    /// A piece on a hand or foot turns with its limb: the top of the picture points from the shoulder or hip out.
    bool m_alongLimb = false;
    /// Cubes the friend's number rises while the piece is worn.
    float m_raiseNumber = 0;

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void OnDisable() override;
    void Fit();

    Ref<GameObject> m_raised;
    float m_raisedBy = 0;
};

}  // namespace Halloween
