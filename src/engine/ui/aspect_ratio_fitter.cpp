/*
 * Reshapes a rectangle to a fixed width-to-height ratio during the layout pass. The two
 * single-axis modes take one side of the current size as given and work out the other, while the
 * two parent modes start from the parent's size and override anchors, position and size together.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void AspectRatioFitter::Bind(Fields& fields) { FIELDS(aspectMode, aspectRatio); }

void AspectRatioFitter::ApplyLayout() {
    const Ref<RectTransform> own = rect();
    if (!own || aspectMode == Mode::None) return;
    // Written as a negated comparison so that NaN fails too. Dropping to None means a bad ratio is
    // logged once and not on each layout pass.
    if (!(aspectRatio > 0) || !std::isfinite(aspectRatio)) {
        Log::Error("[AspectRatioFitter] {}: the ratio {} is not a positive number", gameObject().Path(), aspectRatio);
        aspectMode = Mode::None;
        return;
    }
    const Vec2 size = own->size();
    switch (aspectMode) {
        case Mode::None:
            return;
        case Mode::WidthControlsHeight:
            own->SetSize({size.x, size.x / aspectRatio});
            return;
        case Mode::HeightControlsWidth:
            own->SetSize({size.y * aspectRatio, size.y});
            return;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const GameObject* parent = gameObject().parent();
            const Ref<RectTransform> outer = parent ? parent->rect() : nullptr;
            if (!outer) return;
            const Vec2 room = outer->size();
            if (room.x <= 0 || room.y <= 0) return;
            // Fitting keeps to the tighter side of the parent; enveloping to the looser one.
            const bool wider = room.x / room.y > aspectRatio;
            // In a 200x100 parent with ratio 1, fitting goes by height and gives 100x100, while
            // enveloping goes by width and gives 200x200.
            const bool byHeight = aspectMode == Mode::FitInParent ? wider : !wider;
            const Vec2 wanted = byHeight ? Vec2(room.y * aspectRatio, room.y) : Vec2(room.x, room.x / aspectRatio);
            if (own->anchorMin() != Vec2(0) || own->anchorMax() != Vec2(1)) own->SetAnchors(Vec2(0), Vec2(1));
            own->SetAnchoredPosition(Vec2(0));
            // With the anchors on the parent's corners, size is the parent's size plus this delta:
            // 100x100 in 200x100 needs (-100, 0).
            own->SetSizeDelta(wanted - room);
            return;
        }
    }
}
