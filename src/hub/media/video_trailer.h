#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class Image;
class MediaStreamPlayer;
class RawImage;

namespace Hub {

class ParentGate;

/// Plays a clip of the pack onto a raw image and says when it has ended.
class UIVideoPlayer : public Component {
public:
    Event<> Event_VideoComplete;

    void Bind(Fields& fields) override;

    /// Adds a new player to the object each time and plays the clip on it.
    void Play();
    /// Stops the last player made, and forgets it.
    void Stop();
    Ref<MediaStreamPlayer> player() const { return videoPlayer; }
    int players() const;

private:
    void OnStart() override;
    Routine PlayRoutine();

    Ref<RawImage> image;
    AssetReference videoToPlay;
    bool autoPlay = false;
    Ref<MediaStreamPlayer> videoPlayer;
    // Kept for the scenes that set them; the clip's own sound plays through the player.
    Ref<GameObject> videoSource, audioSource;
};

/// A popup that shows a trailer and a store button behind the word gate for grown-ups. It takes itself away when
/// closed; whoever places it listens to `Event_OpenURL`.
class VideoTrailer : public Component {
public:
    /// A grown-up passed the gate after the store button.
    Event<> Event_OpenURL;
    Event<> Event_Closed;

    void Bind(Fields& fields) override;

    void OnClick_Close();
    void OnClick_OpenStoreLink();
    /// The clip player.
    Ref<Hub::UIVideoPlayer> clipPlayer() const { return uiVideoPlayer; }
    Ref<ParentGate> gate() const { return parentGate; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void EnableHiddenButton();
    void GateAnswered(bool success);
    void GateClosed();
    void RemoveGate();

    Ref<Image> modalBlock;
    Ref<GameObject> panel;
    Ref<Button> buyBtn;
    float transitionDuration = 0;
    Ref<Button> hiddenBuyButton;
    float hiddenBuyButtonDelay = 20;
    Ref<Hub::UIVideoPlayer> uiVideoPlayer;
    Shared<Template> parentGatePrefab;
    float bgAlpha = 0;
    Ref<ParentGate> parentGate;
    bool m_closing = false;
};

}  // namespace Hub
