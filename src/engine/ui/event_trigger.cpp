/*
 * Hands the trigger's nine events to the field binder under their member names.
 */
#include "engine/ui/event_trigger.h"

#include "engine/content/fields.h"

void EventTrigger::Bind(Fields& fields) {
    FIELDS(onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit, onBeginDrag, onDrag, onEndDrag,
           onDrop);
}
