/*
 * Fills the registry through which content finds types by name. One function does it all: it lists
 * the types of the engine, the core and the widgets itself, and calls a function per feature for
 * the characters, the hub and the activities. The game's main calls it before building the
 * runtime, so the names are in place before the first content is loaded.
 */
#include "app/types.h"

#include "activities/events/events_types.h"
#include "activities/learning/counting/counting_types.h"
#include "activities/learning/quiz/quiz_types.h"
#include "activities/learning/tracing/tracing_types.h"
#include "activities/play/painting/painting_types.h"
#include "activities/play/rides/rides_types.h"
#include "activities/play/stickerbook/stickerbook_types.h"
#include "characters/character_types.h"
#include "core/assets/addressable_config.h"
#include "core/assets/addressable_test.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_bus.h"
#include "core/audio/audio_manager.h"
#include "core/boot/boot.h"
#include "core/boot/launcher.h"
#include "core/loading/loading_screen.h"
#include "core/loading/loading_wheel_rotate.h"
#include "core/loading/scene_transitioner.h"
#include "core/locale/language_buttons.h"
#include "core/locale/localization.h"
#include "core/online/analytics_helper.h"
#include "core/online/remote_config.h"
#include "core/online/remote_config_scene_loader.h"
#include "core/outline/outline_image.h"
#include "core/outline/outline_sprite.h"
#include "core/profile/player_manager.h"
#include "core/profile/player_test_data.h"
#include "core/toolkit/camera_drag_controller.h"
#include "core/toolkit/inert.h"
#include "core/toolkit/single_click.h"
#include "core/toolkit/spline_test.h"
#include "core/widgets/collider_button_sound.h"
#include "core/widgets/find_asset.h"
#include "core/widgets/general_ui_question_button.h"
#include "core/widgets/intro_badge.h"
#include "core/widgets/open_url_in_native_browser.h"
#include "core/widgets/tap_to_change_state.h"
#include "engine/animation/animator.h"
#include "engine/animation/sway.h"
#include "engine/content/registry.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_shape.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/display_object.h"
#include "engine/scene/state_machine.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_size_group.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_window.h"
#include "engine/video/video_clip_player.h"
#include "hub/hub_types.h"
#include "hub/parents/parents_types.h"

void RegisterTypes() {
    // Keeps its value between calls: the first call finds false and goes on, and a second returns
    // at once, so the lists below are not added twice. It is set before the work, so if a
    // registration threw, a later call would not try again.
    static bool done = false;
    if (done) return;
    done = true;
    // A type listed in this function must be declared by one of the headers above. A feature's
    // types need only the header of its registering function, as with the sticker book's, which
    // declares nothing else.
    REGISTER_TYPES(StateMachine, DisplayObject, Sway, Animator, AnimationClip, AnimatorController);

    using FernWick::RemoteConfig;
    using Hub::Boot;
    using Player::PlayerManager;
    using Player::PlayerTestData;
    // The using-declarations above let namespaced types such as Hub::Boot stand in this list under
    // their bare names, beside Launcher and others that need none.
    REGISTER_TYPES(Launcher, Boot, PlayerManager, AnalyticsHelper, AssetManager, RemoteConfig, LoadingScreen,
                   LoadingWheelRotate, SceneTransitioner, VideoClipPlayer, RemoteConfigSceneLoader, AddressableConfig,
                   AddressableTest, PlayerTestData);
    RegisterVideoKinds();

    RegisterRenderKinds();
    REGISTER_TYPES(Camera, SpriteRenderer, SortingGroup, SpriteMask, MeshRenderer, MeshShape, LineRenderer,
                   ParticleSystem, TextRenderer, Canvas, CanvasGroup, Image, RawImage, Text, Mask, RectMask2D);
    REGISTER_TYPES(OutlineImage, OutlineSprite);
    REGISTER_TYPES(BoxCollider, SphereCollider, BoxCollider2D, CircleCollider2D, MeshCollider, Rigidbody, Button, Toggle, ToggleGroup, Slider,
                   ScrollRect, Scrollbar, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter,
                   AspectRatioFitter, LayoutElement, EventTrigger, UIWindow, TextField, MeshSpriteSorting,
                   SimpleSpriteCombine, TestCompression, SplineTest, TextSizeGroup);
    // The maker's toolkit goes by its names without the namespace.
    Registry::Add<Fernwick::CameraDragController>("CameraDragController");
    // Registry::Add is given the type and its name apart, so Fernwick::SingleClick can be written
    // in full here and still be known to content as SingleClick.
    Registry::Add<Fernwick::SingleClick>("SingleClick");
    Registry::Add<Fernwick::DisableAnalytics>("DisableAnalytics");
    REGISTER_TYPES(AudioSource, AudioManager, AudioBus, LanguageBtn, LanguageSelection, LocalizedFont,
                   LocalizedFontHolder);
    // FernWick is not the Fernwick used above: C++ tells names apart by case, so these are two
    // namespaces, and the spelling of each must be kept. The name in content drops the inner Audio
    // namespace as well.
    Registry::Add<FernWick::Audio::AudioConfig>("AudioConfig");
    REGISTER_TYPES(ColliderButtonSound, IntroBadge, OpenURLInNativeBrowser, TapToChangeState, FindAsset,
                   GeneralUIQuestionButton);
    RegisterMediaKinds();
    RegisterLocaleKinds();
    // From here on the features register their own types. A new component of the sticker book, for
    // one, goes into the list in RegisterStickerbookTypes, which holds nine, and this function
    // stays as it is; a new feature needs its own call here.
    RegisterCharacterTypes();
    RegisterHubTypes();
    RegisterParentsTypes();
    RegisterTracingTypes();
    RegisterPaintingTypes();
    RegisterQuizTypes();
    RegisterCountingTypes();
    RegisterEventsTypes();
    RegisterStickerbookTypes();
    RegisterRidesTypes();
}
