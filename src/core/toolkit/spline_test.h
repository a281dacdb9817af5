#pragma once

#include "engine/scene/component.h"

/// Strings its transforms out along a flat curve, one step apart.
class SplineTest : public Component {
public:
    void Bind(Fields& fields) override;

    /// Puts transform i at the point of the curve `dist` × i along it, in the world at z = 0.
    void DoPosition();
    /// What a scene sets, for objects built in code.
    void Configure(std::vector<Vec2> path, std::vector<Ref<Transform>> transforms, float step);

private:
    /// The curve runs smoothly through these points, world units.
    std::vector<Vec2> m_path;
    std::vector<Ref<Transform>> m_transforms;
    float dist = 1;
};
