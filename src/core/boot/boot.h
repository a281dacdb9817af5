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

    bool videoComplete() const { return m_isVideoComplete; }

private:
    void OnWake() override;
    void OnStart() override;
    Routine StartRoutine();
    void CheckExistingSaveData();
    void PlayVideo();
    void OnVideoComplete(VideoClipPlayer& player);
    void CheckIfReadyToMoveOn();
    Routine LoadTitleScene();

    HubGlobals::MenuType m_firstMenu = HubGlobals::MenuType::Pathway;
    Ref<VideoClipPlayer> m_videoPlayer;
    Ref<GameObject> m_camera;
    Color m_targetColor{1, 1, 1, 1};
    float m_targetDelay = 0;    // seconds
    float m_extraDelay = 0.5f;  // seconds

    bool m_isVideoComplete = false;
};

}  // namespace Hub
