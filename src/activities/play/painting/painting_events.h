#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

class PaintingPaint;

/// What the finger acts on: paint, the placed outlines, or the placed stickers.
enum class PaintingActivityStates { Painting = 0, Outlines = 1, Stickers = 2 };

/// The painting scene's shared announcements; the activity clears them when it closes.
namespace PaintingEvents {

inline Event<PaintingActivityStates> StateChange;
inline Event<Ref<PaintingPaint>> PaintChange;

}  // namespace PaintingEvents
