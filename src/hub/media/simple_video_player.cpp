/*
 * Plays one clip on the raw image that shares the clip player's object: straight through, held on
 * its first picture, or faded in and out. ShowFirstFrame, FadeIn and FadeOut start routines that
 * run over several frames, while PlayVideo and StopVideo act at once on the same clip player. The
 * finish listener is attached only while the component is enabled, and through it the clip's end
 * becomes EVENT_COMPLETE.
 */
#include "hub/media/simple_video_player.h"

#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip_player.h"

void SimpleVideoPlayer::Bind(Fields& fields) { FIELDS(_videoPlayer); }

void SimpleVideoPlayer::SetVideoPlayer(VideoClipPlayer& player) {
    // The old player is let go first, or its end would still raise EVENT_COMPLETE. When not
    // running, nothing is added here, since OnEnable adds the listener itself and a second one
    // would report each end twice.
    if (_videoPlayer) _videoPlayer->Event_Finished.RemoveAll(this);
    _videoPlayer = &player;
    if (running()) player.Event_Finished.Add(this, &SimpleVideoPlayer::ClipEnded);
}

void SimpleVideoPlayer::OnEnable() {
    if (!_videoPlayer) return;
    _videoPlayer->Event_Finished.Add(this, &SimpleVideoPlayer::ClipEnded);
    // No picture of an earlier play may show before this one's first.
    if (const auto screen = Screen()) screen->texture = nullptr;
}

void SimpleVideoPlayer::OnDisable() {
    if (!_videoPlayer) return;
    // The listener goes before the stop, so nothing that Stop sets off can reach ClipEnded.
    _videoPlayer->Event_Finished.RemoveAll(this);
    _videoPlayer->Stop();
}

Ref<RawImage> SimpleVideoPlayer::Screen() const {
    return _videoPlayer ? _videoPlayer->Get<RawImage>() : nullptr;
}

void SimpleVideoPlayer::ShowFirstFrame() { Start(FirstFrame()); }

Routine SimpleVideoPlayer::FirstFrame() {
    if (!_videoPlayer) co_return;
    Ref<VideoClipPlayer> player = _videoPlayer;
    player->Play();
    // The clip loads and decodes off the main thread, so its first picture comes a frame or more later; a clip that
    // cannot be played ends instead, and then it is no longer playing.
    const int shown = player->frameNumber();
    co_await Until([player, shown] { return !player || !player->isPlaying() || player->frameNumber() != shown; });
    co_await EndOfFrame();
    // The clip may have ended or its player gone during the waits; then EVENT_FIRSTFRAME_READY is
    // not raised.
    if (!player || !player->isPlaying()) co_return;
    player->Pause();
    EVENT_FIRSTFRAME_READY();
}

void SimpleVideoPlayer::PlayVideo(bool autoStop) {
    _autoStop = autoStop;
    if (!_videoPlayer) return;
    // A clip held by FirstFrame is paused and goes on from its picture; one already playing is
    // left alone, and only the autoStop choice changes.
    if (_videoPlayer->isPaused()) {
        _videoPlayer->Resume();
    } else if (!_videoPlayer->isPlaying()) {
        _videoPlayer->Play();
    }
}

void SimpleVideoPlayer::StopVideo() {
    if (_videoPlayer) _videoPlayer->Stop();
}

void SimpleVideoPlayer::ClipEnded(VideoClipPlayer& player) {
    // The clip player has let the clip go at its end already; stopping it again is harmless.
    if (_autoStop) player.Stop();
    // Raised after the stop, so a listener that starts the clip again is not stopped by it.
    EVENT_COMPLETE();
}

void SimpleVideoPlayer::FadeIn(Callback<int> callback, float fadeSpeed) {
    Start(Fade(FadeDirection::In, std::move(callback), fadeSpeed));
}

void SimpleVideoPlayer::FadeOut(Callback<int> callback, float fadeSpeed) {
    Start(Fade(FadeDirection::Out, std::move(callback), fadeSpeed));
}

void SimpleVideoPlayer::ApplyAlpha(const Ref<RawImage>& screen, float alpha) {
    if (!screen) return;
    Color color = screen->color();
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    screen->SetColor(color);
}

Routine SimpleVideoPlayer::Fade(FadeDirection direction, Callback<int> callback, float fadeSpeed) {
    // Without a player the callback is not called; without an image the fade still runs its time
    // and calls it.
    if (!_videoPlayer) {
        Log::Warning("[SimpleVideoPlayer] {} has no video player to fade", gameObject().name);
        co_return;
    }
    // A fade that never moves would never end.
    if (fadeSpeed <= 0) fadeSpeed = 1e6f;
    const Ref<RawImage> screen = Screen();
    if (!screen) Log::Warning("[SimpleVideoPlayer] {} has no raw image to fade", _videoPlayer->gameObject().name);
    if (direction == FadeDirection::In) {
        float alpha = 0;
        Log::Info("Play Video");
        ApplyAlpha(screen, alpha);
        if (screen) screen->SetEnabled(true);
        _videoPlayer->Play();
        co_await Seconds(0.1f);
        // Steps of 0.25 give 0.25, 0.5, 0.75, 1 and then 1.25, which ends the loop; ApplyAlpha
        // clamps that last value to 1.
        while (alpha <= 1) {
            alpha += Time::delta() * fadeSpeed;
            ApplyAlpha(screen, alpha);
            co_await NextFrame();
        }
        if (callback) callback(1);
    } else {
        float alpha = 1;
        Log::Info("Stop Video");
        while (alpha >= 0) {
            alpha -= Time::delta() * fadeSpeed;
            ApplyAlpha(screen, alpha);
            co_await NextFrame();
        }
        // Many frames may have passed since the check at the top, so the player is tested again.
        if (_videoPlayer) _videoPlayer->Stop();
        if (screen) screen->SetEnabled(false);
        if (callback) callback(0);
    }
}
