/*
 * Shows a trailer in a pop-up that grows in, plays its clip from the pack and shrinks away when
 * closed. VideoTrailer starts its UIVideoPlayer only after the panel has finished opening, and
 * puts the store link behind a parent gate, raising Event_OpenURL once the gate reports success.
 * UIVideoPlayer adds a stream player to its own object for each play and raises
 * Event_VideoComplete when the media is gone.
 */
#include "hub/media/video_trailer.h"

#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/video/media_stream_player.h"
#include "hub/gates/parent_gate.h"

namespace Hub {

void UIVideoPlayer::Bind(Fields& fields) {
    FIELDS(image, videoToPlay, autoPlay, videoSource, audioSource);
    ACTIONS(Play, Stop);
}

void UIVideoPlayer::OnStart() {
    if (autoPlay) Play();
}

int UIVideoPlayer::players() const {
    const auto all = gameObject().GetAllInChildren<MediaStreamPlayer>(true);
    // The search also returns players on child objects; comparing addresses leaves just those on
    // this very object.
    return int(std::ranges::count_if(all, [this](const auto& each) { return &each->gameObject() == &gameObject(); }));
}

void UIVideoPlayer::Play() { Start(PlayRoutine()); }

Routine UIVideoPlayer::PlayRoutine() {
    auto& player = gameObject().Add<MediaStreamPlayer>();
    // The routine keeps its own Ref, because Stop empties videoPlayer and another Play replaces it
    // while this one still waits.
    Ref<MediaStreamPlayer> made(&player);
    videoPlayer = made;
    player.m_display = image;
    if (!player.OpenMedia("pack:" + videoToPlay.address, false)) co_return;
    co_await Until([made] { return !made || made->frameNumber() > 0 || !made->hasMedia(); });
    if (made && made->hasMedia()) {
        made->Play();
        // Stop closes the media too, so this wait ends and Event_VideoComplete is raised for a
        // stopped clip as for a finished one.
        co_await Until([made] { return !made || !made->hasMedia(); });
    }
    Log::Info("Done Playing Video");
    Event_VideoComplete();
}

void UIVideoPlayer::Stop() {
    if (videoPlayer) videoPlayer->CloseMedia();
    videoPlayer = {};
}

void VideoTrailer::Bind(Fields& fields) {
    FIELDS(modalBlock, panel, buyBtn, transitionDuration, hiddenBuyButton, hiddenBuyButtonDelay, uiVideoPlayer,
           parentGatePrefab);
    ACTIONS(OnClick_Close, OnClick_OpenStoreLink);
}

void VideoTrailer::OnWake() {
    if (modalBlock) {
        // The alpha set in the scene is remembered before it is zeroed: a block drawn at 0.6
        // starts at 0, and OnStart fades it back to 0.6.
        bgAlpha = modalBlock->color().a;
        modalBlock->SetAlpha(0);
    }
    if (panel) panel->transform().SetLocalScale(Vec3(0, 0, 1));
}

void VideoTrailer::OnStart() {
    if (modalBlock) TweenAlpha(*modalBlock, bgAlpha, transitionDuration).Ease(Ease::OutSine);
    if (panel) {
        TweenScale(*panel, Vec3(1), transitionDuration).Ease(Ease::OutBack).OnComplete(this, [this] {
            if (uiVideoPlayer) uiVideoPlayer->Play();
        });
    }
    if (hiddenBuyButton) hiddenBuyButton->SetInteractable(false);
    Invoke(&VideoTrailer::EnableHiddenButton, hiddenBuyButtonDelay);
}

void VideoTrailer::EnableHiddenButton() {
    Log::Info("Enable buttons");
    if (hiddenBuyButton) hiddenBuyButton->SetInteractable(true);
}

void VideoTrailer::OnClick_Close() {
    // A second tap during the shrink would raise Event_Closed again and start another teardown.
    if (m_closing) return;
    m_closing = true;
    Event_Closed();
    // Closing takes half the opening time: 0.25 s for a transitionDuration of 0.5.
    const float half = transitionDuration / 2;
    if (modalBlock) TweenAlpha(*modalBlock, 0, half).Ease(Ease::InSine);
    const auto gone = [this] {
        RemoveGate();
        Destroy(gameObject());
    };
    if (panel) {
        TweenScale(*panel, Vec3(0, 0, 1), half).Ease(Ease::InSine).OnComplete(this, gone);
    } else {
        gone();
    }
}

void VideoTrailer::OnClick_OpenStoreLink() {
    // An earlier gate goes first, so repeated taps do not stack gates.
    RemoveGate();
    if (!parentGatePrefab) return;
    const Ref<GameObject> made = Instantiate(parentGatePrefab, gameObject());
    parentGate = made ? made->GetInChildren<ParentGate>(true) : Ref<ParentGate>();
    if (!parentGate) {
        Log::Error("[VideoTrailer] The gate's template has no gate");
        if (made) Destroy(*made);
        return;
    }
    parentGate->Event_Success.Add(this, &VideoTrailer::GateAnswered);
    parentGate->Event_Close.Add(this, &VideoTrailer::GateClosed);
    parentGate->Show();
}

void VideoTrailer::GateAnswered(bool success) {
    // A wrong answer leaves the gate up; it goes on success or when it closes.
    if (!success) return;
    Log::Info("TRAILER - OPEN URL");
    Event_OpenURL();
    RemoveGate();
}

void VideoTrailer::GateClosed() { RemoveGate(); }

void VideoTrailer::RemoveGate() {
    if (!parentGate) return;
    // The listeners come off before the delay, so a gate closing in those 0.4 seconds cannot call
    // back here.
    parentGate->Event_Success.RemoveAll(this);
    parentGate->Event_Close.RemoveAll(this);
    // The gate's whole template goes, a moment later, so that its own close can play.
    GameObject* top = &parentGate->gameObject();
    while (top->parent() && top->parent() != &gameObject()) top = top->parent();
    Ref<GameObject> root(top);
    TweenDelay(gameObject(), 0.4f, Callback<>(this, [root] {
                   if (root) Destroy(*root);
               }));
    // Emptied at once, so a second call returns early and does not schedule the removal again.
    parentGate = {};
}

void VideoTrailer::OnDestroy() {
    uiVideoPlayer = {};
    RemoveGate();
    // The clip and the gate's pictures were the popup's alone; they go with it at the end of this frame.
    Content::UnloadUnusedNextFrame();
}

}  // namespace Hub
