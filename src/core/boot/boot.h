#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/scene/component.h"

class VideoClipPlayer;

namespace Hub {

/// Runs start-up once the services exist: tweening, analytics, the first-run check and the first menu kind, then the
/// intro clip while the camera's colour fades, and then the main menu behind the loading overlay.
class Boot : public Component {
public:
    void Bind(Fields& fields) override;

    bool videoComplete() const { return _isVideoComplete; }

private:
    void OnWake() override;
    void OnStart() override;
    Routine StartRoutine();
    void CheckExistingSaveData();
    void PlayVideo();
    void FadeCameraColour();
    void OnVideoComplete(VideoClipPlayer& player);
    void CheckIfReadyToMoveOn();
    Routine LoadTitleScene();

    static constexpr int kFrameRate = 30;  // frames a second
    static constexpr int kTweenCapacity = 2000;
    static constexpr float kColourSeconds = 0.3f;

    HubGlobals::MenuType _firstMenu = HubGlobals::MenuType::Pathway;
    Ref<VideoClipPlayer> _videoPlayer;
    Ref<GameObject> _camera;
    Color _targetColor{1, 1, 1, 1};
    float _targetDelay = 0;    // seconds
    float _extraDelay = 0.5f;  // seconds

    bool _isVideoComplete = false;
};

}  // namespace Hub
