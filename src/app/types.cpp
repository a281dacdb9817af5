#include "app/types.h"

#include "core/audio/audio_bus.h"
#include "core/audio/audio_manager.h"
#include "core/locale/language_buttons.h"
#include "core/locale/localization.h"
#include "engine/animation/animator.h"
#include "engine/animation/sway.h"
#include "engine/content/registry.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/scene/display_object.h"
#include "engine/scene/state_machine.h"

void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    REGISTER_TYPES(StateMachine, DisplayObject, Sway, Animator, AnimationClip, AnimatorController);
    REGISTER_TYPES(AudioSource, AudioManager, AudioConfig, AudioBus, LanguageBtn, LanguageSelection, LocalizedFont);
    RegisterMediaKinds();
    RegisterLocaleKinds();
}
