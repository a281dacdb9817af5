/*
 * Turns a song or video record, or a bare identifier, into a stream on a panel over the scene.
 * Each open ends in StartLoad, which clears the previous load and starts a routine that shows the
 * panel and hands the identifier to the hosting client. From there the media events take over:
 * they reveal the picture, close the panel at the end, or lead to LoadFailed. What was opened last
 * stays in m_lastId or m_activityConfig, so that a retry can start it again.
 */
#include "hub/media/video_player_vimeo_manager.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/locale/localization.h"
#include "core/online/analytics_helper.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/online/online_settings.h"
#include "engine/scene/log.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_window.h"
#include "hub/media/vimeo_player.h"

namespace Hub {

using ActivityData::ActivityConfigBase;
using ActivityData::ActivityConfigSong;
using ActivityData::ActivityConfigVideo;

void VideoPlayerVimeoManager::Bind(Fields& fields) {
    FIELDS(vimeoPlayer, vimeoResolution, selectionCanvasGroup, buttonHolder, videoCanvasGroup, videoHolder,
           mediaPlayer);
    FIELDS(videoDisplayUGui, loadingIcon, pauseIcon, aspectRatioFitter, _noInternetPopup, _voNoInternet);
    ACTIONS(UE_CloseVideo, UE_TogglePause, UE_RetryVideo, CloseVideo);
}

// Everything starts hidden and inactive; the video panel's object is switched on by ShowPanel when
// something is opened.
void VideoPlayerVimeoManager::OnWake() {
    ResetPlayer();
    for (auto* group : {&videoCanvasGroup, &selectionCanvasGroup}) {
        if (*group) (*group)->gameObject().SetActive(false);
    }
    if (_noInternetPopup) _noInternetPopup->SetActive(false);
    if (loadingIcon) loadingIcon->SetActive(false);
    // The token is a setting of the build, never part of the scene.
    token = Online::Settings().videoToken;
    if (vimeoPlayer) {
        vimeoPlayer->Init(token);
        vimeoPlayer->SetResolution(vimeoResolution);
    }
}

void VideoPlayerVimeoManager::OnStart() {
    if (mediaPlayer) mediaPlayer->Event_Media.Add(this, &VideoPlayerVimeoManager::MediaEvent);
    if (vimeoPlayer) vimeoPlayer->Event_LoadFailed.Add(this, &VideoPlayerVimeoManager::LoadFailed);
}

// Takes off just the listeners OnStart added, so neither player can call into a destroyed
// component.
void VideoPlayerVimeoManager::OnDestroy() {
    if (mediaPlayer) mediaPlayer->Event_Media.RemoveAll(this);
    if (vimeoPlayer) vimeoPlayer->Event_LoadFailed.RemoveAll(this);
}

void VideoPlayerVimeoManager::ResetPlayer() {
    for (auto* group : {&videoCanvasGroup, &selectionCanvasGroup}) {
        if (*group) (*group)->alpha = 0;
    }
    SetDisplay(Color{1, 1, 1, 1});
    if (pauseIcon) pauseIcon->SetActive(false);
}

void VideoPlayerVimeoManager::SetDisplay(Color color) {
    if (videoDisplayUGui) videoDisplayUGui->SetColor(color);
}

std::string VideoPlayerVimeoManager::IdentifierFor(const ActivityConfigBase& record, bool asSong,
                                                   const std::string& locale, bool localUK) {
    // A record that is not a song gives an empty identifier here. Any locale other than "es" and
    // "pt" gets English.
    if (asSong) {
        const auto* song = dynamic_cast<const ActivityConfigSong*>(&record);
        if (!song) return {};
        if (locale == "es") return song->Video_ES();
        if (locale == "pt") return song->Video_PT();
        return song->Video_EN();
    }
    const auto* video = dynamic_cast<const ActivityConfigVideo*>(&record);
    if (!video) {
        // A song opened as a video still has only its song identifiers.
        return IdentifierFor(record, true, locale, localUK);
    }
    if (locale == "es") return video->Video_ES();
    if (locale == "pt") return video->Video_PT();
    // For locale "en", a record opened as a video gives Video_EN with localUK true and
    // Video_EN_FULL with it false; the other two languages ignore localUK.
    return localUK ? video->Video_EN() : video->Video_EN_FULL();
}

// The record's own type decides between song and video identifiers. A null record passes as not a
// song and is turned away in PlayRecord.
void VideoPlayerVimeoManager::OpenVideo(const Shared<ActivityConfigBase>& record) {
    const bool asSong = record && record->type() == ActivityData::ActivityType::Song;
    PlayRecord(record, asSong);
}

void VideoPlayerVimeoManager::OpenSong(const Shared<ActivityConfigBase>& record) {
    Log::Info("Open Song");
    m_activityConfig = record;
    if (record) record->SetViewed(true);
    OpenVideo(record);
}

// Unlike the overload with one argument, this asks for the song identifiers whatever the record's
// type is.
void VideoPlayerVimeoManager::OpenSong(const Shared<ActivityConfigBase>& record, bool) {
    Log::Info("Open Video with BOOL");
    PlayRecord(record, true);
}

void VideoPlayerVimeoManager::SelectVideoType(bool) { OpenSong(m_activityConfig, false); }

void VideoPlayerVimeoManager::PlayRecord(const Shared<ActivityConfigBase>& record, bool asSong) {
    if (!record) {
        Log::Error("[VideoPlayerVimeoManager] There is no record to play");
        return;
    }
    // The picture's object stays off until the Started event switches it on again, so nothing of
    // the last video shows while the new one loads.
    if (videoDisplayUGui) videoDisplayUGui->gameObject().SetActive(false);
    m_activityConfig = record;
    m_lastWasSong = asSong;
    // Emptied so that a retry goes to this record and not to a bare identifier opened earlier.
    m_lastId.clear();
    record->SetViewed(true);
    // Before the localization is set up there is no code to ask for, so English is used.
    const std::string id = IdentifierFor(*record, asSong, Localization::initialised() ? Localization::code() : "en",
                                         HubGlobals::IsLocalUK());
    if (selectionCanvasGroup) {
        Ref<CanvasGroup> group = selectionCanvasGroup;
        // The fade ends some frames later, so the callback holds its own Ref and tests it, in case
        // the group has gone by then.
        TweenAlpha(*selectionCanvasGroup, 0, 0.3f).Ease(Ease::InOutQuad).OnComplete(this, [group] {
            if (group) group->gameObject().SetActive(false);
        });
    }
    if (buttonHolder) {
        for (const auto& child : buttonHolder->children()) TweenScale(*child, 0.0f, 0.3f);
    }
    StartLoad(id);
    // Logged as the load begins, before it is known whether the stream will come; retrying a
    // record therefore logs it again.
    AnalyticsHelper::LogVideoStarted(record->displayName());
}

void VideoPlayerVimeoManager::OpenVideoWithId(const std::string& videoId) {
    // A retry passes m_lastId itself, so this may assign the string to itself, which leaves it
    // unchanged.
    m_lastId = videoId;
    StartLoad(videoId);
}

void VideoPlayerVimeoManager::StartLoad(const std::string& id) {
    ResetPlayer();
    ShowNoInternet(false);
    // The routine is stopped before the client is cancelled; in the other order a routine still
    // waiting for its frame to end could ask the client for the old identifier afterwards. The
    // media closes last, before the new load starts.
    m_load.Stop();
    if (vimeoPlayer) vimeoPlayer->Cancel();
    if (mediaPlayer) mediaPlayer->CloseMedia();
    BlockTouches(true);
    m_open = true;
    m_load = Start(LoadVideo(id));
}

// The identifier is a copy, since the routine goes on after the caller's string may have changed
// or gone.
Routine VideoPlayerVimeoManager::LoadVideo(std::string id) {
    ShowPanel();
    co_await EndOfFrame();
    if (loadingIcon) loadingIcon->SetActive(true);
    Log::Info("Load videoURL={}", id);
    if (vimeoPlayer) {
        vimeoPlayer->LoadVideo(id, true);
    } else {
        // A missing client takes the same way as a failed load, so the child still sees the
        // pop-up.
        LoadFailed("there is no hosting client");
    }
}

void VideoPlayerVimeoManager::ShowPanel() {
    if (videoCanvasGroup) {
        videoCanvasGroup->gameObject().SetActive(true);
        videoCanvasGroup->alpha = 0;
        TweenAlpha(*videoCanvasGroup, 1, 0.3f).Ease(Ease::InOutQuad);
    }
    if (videoHolder) {
        videoHolder->transform().SetLocalScale(Vec3(0, 0, 1));
        TweenScale(*videoHolder, Vec3(1), 0.3f).Ease(Ease::OutBack);
    }
}

void VideoPlayerVimeoManager::HidePanels() {
    SetDisplay(Color{0, 0, 0, 1});
    for (auto* group : {&videoCanvasGroup, &selectionCanvasGroup}) {
        // A panel that is already inactive needs no fade; the others are switched off once theirs
        // has ended.
        if (!*group || !(*group)->gameObject().activeSelf()) continue;
        Ref<CanvasGroup> panel = *group;
        TweenAlpha(*panel, 0, 0.3f).Ease(Ease::InOutQuad).OnComplete(this, [panel] {
            if (panel) panel->gameObject().SetActive(false);
        });
    }
    if (videoHolder) TweenScale(*videoHolder, Vec3(0, 0, 1), 0.3f);
    if (buttonHolder) {
        for (const auto& child : buttonHolder->children()) TweenScale(*child, 0.0f, 0.3f);
    }
}

// Ends the load and the stream but leaves the panel, the touch blocking and m_open as they are.
// LoadFailed relies on this: the panel stays open behind the pop-up, ready for a retry.
void VideoPlayerVimeoManager::StopStream() {
    m_load.Stop();
    if (vimeoPlayer) vimeoPlayer->Cancel();
    if (mediaPlayer) mediaPlayer->CloseMedia();
    if (loadingIcon) loadingIcon->SetActive(false);
}

void VideoPlayerVimeoManager::BlockTouches(bool block) {
    if (videoCanvasGroup) videoCanvasGroup->blocksRaycasts = block;
    if (selectionCanvasGroup) selectionCanvasGroup->blocksRaycasts = block;
}

void VideoPlayerVimeoManager::CloseVideo() {
    StopStream();
    ShowNoInternet(false);
    HidePanels();
    BlockTouches(false);
    m_open = false;
    // Raised last, when isOpen() already answers false, so a listener may open the next video from
    // here.
    Event_VideoExit();
}

void VideoPlayerVimeoManager::UE_TogglePause() {
    // The flag is a guard against a double tap, not the pause state. After a pause at 0 s, a tap
    // at 0.3 s is ignored, while one at 0.6 s finds the guard cleared and plays on.
    if (_isPaused) return;
    if (mediaPlayer && mediaPlayer->isPlaying()) {
        _isPaused = true;
        mediaPlayer->Pause();
        if (pauseIcon) pauseIcon->SetActive(true);
        Invoke(&VideoPlayerVimeoManager::ClearPauseGuard, 0.5f);
    } else {
        _isPaused = false;
        if (mediaPlayer) mediaPlayer->Play();
        if (pauseIcon) pauseIcon->SetActive(false);
    }
}

void VideoPlayerVimeoManager::UE_RetryVideo() {
    ShowNoInternet(false);
    // Asked first, because m_activityConfig may still hold a record from before the bare
    // identifier was opened.
    if (!m_lastId.empty()) {
        // A bare identifier has no record: the same identifier again.
        OpenVideoWithId(m_lastId);
        return;
    }
    if (!m_activityConfig) return;
    if (m_lastWasSong) {
        OpenSong(m_activityConfig);
    } else {
        OpenVideo(m_activityConfig);
    }
}

bool VideoPlayerVimeoManager::popupShown() const { return _noInternetPopup && _noInternetPopup->activeSelf(); }

void VideoPlayerVimeoManager::ShowNoInternet(bool show) {
    if (!_noInternetPopup) return;
    // Nothing happens when the pop-up is already in the wanted state, so a second failure does not
    // speak the voice line again.
    if (show == _noInternetPopup->activeSelf()) return;
    if (show && _voNoInternet && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(_voNoInternet);
    // With a UIWindow the pop-up is shown through the window's own Open, while hiding simply
    // switches the object off.
    if (auto window = _noInternetPopup->Get<UIWindow>()) {
        if (show) {
            window->Open();
        } else {
            _noInternetPopup->SetActive(false);
        }
        return;
    }
    _noInternetPopup->SetActive(show);
}

// The reason is taken by value, so the text stays good after StopStream has closed the media it
// may have come from.
void VideoPlayerVimeoManager::LoadFailed(std::string why) {
    Log::Warning("[VideoPlayerVimeoManager] The video cannot be played: {}", why);
    StopStream();
    ShowNoInternet(true);
}

void VideoPlayerVimeoManager::MediaEvent(MediaStreamPlayer::MediaEvent event) {
    using Kind = MediaStreamPlayer::MediaEvent;
    switch (event) {
        case Kind::ReadyToPlay:
            Log::Info("Ready to play");
            SetDisplay(Color{1, 1, 1, 1});
            break;
        case Kind::FirstFrameReady:
            SetDisplay(Color{1, 1, 1, 1});
            break;
        case Kind::Started:
            SetDisplay(Color{1, 1, 1, 1});
            if (videoDisplayUGui) videoDisplayUGui->gameObject().SetActive(true);
            if (loadingIcon) loadingIcon->SetActive(false);
            break;
        case Kind::FinishedPlaying:
            // The same steps as a close, but Event_VideoFinished is raised in place of
            // Event_VideoExit, so listeners can tell the two endings apart.
            StopStream();
            HidePanels();
            BlockTouches(false);
            m_open = false;
            Event_VideoFinished();
            break;
        case Kind::Error:
            LoadFailed(mediaPlayer ? mediaPlayer->problem() : "the stream failed");
            break;
        case Kind::ResolutionChanged:
            if (aspectRatioFitter && mediaPlayer) {
                // A size of 640 by 480 gives 1.3333; a zero height gives infinity or NaN, and the
                // fitter then gets 1.777778.
                const float ratio = float(mediaPlayer->videoWidth()) / float(mediaPlayer->videoHeight());
                aspectRatioFitter->aspectRatio = std::isfinite(ratio) && ratio > 0 ? ratio : 1.777778f;
            }
            SetDisplay(Color{1, 1, 1, 1});
            break;
    }
}

}  // namespace Hub
