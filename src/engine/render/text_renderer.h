#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

/// Text standing in the world, laid out in a box about the object; sizes are in world units.
class TextRenderer : public Drawable, public ITintable {
public:
    void Bind(Fields& fields) override;

    std::string text;
    TextStyle style{.fontSize = 0.5f, .wrap = false};
    /// World units; the text is laid out about the object's position.
    Vec2 boxSize{4, 1};

    Color color() const override { return style.color; }
    void SetColor(Color color) override { style.color = color; }

    void Emit(Batcher& batcher, const Camera& camera) override;
};
