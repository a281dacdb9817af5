#include "app/types.h"

#include "characters/character_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/sway.h"
#include "engine/content/registry.h"
#include "engine/scene/display_object.h"
#include "engine/scene/state_machine.h"

void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    REGISTER_TYPES(StateMachine, DisplayObject, Sway, Animator, AnimationClip, AnimatorController);
    RegisterCharacterTypes();
}
