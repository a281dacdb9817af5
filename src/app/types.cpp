#include "app/types.h"

#include "core/outline/outline_image.h"
#include "core/outline/outline_sprite.h"
#include "engine/animation/animator.h"
#include "engine/animation/sway.h"
#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/display_object.h"
#include "engine/scene/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    REGISTER_TYPES(StateMachine, DisplayObject, Sway, Animator, AnimationClip, AnimatorController);
    RegisterRenderKinds();
    REGISTER_TYPES(Camera, SpriteRenderer, SortingGroup, SpriteMask, MeshRenderer, LineRenderer, ParticleSystem,
                   TextRenderer, Canvas, CanvasGroup, Image, RawImage, Text, Mask, RectMask2D);
    REGISTER_TYPES(OutlineImage, OutlineSprite);
}
