#pragma once

#include "engine/ui/layout.h"

/// Sizes its rectangle to what its own layout element, such as a text or a layout group, would like.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    void Bind(Fields& fields) override;
    void ApplyLayout() override;
    int layoutOrder() const override { return 0; }

    Fit horizontalFit = Fit::Unconstrained, verticalFit = Fit::Unconstrained;

private:
    void OnEnable() override { Layout::Join(*this); }
    void OnDisable() override { Layout::Leave(*this); }
};
