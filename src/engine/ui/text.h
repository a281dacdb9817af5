#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"

/// Words on a canvas, laid out in the object's rectangle; sizes are canvas units.
class Text : public Graphic {
public:
    void Bind(Fields& fields) override;

    std::string text;
    TextStyle style;

    /// The size it is drawn at, after best fit.
    float shownSize() const;
    void Emit(Batcher& batcher, float alpha) override;
};
