#pragma once

#include "engine/scene/component.h"

/// Something a character wears, grown from rounded pieces when it wakes: shoes, shorts, a watch, a hat, hair, gloves,
/// buttons, a pocket or a binder. Placed on a bone or a cube by the builder.
class TallycubeAccessory : public Component {
public:
    enum class Kind { Shoe, Shorts, Watch, Hat, Hair, Glove, Buttons, Pocket, Binder, Backpack };

    void Bind(Fields& fields) override;

    Kind kind = Kind::Hat;
    Color color{1, 1, 1, 1};
    Color accent{0.17f, 0.14f, 0.31f, 1};
    /// For pieces that differ left and right: 1 on the character's left (the viewer's right), -1 on its right.
    float side = 1;

private:
    void OnWake() override;
};
