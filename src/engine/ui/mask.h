#pragma once

#include "engine/scene/component.h"

class Batcher;

/// Clips what is under its object to the shape of its object's graphic (where it is opaque).
class Mask : public Component {
public:
    void Bind(Fields& fields) override;

    /// Whether the graphic that shapes the mask is drawn as well.
    bool showMaskGraphic = true;
};

/// Clips what is under its object to its object's rectangle.
class RectMask2D : public Component {
public:
    void Bind(Fields&) override {}
};
