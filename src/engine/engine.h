#pragma once

// What nearly every component needs.
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/scene/display_object.h"
#include "engine/scene/per_run.h"
#include "engine/scene/random.h"
#include "engine/scene/screen.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
