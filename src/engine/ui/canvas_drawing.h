#pragma once

#include "engine/scene/maths.h"

class Batcher;

/// How the renderer draws the canvases: in `Canvas::All()` order, each graphic in child order, masks nesting.
namespace UiDrawing {

/// Sizes every screen-space canvas to the window.
void FitCanvases();
void DrawCanvases(Batcher& batcher, Vec2i screen);

}  // namespace UiDrawing
