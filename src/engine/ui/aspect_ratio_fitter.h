#pragma once

#include "engine/ui/layout.h"

/// Keeps its rectangle to one shape: its width sets its height, or the other way, or it fits in or covers its parent.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    void Bind(Fields& fields) override;
    void ApplyLayout() override;
    int layoutOrder() const override { return 0; }

    Mode aspectMode = Mode::None;
    /// Width over height.
    float aspectRatio = 1;

private:
    void OnEnable() override { Layout::Join(*this); }
    void OnDisable() override { Layout::Leave(*this); }
};
