#pragma once

#include "engine/scene/component.h"

/// The coloured frame around a cube that marks it as one of a group, such as a ten: one object for each edge.
class TallycubeCubeCage : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows exactly the edges whose flag is set, in `color`.
    void Init(bool isUp, bool isDown, bool isLeft, bool isRight, Color color);
    /// Tints everything under the four edges, hidden parts included.
    void SetEdgeColor(Color color);

    Ref<GameObject> up, down, left, right;
};
