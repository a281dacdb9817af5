#pragma once

#include "engine/ui/layout.h"

/// Tells the layout group above what size its object would like, in place of its present size. A negative size
/// leaves that one to the object.
class LayoutElement : public Component, public ILayoutElement {
public:
    void Bind(Fields& fields) override;
    LayoutSize Measure() const override;

    Vec2 minSize{-1}, preferredSize{-1};
};
