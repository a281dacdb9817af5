#pragma once

#include "engine/render/text_layout.h"

#include "engine/scene/component.h"

class Fields;

/// What a UI element would like to measure, in its parent's units.
struct LayoutSize {
    Vec2 min{0}, preferred{0};
};

/// A component that knows how large its object would like to be, such as a text or a layout group.
class ILayoutElement {
public:
    virtual LayoutSize Measure() const = 0;

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes or places rectangles, once a frame after the late update, parents before children.
class ILayoutController {
public:
    virtual void ApplyLayout() = 0;
    /// Lower goes first among the controllers of one object: an object sizes itself before it places its children.
    virtual int layoutOrder() const = 0;

protected:
    ~ILayoutController() = default;
};

/// Where children sit in a layout group: the same nine places as text.
using TextAnchor = TextAlign;

/// Room left clear inside a rectangle's edges.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    void Bind(Fields& fields);
    Vec2 total() const { return {left + right, top + bottom}; }
};

/// Runs the layout controllers.
namespace Layout {

/// Lays out every enabled controller now, as the frame does after its late update.
void Rebuild();
/// Controllers join when they are enabled, and leave when they are disabled.
void Join(Component& controller);
void Leave(Component& controller);
/// What an object would like to measure: its own layout element's word, else its present size.
LayoutSize MeasureOf(const GameObject& object);
/// The fraction of the free room that goes before a child, along x from the left and along y from the top.
Vec2 AlignmentFraction(TextAnchor anchor);
/// Sets a child's size and its place, from its parent's left or top edge, along one axis.
void PlaceAlong(RectTransform& child, int axis, float position, float size);

}  // namespace Layout
