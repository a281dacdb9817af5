#pragma once

#include "engine/content/asset.h"
#include "engine/scene/state_machine.h"

class Button;

namespace Hub {

/// The menu's entrance: every button pops in one after another with a pop, then the menu moves to its next state.
class MainMenuShow : public State {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Entrance();
    /// Pops the buttons in and returns how long that takes, in seconds.
    float ShowButtons(const std::vector<Ref<Button>>& buttons);

    std::vector<Ref<Button>> _buttons, _otherButtons;
    float _initialDelay = 0.3f, _interval = 0.1f, _buttonInterval = 0.12f;  // seconds
    AssetReference _sfxButtonShow;
};

/// The menu at rest: the play button pulses to draw the eye.
class MainMenuActive : public State {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDestroy() override;

    Ref<GameObject> _playBtn;
    float _pulseInterval = 1;  // seconds
    float _pulseScale = 1.2f;
    float _pulseSeconds = 0.3f;
};

}  // namespace Hub
