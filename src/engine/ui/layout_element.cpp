/*
 * Reports the set sizes to the layout, falling back axis by axis to the rectangle's present size.
 */
#include "engine/ui/layout_element.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void LayoutElement::Bind(Fields& fields) { FIELDS(minSize, preferredSize); }

LayoutSize LayoutElement::Measure() const {
    const Ref<RectTransform> own = rect();
    const Vec2 size = own ? own->size() : Vec2(0);
    LayoutSize measured;
    for (int axis = 0; axis < 2; ++axis) {
        measured.preferred[axis] = preferredSize[axis] >= 0 ? preferredSize[axis] : size[axis];
        // An unset minimum is held to the preferred size: a present 100 with 60 preferred gives
        // 60.
        measured.min[axis] = minSize[axis] >= 0 ? minSize[axis] : std::min(size[axis], measured.preferred[axis]);
    }
    return measured;
}
