#include "app/types.h"

#include "core/assets/asset_manager.h"
#include "core/boot/boot.h"
#include "core/boot/launcher.h"
#include "core/loading/loading_screen.h"
#include "core/online/analytics_helper.h"
#include "core/online/remote_config.h"
#include "core/profile/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/sway.h"
#include "engine/content/registry.h"
#include "engine/scene/display_object.h"
#include "engine/scene/state_machine.h"
#include "engine/video/video_clip_player.h"

void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    REGISTER_TYPES(StateMachine, DisplayObject, Sway, Animator, AnimationClip, AnimatorController);

    using FernWick::RemoteConfig;
    using Hub::Boot;
    using Player::PlayerManager;
    REGISTER_TYPES(Launcher, Boot, PlayerManager, AnalyticsHelper, AssetManager, RemoteConfig, LoadingScreen,
                   VideoClipPlayer);
    RegisterVideoKinds();
}
