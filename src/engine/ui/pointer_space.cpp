/*
 * Takes a pixel through the parent canvas to a world point, then into the rectangle's space;
 * without a canvas the rectangle's own depth is used.
 */
#include "engine/ui/pointer_space.h"

#include "engine/ui/canvas.h"

namespace PointerSpace {

Vec2 ToLocal(const RectTransform& rect, Vec2 pixel) {
    const Ref<Canvas> canvas = rect.gameObject().GetInParent<Canvas>();
    const Vec3 world = canvas ? canvas->ScreenToWorld(pixel) : Vec3(pixel, rect.position().z);
    return Vec2(rect.InverseTransformPoint(world));
}

}  // namespace PointerSpace
