#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/video/media_stream_player.h"
#include "hub/activity_data/activity_config.h"

class AspectRatioFitter;
class CanvasGroup;
class RawImage;

namespace Hub {

class VimeoPlayer;

/// The scene's player of songs and videos: it picks the record's identifier for the child's language, shows the video
/// panel over the scene, has the hosting client stream it, and says when the child closes it or it plays to its end.
/// A failed stream shows the no-connection pop-up, whose retry starts the same thing again.
class VideoPlayerVimeoManager : public Component {
public:
    /// Every close.
    Event<> Event_VideoExit;
    /// A stream that played to its end.
    Event<> Event_VideoFinished;

    void Bind(Fields& fields) override;

    void OpenVideo(const Shared<ActivityData::ActivityConfigBase>& record);
    void OpenSong(const Shared<ActivityData::ActivityConfigBase>& record);
    void OpenSong(const Shared<ActivityData::ActivityConfigBase>& record, bool lyricsEnabled);
    void SelectVideoType(bool enableLyrics);
    /// Plays a bare identifier: no record is kept, nothing is marked viewed or reported.
    void OpenVideoWithId(const std::string& videoId);
    void CloseVideo();
    void UE_CloseVideo() { CloseVideo(); }
    void UE_TogglePause();
    void UE_RetryVideo();

    /// The identifier to play for a record in a locale: songs by their three languages, videos by theirs with the
    /// shorter English cut for the United Kingdom (or an unknown region) and the full one elsewhere.
    static std::string IdentifierFor(const ActivityData::ActivityConfigBase& record, bool asSong,
                                     const std::string& locale, bool localUK);

    const Shared<ActivityData::ActivityConfigBase>& activityConfig() const { return m_activityConfig; }
    Ref<MediaStreamPlayer> streamPlayer() const { return mediaPlayer; }
    bool isOpen() const { return m_open; }
    bool popupShown() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void ResetPlayer();
    void PlayRecord(const Shared<ActivityData::ActivityConfigBase>& record, bool asSong);
    void StartLoad(const std::string& id);
    Routine LoadVideo(std::string id);
    void ShowPanel();
    void HidePanels();
    void StopStream();
    void BlockTouches(bool block);
    void MediaEvent(MediaStreamPlayer::MediaEvent event);
    void LoadFailed(std::string why);
    void ShowNoInternet(bool show);
    void ClearPauseGuard() { _isPaused = false; }
    void SetDisplay(Color color);

    Ref<VimeoPlayer> vimeoPlayer;
    int vimeoResolution = 360;
    Ref<CanvasGroup> selectionCanvasGroup;
    Ref<GameObject> buttonHolder;
    Ref<CanvasGroup> videoCanvasGroup;
    Ref<GameObject> videoHolder;
    Ref<MediaStreamPlayer> mediaPlayer;
    Ref<RawImage> videoDisplayUGui;
    Ref<GameObject> loadingIcon, pauseIcon;
    Ref<AspectRatioFitter> aspectRatioFitter;
    Ref<GameObject> _noInternetPopup;
    /// Said as the no-connection card opens, since the child cannot read why the video does not come.
    AssetReference _voNoInternet;

    std::string token;
    RoutineHandle m_load;
    Shared<ActivityData::ActivityConfigBase> m_activityConfig;
    bool m_lastWasSong = false;
    /// The bare identifier opened last, which retry opens again; empty after a record.
    std::string m_lastId;
    bool _isPaused = false;
    bool m_open = false;
};

}  // namespace Hub
