#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"

class RawImage;
class VideoClipPlayer;

/// A clip of the pack on the raw image beside it: it can show its first picture and wait there, play on from it,
/// and fade the picture in and out.
class SimpleVideoPlayer : public Component {
public:
    enum class FadeDirection { In, Out };

    /// The clip has reached its end.
    Event<> EVENT_COMPLETE;
    /// The first picture is up, and the clip waits on it.
    Event<> EVENT_FIRSTFRAME_READY;

    void Bind(Fields& fields) override;
    /// The player of the clip, for owners that build it in code.
    void SetVideoPlayer(VideoClipPlayer& player);

    void ShowFirstFrame();
    /// Plays the clip, or goes on with it where it waits; `autoStop` stops the player at the clip's end.
    void PlayVideo(bool autoStop);
    void StopVideo();
    /// `fadeSpeed` is alpha a second; the callback hears 1 once the picture is in, 0 once it is out.
    void FadeIn(Callback<int> callback, float fadeSpeed);
    void FadeOut(Callback<int> callback, float fadeSpeed);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClipEnded(VideoClipPlayer& player);
    Routine FirstFrame();
    Routine Fade(FadeDirection direction, Callback<int> callback, float fadeSpeed);
    Ref<RawImage> Screen() const;
    void ApplyAlpha(const Ref<RawImage>& screen, float alpha);

    Ref<VideoClipPlayer> _videoPlayer;
    bool _autoStop = false;
};
