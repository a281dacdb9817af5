/*
 * Turns pointer callbacks into events that carry no arguments. Each private handler receives a
 * callback through its pointer interface and raises the matching public event, without filtering
 * or keeping any state.
 */
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"

/// Passes the pointer's doings on its object to whatever content wires up.
class EventTrigger : public Component,
                     public IPointerDown,
                     public IPointerUp,
                     public IPointerClick,
                     public IPointerEnter,
                     public IPointerExit,
                     public IBeginDrag,
                     public IDrag,
                     public IEndDrag,
                     public IDrop {
public:
    Event<> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit, onBeginDrag, onDrag, onEndDrag,
        onDrop;

    void Bind(Fields& fields) override;

private:
    // The pointer event is dropped here and in the handlers below, so listeners learn that
    // something happened but not where. A listener that needs the position has to implement the
    // pointer interface itself.
    void OnPointerDown(const PointerEvent&) override { onPointerDown(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp(); }
    void OnPointerClick(const PointerEvent&) override { onPointerClick(); }
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit(); }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag(); }
    void OnDrag(const PointerEvent&) override { onDrag(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag(); }
    void OnDrop(const PointerEvent&) override { onDrop(); }
};
