#pragma once

#include "engine/scene/component.h"

/// What a component that handles a pointer is told. Positions are window pixels from the bottom left.
struct PointerEvent {
    /// The finger; the mouse's primary button is finger 0.
    int pointerId = 0;
    Vec2 position{0}, pressPosition{0}, delta{0};
    /// Where the ray met the collider or UI plane, in the world.
    Vec3 worldPosition{0};
    /// The object that was pressed, and the one under the pointer now.
    Ref<GameObject> pressed, hovered;
    bool dragging = false;
};

// Components take pointer events by deriving from these. An event goes to the top-most UI graphic under the pointer,
// else to the nearest collider, and rises to the first ancestor with an enabled component that handles it. The object
// pressed receives the drag and the release wherever the pointer goes. On lifting: up, then click or drop, then end
// drag.
class IPointerDown {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDown() = default;
};
class IPointerUp {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUp() = default;
};
class IPointerClick {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClick() = default;
};
class IPointerEnter {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~IPointerEnter() = default;
};
class IPointerExit {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExit() = default;
};
class IBeginDrag {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;

protected:
    ~IBeginDrag() = default;
};
class IDrag {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;

protected:
    ~IDrag() = default;
};
class IEndDrag {
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IEndDrag() = default;
};
/// Told when something dragged is let go over it.
class IDrop {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~IDrop() = default;
};
