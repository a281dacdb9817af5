/*
 * Takes the game from its first scene to the next. Waking sets the screen wishes; starting runs a
 * routine that readies language, tweens, analytics and save data before the intro begins. From
 * there an event drives it: the player's finished signal, or the lack of a player, sets the
 * completion flag, and that lets the scene-loading routine start.
 */
#include "core/boot/boot.h"

#include "engine/runtime.h"

#include "core/locale/localization.h"
#include "core/online/analytics_helper.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/video/video_clip_player.h"

namespace Hub {

void Boot::Bind(Fields& fields) { FIELDS(_firstMenu, _videoPlayer, _camera, _targetColor, _targetDelay, _extraDelay); }

void Boot::OnWake() {
    Screen::wishes().neverSleep = true;
    Screen::wishes().targetFrameRate = kFrameRate;
}

void Boot::OnStart() { Start(StartRoutine()); }

Routine Boot::StartRoutine() {
    // Whoever starts the game may have chosen a language already; otherwise the stored or the system's is taken.
    if (!Localization::initialised()) Localization::Initialise();
    Tweens::Reserve(kTweenCapacity);
    AnalyticsHelper::Init();
    CheckExistingSaveData();
    HubGlobals::SetCurrentMenu(_firstMenu);
    PlayVideo();
    co_return;
}

void Boot::CheckExistingSaveData() {
    // The key marks save data as set up. It is written after the reset, so a reset that is cut
    // short runs again at the next start.
    if (SaveStore::HasKey("Version")) return;
    if (Player::PlayerManager::HasInstance()) Player::PlayerManager::Instance()->ResetData();
    SaveStore::SaveInt("Version", 1);
}

void Boot::PlayVideo() {
    if (_videoPlayer) {
        // Subscribed before playing, so that a finish raised during Play itself is not missed.
        _videoPlayer->Event_Finished.Add(this, &Boot::OnVideoComplete);
        _videoPlayer->Play();
    }
    FadeCameraColour();
    if (!_videoPlayer) {
        Log::Warning("[Boot] There is no intro player; the intro counts as played");
        // Without a player no event will come, so the flag is set here; otherwise start-up would
        // stop at this point.
        _isVideoComplete = true;
        CheckIfReadyToMoveOn();
    }
}

void Boot::FadeCameraColour() {
    if (!_camera) return;
    const Ref<Camera> camera = _camera->Get<Camera>();
    if (!camera) {
        TweenColor(_camera, _targetColor, kColourSeconds).Delay(_targetDelay);
        return;
    }
    // A camera is no tinted graphic: its clear colour is what fades.
    const Color from = camera->backgroundColor();
    const Color to = _targetColor;
    // The start colour is read before the delay, so a change made to the camera meanwhile is
    // overwritten once the fade runs.
    TweenValue(_camera, 0, 1, kColourSeconds,
               Callback<float>(this,
                               [camera, from, to](float k) {
                                   if (camera) camera->SetBackgroundColor(Lerp(from, to, k));
                               }))
        .Delay(_targetDelay);
}

void Boot::OnVideoComplete(VideoClipPlayer& player) {
    // Unsubscribing keeps a replayed clip from starting a second scene load.
    player.Event_Finished.Remove(this, &Boot::OnVideoComplete);
    _isVideoComplete = true;
    CheckIfReadyToMoveOn();
}

void Boot::CheckIfReadyToMoveOn() {
    if (_isVideoComplete) Start(LoadTitleScene());
}

Routine Boot::LoadTitleScene() {
    co_await Seconds(_extraDelay);
    // A scene asked for on the command line comes in place of the main menu, after the usual start.
    const std::string requested = Runtime::TakeRequestedScene();
    HubGlobals::LoadScene(requested.empty() ? HubGlobals::SceneName(HubGlobals::SceneNames::hub_main_menu) : requested);
}

}  // namespace Hub
