/*
 * Streams one video file at a time into a panel that it fades and scales in and out. OpenVideo
 * starts a routine that shows the panel, checks the address with a HEAD request and plays once the
 * answer is good; the stream's events then drive the picture, the icons and the close. A stream
 * error leads to one attempt at the MP4 file. Requests, routines and callbacks overlap, so each
 * check remembers the value of m_open it began with and its answer is dropped once that number has
 * moved on.
 */
#include "hub/media/video_player_manager.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/online/http.h"
#include "engine/online/online_settings.h"
#include "engine/scene/log.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Hub {

// Constructor and destructor are defined here because the header only forward declares HttpClient,
// and the unique_ptr needs the whole type to delete it.
VideoPlayerManager::VideoPlayerManager() = default;
VideoPlayerManager::~VideoPlayerManager() = default;

void VideoPlayerManager::Bind(Fields& fields) {
    FIELDS(CDN_URL, CDN_URL_MP4, TEST_URL, useTestUrlInEditor, canvasGroup, videoHolder, mediaPlayer, videoDisplayUGui);
    FIELDS(loadingIcon, pauseIcon, aspectRatioFitter);
    ACTIONS(UE_CloseVideo, UE_TogglePause, CloseVideo);
}

void VideoPlayerManager::OnStart() {
    if (mediaPlayer) mediaPlayer->Event_Media.Add(this, &VideoPlayerManager::MediaEvent);
}

void VideoPlayerManager::OnDestroy() {
    if (mediaPlayer) mediaPlayer->Event_Media.RemoveAll(this);
    m_http.reset();  // abandons a check in flight at once
}

void VideoPlayerManager::OnUpdate() {
    // The client exists only after OpenAddress has made its first request, so until then there is
    // nothing to poll.
    if (m_http) m_http->Poll();
}

// For example "abcdefGHIJKLclip.m3u8" loses "GHIJKL" to become "abcdefclip.m3u8", then loses
// "m3u8" and ends as "abcdefclip.mp4". The dot stays because only the last four characters are
// taken.
std::string VideoPlayerManager::Mp4Name(const std::string& name) {
    // Twelve characters are the least the rule can work on: six kept and six taken out, which leaves six to take the
    // last four from.
    if (name.size() < 12) return {};
    std::string result = name.substr(0, 6) + name.substr(12);
    result.erase(result.size() - 4);
    return result + "mp4";
}

void VideoPlayerManager::ResetPlayer() {
    if (canvasGroup) canvasGroup->alpha = 0;
    if (videoDisplayUGui) videoDisplayUGui->SetColor(Color{0, 0, 0, 1});
    if (pauseIcon) pauseIcon->SetActive(false);
}

void VideoPlayerManager::OpenVideo(const std::string& url) {
    ResetPlayer();
    // A check still out for the open before is overtaken now, not only once the new one sends its own.
    ++m_open;
    // The routine of the earlier open must be stopped, not just overtaken: its answer will be
    // dropped, so it would wait for it without end.
    m_play.Stop();
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    m_play = Start(PlayVideo(url));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine VideoPlayerManager::PlayVideo(std::string name) {
    ShowPanel(true);
    co_await EndOfFrame();
    if (loadingIcon) loadingIcon->SetActive(true);
    const int open = ++m_open;
    // The answer lives apart from the routine, which may be stopped while the check is out.
    struct Answer {
        bool answered = false, opened = false;
    };
    const auto answer = std::make_shared<Answer>();
    OpenFile(name, [answer, open, this](bool ok) {
        // Checked before the write, so a late answer for an earlier open cannot count as this
        // one's.
        if (open != m_open) return;
        answer->answered = true;
        answer->opened = ok;
    });
    // The existence check runs in the background; the frame goes on meanwhile. Only the routine, which holds the
    // answer, ever asks the condition.
    const Answer* pending = answer.get();
    co_await Until([pending] { return pending->answered; });
    const bool opened = answer->opened;
    if (!opened) {
        Log::Error("[VideoTimelineManager] Video is invalid. URL={}", name);
        co_return;
    }
    co_await EndOfFrame();
    if (mediaPlayer) mediaPlayer->Play();
}

void VideoPlayerManager::OpenFile(const std::string& name, Opened done) {
    // The same file still open needs no new request. Here done runs before OpenFile returns, so
    // the caller must have its answer ready beforehand, as PlayVideo does.
    if (name == currentVideoURL && mediaPlayer && mediaPlayer->hasMedia()) return done(true);
    Stop();
    currentVideoURL = name;
    if (IsMp4Only) return OpenMp4(name, std::move(done));
    OpenAddress(CDN_URL + name, std::move(done));
}

void VideoPlayerManager::OpenMp4(const std::string& name, Opened done) {
    Log::Info(">>>>>>>>>>>>>>>> LOADING MP4:{}", name);
    IsMp4Only = true;
    const std::string file = Mp4Name(name);
    const std::string address = CDN_URL_MP4 + file;
    if (file.empty()) {
        Log::Error("[VideoPlayerManager] LoadVideoFile: Error with the URL. URL={}", address);
        return done(false);
    }
    // Set only once the name has proved usable. The Error event reads it to tell a failed MP4
    // file, which is given up, from a failed stream, which gets the MP4 attempt.
    m_openingMp4 = true;
    OpenAddress(address, std::move(done));
}

void VideoPlayerManager::OpenAddress(const std::string& address, Opened done) {
    const auto fail = [address](const Opened& then) {
        Log::Error("[VideoPlayerManager] LoadVideoFile: Error with the URL. URL={}", address);
        then(false);
    };
    // Only the network: a configured address that names a file on the device is refused.
    if (!Online::WebAddress(address) || !mediaPlayer) return fail(done);
    // Made on first use and kept for later checks until OnDestroy.
    if (!m_http) m_http = std::make_unique<HttpClient>();
    HttpRequest request;
    request.method = "HEAD";
    request.url = address;
    // The number is taken as the request leaves, so a caller that wants a new count must raise
    // m_open before it comes here.
    const int open = m_open;
    m_http->Send(std::move(request), [this, address, done, fail, open](const HttpResponse& response) {
        if (open != m_open) return;
        // Only a plain 200 counts as present; a transport error or any other status goes to fail,
        // which logs the address and answers false.
        if (!response.error.empty() || response.status != 200) return fail(done);
        done(mediaPlayer && mediaPlayer->OpenMedia(address, false));
    });
}

void VideoPlayerManager::Stop() {
    if (mediaPlayer) mediaPlayer->CloseMedia();
    // Cleared along with the media, so that OpenFile does not take a closed file for the current
    // one.
    currentVideoURL.clear();
}

void VideoPlayerManager::ShowPanel(bool show) {
    // A hide still running from the last close would otherwise go on pulling the alpha and scale
    // down against the new show.
    Tweens::CancelAll();
    if (show) {
        if (canvasGroup) {
            canvasGroup->gameObject().SetActive(true);
            canvasGroup->alpha = 0;
            TweenAlpha(*canvasGroup, 1, 0.3f).Ease(Ease::InOutQuad);
        }
        if (videoHolder) {
            videoHolder->transform().SetLocalScale(Vec3(0, 0, 1));
            TweenScale(*videoHolder, Vec3(1), 0.5f).Ease(Ease::OutBack);
        }
        return;
    }
    if (videoDisplayUGui) videoDisplayUGui->SetColor(Color{0, 0, 0, 1});
    if (canvasGroup) TweenAlpha(*canvasGroup, 0, 0.3f).Ease(Ease::InOutQuad);
    if (videoHolder) TweenScale(*videoHolder, Vec3(0, 0, 1), 0.3f).Ease(Ease::OutSine);
}

void VideoPlayerManager::CloseVideo() {
    // Raised first, so that a check still out can neither open the media nor start it after the
    // close.
    ++m_open;
    m_play.Stop();
    Stop();
    if (loadingIcon) loadingIcon->SetActive(false);
    ShowPanel(false);
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void VideoPlayerManager::UE_CloseVideo() {
    CloseVideo();
    // Only the button's path raises this event; a video that reaches its end goes through
    // CloseVideo and raises Event_VideoFinished instead.
    Event_VideoExit();
}

void VideoPlayerManager::UE_TogglePause() {
    if (!mediaPlayer) return;
    if (mediaPlayer->isPlaying()) {
        mediaPlayer->Pause();
        if (pauseIcon) pauseIcon->SetActive(true);
    } else {
        mediaPlayer->Play();
        if (pauseIcon) pauseIcon->SetActive(false);
    }
}

void VideoPlayerManager::MediaEvent(MediaStreamPlayer::MediaEvent event) {
    using Kind = MediaStreamPlayer::MediaEvent;
    const auto white = [this] {
        if (videoDisplayUGui) videoDisplayUGui->SetColor(Color{1, 1, 1, 1});
    };
    switch (event) {
        case Kind::ReadyToPlay:
            Log::Info("Ready to play");
            white();
            break;
        case Kind::FirstFrameReady:
            white();
            break;
        case Kind::Started:
            white();
            if (loadingIcon) loadingIcon->SetActive(false);
            break;
        case Kind::FinishedPlaying:
            CloseVideo();
            Event_VideoFinished();
            break;
        case Kind::Error: {
            // Both values are copied before Stop, which clears currentVideoURL; the name is needed
            // for the MP4 attempt and for the message.
            const std::string name = currentVideoURL;
            const bool wasMp4 = m_openingMp4;
            Stop();
            if (wasMp4) {
                // The MP4 file failed as well: said once, not tried again without end.
                m_openingMp4 = false;
                Log::Error("[VideoPlayerManager] LoadVideoFile: Error with the URL. URL={}",
                           CDN_URL_MP4 + Mp4Name(name));
                break;
            }
            // Put back after Stop, so that if the MP4 file fails too, the next Error event can
            // still name it.
            currentVideoURL = name;
            // Raised before OpenMp4, which hands the new number to its request; answers to older
            // checks then no longer match.
            const int open = ++m_open;
            OpenMp4(name, [this, open](bool ok) {
                if (open != m_open) return;
                if (ok && mediaPlayer) mediaPlayer->Play();
            });
            break;
        }
        case Kind::ResolutionChanged:
            if (aspectRatioFitter && mediaPlayer) {
                // A size of 1920 by 1080 gives about 1.7778. With a height of 0 the float division
                // gives infinity, or NaN for 0 by 0, and both fall back to 1.777778, which is 16
                // by 9.
                const float ratio = float(mediaPlayer->videoWidth()) / float(mediaPlayer->videoHeight());
                aspectRatioFitter->aspectRatio = std::isfinite(ratio) && ratio > 0 ? ratio : 1.777778f;
            }
            white();
            break;
    }
}

}  // namespace Hub
