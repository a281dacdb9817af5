#pragma once

#include "engine/scene/component.h"

/// Gives the mesh renderer on its object a generated shape, so that content can place solids without a model file.
/// Equal shapes share one mesh, so they draw together.
class MeshShape : public Component {
public:
    enum class Shape { RoundedBox };

    void Bind(Fields& fields) override;

private:
    void OnWake() override;

    Shape m_shape = Shape::RoundedBox;
    Vec3 m_size{1};
    float m_radius = 0.18f;  // world units
    int m_segments = 1;
};
