/*
 * Holds the behaviour of the smaller menu pieces: buttons that slide in and open scenes, a button
 * that plays a video, the sticker-book sparkle, the welcome voice and the title glow. The scene
 * buttons check that their target exists before they load it, and log an error if it does not. The
 * seasonal button loads its scene by asset reference and hands the load to the overlay, while the
 * special-game and sticker-book buttons go through OpenScene by name. Timed effects start in
 * OnEnable or on a trigger.
 */
#include "hub/menu/menu_buttons.h"

#include "core/audio/audio_manager.h"
#include "core/loading/loading_screen.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/render/particle_system.h"
#include "engine/scene/log.h"
#include "engine/ui/image.h"
#include "hub/media/video_player_vimeo_manager.h"

namespace Hub {
namespace {

constexpr float kSlideSeconds = 0.4f;

/// Opens a scene behind the overlay, unless the pack lacks it, which would leave the child behind the overlay.
void OpenScene(const std::string& scene, const char* who) {
    if (!Scenes::Exists(scene)) {
        Log::Error("[{}] There is no scene {}", who, scene);
        return;
    }
    HubGlobals::LoadScene(scene);
}

}  // namespace

void MainMenuSeasonalBtn::Bind(Fields& fields) {
    FIELDS(m_btnRectTransform, m_showDelay, m_screenPos, m_targetScene);
    ACTIONS(UE_OnSeasonalClick);
}

void MainMenuSeasonalBtn::OnEnable() {
    if (!m_btnRectTransform) return;
    Ref<GameObject> button = m_btnRectTransform;
    TweenDelay(gameObject(), m_showDelay, Callback<>(this, [this, button] {
                   // The button may have been destroyed during the delay, so it is checked again
                   // before use.
                   if (!button) return;
                   button->SetActive(true);
                   TweenAnchored(*button, m_screenPos, kSlideSeconds).Ease(Ease::OutBack);
               }));
}

void MainMenuSeasonalBtn::UE_OnSeasonalClick() {
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Special);
    // a scene the pack lacks would leave the child behind the overlay
    if (!m_targetScene || !Content::Exists(m_targetScene.address)) {
        Log::Error("[MainMenuSeasonalBtn] There is no scene {}", m_targetScene.address);
        return;
    }
    // The scene is loaded without being entered. The overlay takes over the handle, and where
    // there is no overlay the Activate call below has to let the scene in.
    const auto load = AddressableSceneHandle::Load(*this, m_targetScene, AddressableSceneHandle::Mode::Single, false);
    if (LoadingScreen* overlay = LoadingScreen::Instance()) {
        overlay->Show(load);
    } else {
        Log::Warning("[MainMenuSeasonalBtn] There is no loading overlay; {} opens without one", load.sceneName());
        load.Activate();
    }
}

void MainMenuSeasonalDoubleBtn::Bind(Fields& fields) {
    // The base binds the target scene that the first face opens, so leaving this call out would
    // break UE_OnBtn1Click.
    MainMenuSeasonalBtn::Bind(fields);
    FIELDS(_videoPlayer, _videoId);
    ACTIONS(UE_OnBtn1Click, UE_OnBtn2Click);
}

// Replaces the base's OnEnable without calling it, which is why this button does not slide in. The
// listener is added here and removed in OnDisable, so turning the button off and on does not make
// it answer twice.
void MainMenuSeasonalDoubleBtn::OnEnable() {
    if (_videoPlayer) _videoPlayer->Event_VideoFinished.Add(this, &MainMenuSeasonalDoubleBtn::OnVideoFinished);
}

void MainMenuSeasonalDoubleBtn::OnDisable() {
    if (_videoPlayer) _videoPlayer->Event_VideoFinished.RemoveAll(this);
}

void MainMenuSeasonalDoubleBtn::UE_OnBtn2Click() {
    if (!_videoPlayer) {
        Log::Error("[MainMenuSeasonalDoubleBtn] There is no video player for {}", _videoId);
        return;
    }
    // The player raises Event_VideoFinished later, and OnVideoFinished then closes it.
    _videoPlayer->OpenVideoWithId(_videoId);
}

void MainMenuSeasonalDoubleBtn::OnVideoFinished() {
    if (_videoPlayer) _videoPlayer->CloseVideo();
}

void SpecialGameMenuBtn::Bind(Fields& fields) {
    FIELDS(_btn, _showDelay, _onScreenPos, _targetScene);
    ACTIONS(UE_OnSpecialBtnClick);
}

void SpecialGameMenuBtn::OnEnable() {
    if (!_btn) return;
    Ref<GameObject> button = _btn;
    TweenDelay(gameObject(), _showDelay, Callback<>(this, [this, button] {
                   if (!button) return;
                   button->SetActive(true);
                   TweenAnchored(*button, _onScreenPos, kSlideSeconds).Ease(Ease::OutBack);
               }));
}

void SpecialGameMenuBtn::UE_OnSpecialBtnClick() {
    // The menu kind is recorded first, and it stays Special even if OpenScene finds no such scene.
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Special);
    OpenScene(HubGlobals::SceneName(_targetScene), "SpecialGameMenuBtn");
}

void StickerBookBtn::Bind(Fields& fields) {
    FIELDS(_particles);
    ACTIONS(UE_OpenStickerBook, TriggerParticles);
}

void StickerBookBtn::OnWake() { HideParticles(); }

void StickerBookBtn::UE_OpenStickerBook() {
    Log::Info("OPEN STICKERBOOK");
    // The book answers to this spelling too; the scene loader ignores case.
    OpenScene("StickerbookActivity", "StickerBookBtn");
}

void StickerBookBtn::TriggerParticles() {
    if (!_particles) return;
    // The object is hidden from OnWake on, so it has to be active before its particle system is
    // played.
    _particles->SetActive(true);
    if (const auto particles = _particles->Get<ParticleSystem>()) particles->Play();
    // Restarts the four seconds on each trigger: with stars at 0 and 3 seconds the particles are
    // hidden at 7, not at 4.
    CancelInvoke(&StickerBookBtn::HideParticles);
    Invoke(&StickerBookBtn::HideParticles, 4);
}

void StickerBookBtn::HideParticles() {
    if (_particles) _particles->SetActive(false);
}

void BackToMenuBtn::Bind(Fields& fields) { ACTIONS(UE_BackToMenu); }

void BackToMenuBtn::UE_BackToMenu() { HubGlobals::BackToMenu(true); }

void MenuVoIntro::Bind(Fields& fields) { FIELDS(_voIntro, _voAdventure); }

void MenuVoIntro::OnStart() {
    if (!FIRST_PLAY) return;
    // Cleared before anything plays, so the welcome is used up for this run even if there is no
    // intro clip or no audio manager.
    FIRST_PLAY = false;
    if (_voIntro && AudioManager::HasInstance()) {
        // The second line is started by the end of the first, so without an intro clip neither is
        // heard.
        AudioManager::Instance()->PlayVO(_voIntro, 0.5f, Callback<>(this, &MenuVoIntro::PlayAdventure));
    }
}

void MenuVoIntro::PlayAdventure() {
    if (_voAdventure && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(_voAdventure);
}

void MenuVoIntro::OnDestroy() { StopRoutines(); }

void TitleGlowEffect::Bind(Fields& fields) { FIELDS(_speed, _target); }

void TitleGlowEffect::OnEnable() {
    if (!Get<Image>()) return;
    // Swings between the picture's current alpha and _target; at the default speed a full breath
    // takes four seconds.
    TweenAlpha(gameObject(), _target, _speed).Ease(Ease::InOutCirc).PingPong();
}

}  // namespace Hub
