#pragma once

#include <vector>

#include "core/toolkit/camera_drag_controller.h"
#include "engine/content/asset.h"
#include "engine/scene/state_machine.h"

class Image;
class SpriteRenderer;

namespace Halloween {

/// The welcome: a panel shows the groups of costume items to find, one by one as they are named, and the tick starts
/// the hunt.
class HalloweenIntro : public State {
public:
    void Bind(Fields& fields) override;
    void UE_OnTick();

private:
    void OnEnable() override;
    void ShowGroup(int index);
    void Say(int line);

    AssetReference _music, _welcome, _intro;
    Ref<GameObject> _canvas;
    Ref<Image> _modal;
    Ref<GameObject> _panel;
    std::vector<Ref<GameObject>> _groups;
    std::vector<AssetReference> _groupsVO;
    Ref<GameObject> _tickBtn;
    bool _isComplete = false;
};

/// Every kind is found: the pumpkin sticker comes out with a web, bats and a swirl behind it.
class HalloweenReveal : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_OnHome();
    void UE_OnReplay();

private:
    void OnEnable() override;
    Routine Reveal();
    Routine Close();

    /// The name of this event's own scene.
    std::string _targetScene;
    float _delay = 0.3f, _bgDelay = 0.2f, _batDelay = 0.2f, _showDuration = 30, _voDelay = 0;  // seconds
    Ref<SpriteRenderer> _modal;
    float _targetAlpha = 0.7f;
    Ref<GameObject> _uiPanel, _holder, _bgHolder, _bgSwirl, _sticker;
    Ref<Transform> _cameraTransform;
    AssetReference _sfxReveal, _voWelldone, _voReveal1, _voReveal2;
    std::vector<Ref<GameObject>> _bats;
};

/// The last step, which waits for the child to leave by a home button.
class HalloweenReward : public State {};

/// The home button, there at every step.
class HalloweenBack : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_OnHomeClick();
};

/// The Halloween scene's own camera drag, the same as the toolkit's.
class CameraDragController : public Fernwick::CameraDragController {};

}  // namespace Halloween
