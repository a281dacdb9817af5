/*
 * Replaces each fitted axis of the rectangle's size with the minimum or preferred size measured
 * from its own object, leaving unconstrained axes as they are.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void ContentSizeFitter::Bind(Fields& fields) { FIELDS(horizontalFit, verticalFit); }

void ContentSizeFitter::ApplyLayout() {
    const Ref<RectTransform> own = rect();
    if (!own) return;
    const LayoutSize wanted = Layout::MeasureOf(gameObject());
    Vec2 size = own->size();
    const Fit fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == Fit::MinSize) size[axis] = wanted.min[axis];
        if (fits[axis] == Fit::PreferredSize) size[axis] = wanted.preferred[axis];
    }
    // Written only when an axis really changed, so a settled layout is left untouched.
    if (size != own->size()) own->SetSize(size);
}
