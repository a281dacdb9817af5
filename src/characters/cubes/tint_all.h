#pragma once

#include "engine/scene/maths.h"

class GameObject;

/// Tints every tintable part of an object and of everything under it, hidden parts included.
void TintAll(GameObject& root, Color color);
