#include "core/boot/boot.h"

#include "core/online/analytics_helper.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/video/video_clip_player.h"
#if __has_include("core/locale/localization.h")
#include "core/locale/localization.h"
#define TALLY_HAS_LOCALES 1
#endif

namespace Hub {

void Boot::Bind(Fields& fields) {
    FIELDS(m_firstMenu, m_videoPlayer, m_camera, m_targetColor, m_targetDelay, m_extraDelay);
}

void Boot::OnWake() {
    Screen::wishes().neverSleep = true;
    Screen::wishes().targetFrameRate = 30;
}

void Boot::OnStart() { Start(StartRoutine()); }

Routine Boot::StartRoutine() {
#ifdef TALLY_HAS_LOCALES
    // Whoever starts the game may have chosen a language already; otherwise the stored or the system's is taken.
    if (!Localization::initialised()) Localization::Initialise();
#endif
    Tweens::Reserve(2000);
    AnalyticsHelper::Init();
    CheckExistingSaveData();
    HubGlobals::SetCurrentMenu(m_firstMenu);
    PlayVideo();
    co_return;
}

void Boot::CheckExistingSaveData() {
    if (SaveStore::HasKey("Version")) return;
    if (Player::PlayerManager::HasInstance()) Player::PlayerManager::Instance()->ResetData();
    SaveStore::SaveInt("Version", 1);
}

void Boot::PlayVideo() {
    if (m_camera) TweenColor(m_camera, m_targetColor, 0.3f).Delay(m_targetDelay);
    if (!m_videoPlayer) {
        Log::Warning("[Boot] There is no intro player; the intro counts as played");
        m_isVideoComplete = true;
        CheckIfReadyToMoveOn();
        return;
    }
    m_videoPlayer->Event_Finished.Add(this, &Boot::OnVideoComplete);
    m_videoPlayer->Play();
}

void Boot::OnVideoComplete(VideoClipPlayer& player) {
    player.Event_Finished.Remove(this, &Boot::OnVideoComplete);
    m_isVideoComplete = true;
    CheckIfReadyToMoveOn();
}

void Boot::CheckIfReadyToMoveOn() {
    if (m_isVideoComplete) Start(LoadTitleScene());
}

Routine Boot::LoadTitleScene() {
    co_await Seconds(m_extraDelay);
    HubGlobals::LoadScene(HubGlobals::SceneName(HubGlobals::SceneNames::hub_main_menu));
}

}  // namespace Hub
