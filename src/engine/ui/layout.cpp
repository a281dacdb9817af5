/*
 * Keeps a per-run list of layout controllers and, in the layout phase, runs them parents before
 * children, so that a group inside a group works with the size it has just been given. The first
 * controller to join installs the system. The remaining functions are what controllers build on:
 * asking a child its size, turning an alignment into a share of the free room, and placing a child
 * from its parent's top left.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"
#include "engine/scene/per_run.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

struct Controllers {
    std::vector<Ref<Component>> all;
    bool installed = false;
};

PerRun<Controllers> s_controllers;

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* at = object.parent(); at; at = at->parent()) ++depth;
    return depth;
}

}  // namespace

void Padding::Bind(Fields& fields) { FIELDS(left, right, top, bottom); }

namespace Layout {

// Works from its own list of steps, so a controller may join or leave while another is being laid
// out without upsetting the loop.
void Rebuild() {
    std::erase_if(s_controllers->all, [](const Ref<Component>& each) { return !each; });
    struct Step {
        Ref<Component> component;
        int depth, order;
    };
    std::vector<Step> steps;
    for (const auto& each : s_controllers->all) {
        if (!each->running()) continue;
        const auto* controller = dynamic_cast<const ILayoutController*>(each.get());
        if (controller) steps.push_back({each, Depth(each->gameObject()), controller->layoutOrder()});
    }
    // Stable, so controllers of equal depth and order run in the order they joined.
    std::ranges::stable_sort(
        steps, [](const Step& a, const Step& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
    for (const Step& step : steps) {
        // The cast gives null for a reference that an earlier step has emptied, and that step is
        // skipped.
        if (auto* controller = dynamic_cast<ILayoutController*>(step.component.get())) {
            Log::Guarded([&] { controller->ApplyLayout(); });
        }
    }
}

void Join(Component& controller) {
    auto& controllers = *s_controllers;
    if (!std::exchange(controllers.installed, true)) World::AddSystem(World::Phase::Layout, Rebuild);
    // Leaving first keeps one entry for a controller that joins twice.
    Leave(controller);
    controllers.all.emplace_back(&controller);
}

void Leave(Component& controller) {
    std::erase_if(s_controllers->all, [&](const Ref<Component>& each) { return !each || each.get() == &controller; });
}

LayoutSize MeasureOf(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
            element && component->running()) {
            return element->Measure();
        }
    }
    const Ref<RectTransform> rect = object.rect();
    if (!rect) return {};
    // Unscaled, so that a squashed or popping child does not move its neighbours.
    const Vec2 size = rect->size();
    return {size, size};
}

Vec2 AlignmentFraction(TextAnchor anchor) {
    const int index = int(anchor);
    // Reads the index as rows of three from the top left: 5 gives column 2 and row 1, so (1, 0.5).
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

void PlaceAlong(RectTransform& child, int axis, float position, float size) {
    // Anchored at the parent's top left, as every laid-out child is.
    if (child.anchorMin() != Vec2(0, 1) || child.anchorMax() != Vec2(0, 1)) child.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    Vec2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vec2 anchored = child.anchoredPosition();
    // Anchored y grows upwards while `position` runs down, hence the signs. At position 10, size
    // 40 and a centred pivot, x becomes 30 and y becomes -30.
    anchored[axis] = axis == 0 ? position + size * child.pivot().x : -position - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace Layout
