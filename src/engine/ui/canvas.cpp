/*
 * Maps between window pixels and canvas space, and answers what the groups and masks above an
 * object do to it. A screen canvas is scaled and placed by Fit so that its world space is window
 * pixels, which lets the conversions pass points straight through; a world canvas goes through a
 * camera ray instead. Graphic's hit test builds on that conversion and then climbs the parents up
 * to the nearest canvas. The group queries climb all the way to the root.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/mask.h"

namespace {
uint64_t g_wakes = 0;
}

void Canvas::Bind(Fields& fields) {
    fields("mode", m_mode);
    fields("camera", m_camera);
    fields("sortingOrder", m_sortingOrder);
    fields("referenceSize", m_referenceSize);
    fields("match", m_match);
}

void Canvas::OnWake() {
    // Counted up before use, so the first canvas gets 1 and later ones sort after it when their
    // sorting orders are equal.
    m_wakeOrder = ++g_wakes;
    // Fitted at once, so that a canvas made between frames takes taps where it will be drawn.
    Fit();
}

std::vector<Ref<Canvas>> Canvas::All() {
    auto all = World::FindAll<Canvas>();
    // Empty references must go before the sort, because its comparison dereferences both sides.
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->running(); });
    std::ranges::stable_sort(all, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        if (a->m_sortingOrder != b->m_sortingOrder) return a->m_sortingOrder < b->m_sortingOrder;
        return a->m_wakeOrder < b->m_wakeOrder;
    });
    return all;
}

float Canvas::scaleFactor() const {
    if (m_mode == Mode::World) {
        const Vec3 scale = transform().worldScale();
        // A zero scale is reported as 1, so that a caller can divide by the result.
        return std::abs(scale.x) > 0 ? std::abs(scale.x) : 1.0f;
    }
    const Vec2 screen = Screen::size();
    // Held to at least 1 on each axis to keep the divisions below finite.
    const Vec2 reference = glm::max(m_referenceSize, Vec2(1));
    // Between the two ratios on a log scale, so that halving one dimension and doubling the other cancel out.
    const float byWidth = std::log2(screen.x / reference.x), byHeight = std::log2(screen.y / reference.y);
    // With a 1280x720 reference and a 2560x720 window the logs are 1 and 0: match 0 gives 2, match
    // 1 gives 1, and match 0.5 gives about 1.41.
    return std::exp2(Lerp(byWidth, byHeight, Clamp01(m_match)));
}

void Canvas::Fit() {
    if (m_mode != Mode::Screen) return;
    const auto rectangle = rect();
    if (!rectangle) return;
    const Vec2 screen = Screen::size();
    const float scale = scaleFactor();
    rectangle->SetAnchors(Vec2(0), Vec2(0));
    // The local scale set below multiplies this back to the window's size: a 2560x1440 window at
    // scale 2 gets a 1280x720 rectangle.
    rectangle->SetSizeDelta(screen / scale);
    // Measured from the bottom left anchor, so a centred pivot sits at (640, 360) in a 1280x720
    // window and the rectangle's corner lands on pixel (0, 0).
    rectangle->SetAnchoredPosition(screen * rectangle->pivot());
    rectangle->SetLocalRotation(Quat(1, 0, 0, 0));
    rectangle->SetLocalScale(Vec3(scale, scale, 1));
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
    if (m_mode == Mode::Screen) return Vec3(pixel, transform().position().z);
    const Ref<Camera> viewer = m_camera ? m_camera : Camera::main();
    if (!viewer) return Vec3(pixel, 0);
    const Ray ray = viewer->ScreenPointToRay(pixel);
    const Vec3 normal = transform().rotation() * Vec3(0, 0, -1);
    const auto distance = ray.HitPlane(transform().position(), normal);
    if (distance) return ray.At(*distance);
    // A miss is tried again with the plane facing the other way. If that misses too, the canvas's
    // own position stands in, so the caller still gets a point on the plane.
    const auto back = ray.HitPlane(transform().position(), -normal);
    return back ? ray.At(*back) : transform().position();
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (m_mode == Mode::Screen) return Vec2(world);
    const Ref<Camera> viewer = m_camera ? m_camera : Camera::main();
    return viewer ? Vec2(viewer->WorldToScreenPoint(world)) : Vec2(world);
}

void CanvasGroup::Bind(Fields& fields) { FIELDS(alpha, interactable, blocksRaycasts); }

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (const auto& component : at->components()) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled()) {
                alpha *= group->alpha;
            }
        }
    }
    return alpha;
}

namespace {
// One enabled group that fails the test settles the answer, however far up it is; a nearer group
// cannot overrule it. With no groups at all the answer is true.
template <class Test>
bool AllGroups(const GameObject& object, Test test) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (const auto& component : at->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->enabled() && !test(*group)) return false;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::InteractableAt(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

void Graphic::Bind(Fields& fields) {
    fields("color", m_color);
    FIELDS(raycastTarget);
}

Ref<Canvas> Graphic::canvas() const { return gameObject().GetInParent<Canvas>(); }

Rect Graphic::localRect() const {
    const auto rectangle = rect();
    return rectangle ? rectangle->localRect() : Rect{};
}

void Graphic::Emit(Batcher&, float) {}

namespace {
/// Whether a canvas-space point falls on an object's rectangle; a flat object counts by its outline.
bool Within(const GameObject& object, Vec3 world) {
    const auto rectangle = object.rect();
    if (!rectangle) return true;
    const Vec3 scale = rectangle->worldScale();
    // A scale of zero cannot be inverted, so the point counts as outside before the transform back
    // is tried.
    if (scale.x == 0 || scale.y == 0) return false;
    const Vec3 local = rectangle->InverseTransformPoint(world);
    return rectangle->localRect().Contains(Vec2(local));
}
}  // namespace

bool Graphic::Hit(Vec2 pixel) const {
    const auto above = canvas();
    if (!above) return false;
    const Vec3 world = above->ScreenToWorld(pixel);
    if (!Within(gameObject(), world)) return false;
    for (const GameObject* at = gameObject().parent(); at; at = at->parent()) {
        const bool clips = at->FindComponent<RectMask2D>() || at->FindComponent<Mask>();
        if (clips && !Within(*at, world)) return false;
        // Checked after the clip test, so a mask on the canvas's own object still counts.
        if (at->FindComponent<Canvas>()) break;
    }
    return true;
}
