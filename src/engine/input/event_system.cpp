/*
 * Turns touches and the mouse into pointer events for components. Update finds or makes a Pointer
 * for each touch, and Process casts a ray at its position and passes the hit through Hover, then
 * Press, Drag or Release as the touch's phase demands. Between frames a Pointer remembers what was
 * hovered, pressed and dragged, as Refs, because handlers may destroy those objects. Raycast asks
 * the UI before the world. Targets uses the same ray to list the handlers that a tap can reach.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <set>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/per_run.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace {

/// About a fingertip's wobble on the 720-pixel-high design screen.
constexpr float kDragThreshold = 10;
constexpr float kReferenceHeight = 720;

/// What one finger has done since it went down.
struct Pointer {
    int id = 0;
    // `overUI` is the answer of the latest ray. `seen` matters only within one Update, where it
    // marks the pointers that still have a touch or the mouse behind them.
    bool down = false, dragging = false, overUI = false, seen = false;
    Vec2 position{0}, pressPosition{0};
    // Press picks these separately, so they may be three different objects above the one hit:
    // `pressed` gets the release, `clickTarget` the click and `dragTarget` the drag.
    Ref<GameObject> hovered, pressed, clickTarget, dragTarget;
};

PerRun<std::vector<Pointer>> s_pointers;

// The reference holds only until another pointer is added, since the vector may then move its
// elements. Update finishes with one pointer before it asks for the next.
Pointer& PointerFor(int id) {
    for (Pointer& pointer : *s_pointers) {
        if (pointer.id == id) return pointer;
    }
    return s_pointers->emplace_back(Pointer{.id = id});
}

/// Calls every enabled handler of `I` on the object, safe against handlers that destroy it.
template <class I>
void Send(GameObject* object, void (I::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // Gathered before any call, because a handler may change the object's component list and upset
    // a loop over it.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->components()) {
        if (component->running() && dynamic_cast<I*>(component.get())) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.get();
        // An earlier handler may have destroyed or disabled this one.
        if (!component || !component->running()) continue;
        Log::Guarded([&] { (dynamic_cast<I*>(component)->*method)(event); });
    }
}

template <class I>
void SendUp(GameObject* from, void (I::*method)(const PointerEvent&), const PointerEvent& event) {
    Send(EventSystem::HandlerOf<I>(from), method, event);
}

/// The graphics under a canvas in the order it draws them, leaving out nested canvases, which are walked by themselves.
void Collect(GameObject& object, const Canvas& root, std::vector<Graphic*>& graphics) {
    // Parents go in before their children, and an inactive object hides its whole subtree.
    if (!object.activeInHierarchy()) return;
    // A nested canvas that is not running does not end the walk, so its graphics count as the
    // outer canvas's.
    if (const Canvas* nested = object.FindComponent<Canvas>(); nested && nested != &root && nested->running()) return;
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->running()) {
            graphics.push_back(graphic);
        }
    }
    for (const auto& child : object.childList()) Collect(*child, root, graphics);
}

std::optional<EventSystem::Hit> RaycastUI(Vec2 pixel) {
    const auto canvases = Canvas::All();
    // Both lists are walked from the back, so that what is drawn last, on top, is asked first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!*canvas) continue;
        std::vector<Graphic*> graphics;
        Collect((*canvas)->gameObject(), **canvas, graphics);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            Graphic& each = **graphic;
            // The first graphic that passes takes the hit even if nothing handles it, so a plain
            // panel shields what lies beneath. One with `raycastTarget` off lets the ray through.
            if (!each.raycastTarget || !CanvasGroup::BlocksRaycastsAt(each.gameObject()) || !each.Hit(pixel)) continue;
            return EventSystem::Hit{&each.gameObject(), (*canvas)->ScreenToWorld(pixel), true};
        }
    }
    return std::nullopt;
}

/// The cameras in the order that a tap asks them: the main camera first, then the others from the one drawn last.
std::vector<Ref<Camera>> RaycastCameras() {
    auto cameras = Camera::All();
    // Equal depths keep the order of Camera::All. With a main camera at depth 0 and others at 2
    // and 5, the result is main, 5, 2.
    std::ranges::stable_sort(cameras,
                             [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() > b->depth(); });
    if (const Ref<Camera> main = Camera::main()) {
        std::erase(cameras, main);
        cameras.insert(cameras.begin(), main);
    }
    return cameras;
}

std::optional<EventSystem::Hit> RaycastWorld(Vec2 pixel) {
    for (const Ref<Camera>& camera : RaycastCameras()) {
        if (!camera) continue;
        // The culling mask and far clip limit the ray to the layers and distance of this camera.
        // The first camera with a hit decides, even if a later one has a nearer collider.
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(pixel), camera->cullingMask(), camera->farClip());
        if (hit && hit->collider) return EventSystem::Hit{&hit->collider->gameObject(), hit->point, false};
    }
    return std::nullopt;
}

/// The chain from an object up to the root.
std::vector<GameObject*> Chain(GameObject* object) {
    // Starts with the object itself and is empty for null, so hovering null makes Hover send exits
    // alone.
    std::vector<GameObject*> chain;
    for (GameObject* at = object; at; at = at->parent()) chain.push_back(at);
    return chain;
}

/// Tells those that the pointer has left and those that it has entered; a shared ancestor is neither.
void Hover(Pointer& pointer, GameObject* now, PointerEvent& event) {
    GameObject* before = pointer.hovered.get();
    if (before == now) return;
    pointer.hovered = now;
    event.hovered = now;
    // Moving from Panel/A to Panel/B, the chains share Panel and all above it, so only A gets the
    // exit and only B the enter.
    const auto left = Chain(before), entered = Chain(now);
    const std::set<GameObject*> keep(entered.begin(), entered.end());
    const std::set<GameObject*> had(left.begin(), left.end());
    // Held as Refs, since an exit handler may destroy an object that is still waiting for its
    // event. The exits go out before the enters, innermost object first.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* object : left) {
        if (!keep.contains(object)) exits.emplace_back(object);
    }
    for (GameObject* object : entered) {
        if (!had.contains(object)) enters.emplace_back(object);
    }
    for (const auto& object : exits) Send(object.get(), &IPointerExit::OnPointerExit, event);
    for (const auto& object : enters) Send(object.get(), &IPointerEnter::OnPointerEnter, event);
}

void Press(Pointer& pointer, const EventSystem::Hit& hit, PointerEvent& event) {
    GameObject* object = hit.object.get();
    // Set even when nothing was hit, with empty targets. A finger that goes down on nothing and
    // slides onto a button therefore does not click it.
    pointer.down = true;
    pointer.dragging = false;
    pointer.pressPosition = event.position;
    event.pressPosition = event.position;
    GameObject* downTarget = EventSystem::HandlerOf<IPointerDown>(object);
    pointer.clickTarget = EventSystem::HandlerOf<IPointerClick>(object);
    // Without a handler for the press, the click target stands in, so that it still receives
    // OnPointerUp.
    pointer.pressed = downTarget ? downTarget : pointer.clickTarget.get();
    pointer.dragTarget = EventSystem::HandlerOf<IDrag>(object);
    // Lets an object that handles only the start of a drag be the target when no IDrag handler was
    // found.
    if (!pointer.dragTarget) pointer.dragTarget = EventSystem::HandlerOf<IBeginDrag>(object);
    event.pressed = pointer.pressed;
    Send(downTarget, &IPointerDown::OnPointerDown, event);
}

void Drag(Pointer& pointer, const Touch& touch, PointerEvent& event) {
    if (!pointer.dragTarget) return;
    if (!pointer.dragging) {
        // On a 720-pixel-high screen a move of 9 pixels sends nothing, while one of 12 starts the
        // drag.
        if (glm::length(touch.position - pointer.pressPosition) < EventSystem::DragThreshold()) return;
        pointer.dragging = true;
        event.dragging = true;
        Send(pointer.dragTarget.get(), &IBeginDrag::OnBeginDrag, event);
        // The first OnDrag carries the whole way from the press, so no movement is lost to the
        // threshold and a target that adds up the deltas stays under the finger.
        event.delta = touch.position - pointer.pressPosition;
    }
    if (event.delta != Vec2(0)) Send(pointer.dragTarget.get(), &IDrag::OnDrag, event);
}

void Release(Pointer& pointer, GameObject* over, bool canceled, PointerEvent& event) {
    // The release goes out first, then a click or a drop, then the end of the drag. A canceled
    // touch gets neither click nor drop.
    Send(pointer.pressed.get(), &IPointerUp::OnPointerUp, event);
    if (!canceled) {
        // Handlers are compared, not the objects hit, so pressing a button's label and lifting
        // over its icon still clicks. `dragging` needs a drag target, so without one even a long
        // slide can end in a click.
        if (!pointer.dragging && pointer.clickTarget &&
            EventSystem::HandlerOf<IPointerClick>(over) == pointer.clickTarget.get()) {
            Send(pointer.clickTarget.get(), &IPointerClick::OnPointerClick, event);
        } else if (pointer.dragging) {
            SendUp(over, &IDrop::OnDrop, event);
        }
    }
    if (pointer.dragging) Send(pointer.dragTarget.get(), &IEndDrag::OnEndDrag, event);
    pointer.down = pointer.dragging = false;
    // Cleared only after the events above, which still need these targets.
    pointer.pressed = pointer.clickTarget = pointer.dragTarget = nullptr;
}

void Process(Pointer& pointer, const Touch& touch) {
    const bool finished = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    const EventSystem::Hit hit = EventSystem::Raycast(touch.position);
    pointer.overUI = hit.ui;
    pointer.position = touch.position;
    PointerEvent event{.pointerId = touch.id,
                       .position = touch.position,
                       .pressPosition = pointer.pressPosition,
                       .delta = touch.delta,
                       .worldPosition = hit.worldPosition,
                       .pressed = pointer.pressed,
                       .hovered = hit.object,
                       .dragging = pointer.dragging};
    // Hover comes before Press, so an object is entered before it is pressed.
    Hover(pointer, hit.object.get(), event);
    if (touch.phase == TouchPhase::Began && !pointer.down) Press(pointer, hit, event);
    // A pointer that only hovers, such as a mouse with its button up, stops here.
    if (!pointer.down) return;
    if (!finished) {
        Drag(pointer, touch, event);
        return;
    }
    Release(pointer, hit.object.get(), touch.phase == TouchPhase::Canceled, event);
    // A finger that lifts hovers no more; the mouse goes on hovering.
    if (touch.id != 0 || !Input::hasMouse() || touch.phase == TouchPhase::Canceled) Hover(pointer, nullptr, event);
}

/// The nearest object at or above `object` with an enabled pointer handler of any kind.
GameObject* AnyHandlerOf(GameObject* object) {
    for (GameObject* at = object; at; at = at->parent()) {
        for (const auto& component : at->components()) {
            Component* each = component.get();
            if (!each->running()) continue;
            // Enter and exit handlers are left out, so an object that only reacts to hovering does
            // not count.
            if (dynamic_cast<IPointerDown*>(each) || dynamic_cast<IPointerUp*>(each) ||
                dynamic_cast<IPointerClick*>(each) || dynamic_cast<IBeginDrag*>(each) || dynamic_cast<IDrag*>(each) ||
                dynamic_cast<IDrop*>(each)) {
                return at;
            }
        }
    }
    return nullptr;
}

bool Usable(const GameObject& object) {
    if (!CanvasGroup::InteractableAt(object)) return false;
    const Selectable* control = object.FindComponent<Selectable>();
    // An object without a Selectable is usable as long as its canvas groups allow it.
    return !control || control->IsInteractable();
}

Rect PixelRect(const std::vector<Vec2>& points) {
    // Starts inside out so that the first point sets both corners: (3, 8) and (5, 2) give min (3,
    // 2) and max (5, 8). With no points it stays inside out.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 point : points) {
        rect.min = glm::min(rect.min, point);
        rect.max = glm::max(rect.max, point);
    }
    return rect;
}

/// A UI rectangle in window pixels.
Rect PixelRect(const Canvas& canvas, const RectTransform& rect) {
    const Bounds bounds = rect.worldBounds();
    std::vector<Vec2> corners;
    for (int i = 0; i < 4; ++i) corners.push_back(canvas.WorldToScreen(bounds.Corner(i)));
    return PixelRect(corners);
}

}  // namespace

namespace EventSystem {

std::vector<Target> Targets() {
    struct Shown {
        GameObject* object;
        Rect rect;
        // Null for a collider, which then keeps its projected rectangle below.
        const Canvas* canvas;
    };
    std::vector<Shown> shown;
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!*canvas) continue;
        std::vector<Graphic*> graphics;
        Collect((*canvas)->gameObject(), **canvas, graphics);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            const Graphic& each = **graphic;
            const Ref<RectTransform> rect = each.rect();
            if (!each.raycastTarget || !rect || !CanvasGroup::BlocksRaycastsAt(each.gameObject())) continue;
            shown.push_back({&each.gameObject(), PixelRect(**canvas, *rect), canvas->get()});
        }
    }
    // A collider is where the first camera that a tap asks and that sees its layer shows it.
    const auto cameras = RaycastCameras();
    for (const Ref<Collider>& collider : Collider::All()) {
        if (!collider || !collider->running()) continue;
        const int layer = collider->gameObject().layer;
        const auto camera = std::ranges::find_if(cameras, [layer](const Ref<Camera>& each) {
            // The range is checked before the shift, because shifting a 32-bit value by a negative
            // amount or by 32 or more is undefined. Layer 5 tests bit 0x20.
            return each && layer >= 0 && layer < 32 && (each->cullingMask() & (1u << layer)) != 0;
        });
        if (camera == cameras.end()) continue;
        const Bounds bounds = collider->bounds();
        std::vector<Vec2> corners;
        // Any of the box's eight corners may be outermost on the screen, so all are projected and
        // enclosed.
        for (int i = 0; i < 8; ++i) corners.push_back(Vec2((*camera)->WorldToScreenPoint(bounds.Corner(i))));
        shown.push_back({&collider->gameObject(), PixelRect(corners), nullptr});
    }
    std::vector<Target> targets;
    const Rect screen{Vec2(0), Screen::size()};
    for (const Shown& each : shown) {
        GameObject* handler = AnyHandlerOf(each.object);
        if (!handler || !Usable(*handler)) continue;
        // A button's picture and label lead to the same handler, which is listed once.
        if (std::ranges::any_of(targets, [&](const Target& other) { return other.object.get() == handler; })) continue;
        // A control is the whole of its own rectangle, however small the picture on top of it.
        const Ref<RectTransform> own = handler->rect();
        const Rect rect = each.canvas && own ? PixelRect(*each.canvas, *own) : each.rect;
        if (!screen.Contains(rect.center())) continue;
        // Covered at its middle by something else, or off the screen, it cannot be reached.
        if (AnyHandlerOf(Raycast(rect.center()).object.get()) != handler) continue;
        targets.push_back({handler, rect});
    }
    return targets;
}

void Update() {
    auto& pointers = *s_pointers;
    for (Pointer& pointer : pointers) pointer.seen = false;
    for (const Touch& touch : Input::touches()) {
        Pointer& pointer = PointerFor(touch.id);
        pointer.seen = true;
        Process(pointer, touch);
    }
    // With the button up, the mouse is passed on as a stationary touch, so that it goes on
    // hovering. It shares id 0 with the touch that is looked for here, so the two are never
    // processed in the same frame.
    if (Input::hasMouse() && !Input::GetMouseButton(0) &&
        std::ranges::none_of(Input::touches(), [](const Touch& touch) { return touch.id == 0; })) {
        Pointer& mouse = PointerFor(0);
        mouse.seen = true;
        Process(mouse, Touch{.id = 0, .phase = TouchPhase::Stationary, .position = Input::mousePosition()});
    }
    // A pointer that went away unseen, as after a reset, lets go of what it held.
    for (Pointer& pointer : pointers) {
        if (pointer.seen) continue;
        PointerEvent event{
            .pointerId = pointer.id, .position = pointer.position, .pressPosition = pointer.pressPosition};
        // Released as canceled, over nothing, so the pressed object gets its OnPointerUp but no
        // click or drop follows.
        if (pointer.down) Release(pointer, nullptr, true, event);
        Hover(pointer, nullptr, event);
    }
    // A lifted finger was still seen in the frame of its last touch, so its record goes in the
    // next Update and IsOverUI can answer for it until then.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.seen; });
}

// Any UI hit wins over the world, however near the collider. A miss gives an empty Hit, whose null
// object Chain and AnyHandlerOf accept.
Hit Raycast(Vec2 pixel) {
    if (auto ui = RaycastUI(pixel)) return *ui;
    if (auto world = RaycastWorld(pixel)) return *world;
    return {};
}

bool IsOverUI(int pointerId) {
    for (const Pointer& pointer : *s_pointers) {
        if (pointer.id == pointerId) return pointer.overUI;
    }
    return false;
}

// A screen 1440 pixels high gives 10 * 1440 / 720 = 20 pixels. The floor of 1 keeps the threshold
// above zero, since at zero a finger that has not moved would start a drag.
float DragThreshold() { return kDragThreshold * std::max(Screen::size().y, 1.0f) / kReferenceHeight; }

}  // namespace EventSystem
