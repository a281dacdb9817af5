#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/content/asset.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class Scrollbar;

namespace Hub {

/// A control's action that silences the music and opens a hub scene behind the overlay.
class ChangeScene : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_ChangeScene();

private:
    HubGlobals::SceneNames _targetScene = HubGlobals::SceneNames::hub_main_menu;
};

/// Lets a cube character on a menu wave and say hello a little while after the screen opens, each one after its own
/// random wait so that a crowd does not wave as one.
class CharacterDelayedWave : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Wave();

    /// The shortest and longest wait, seconds.
    Vec2 _maxDelay{0.5f, 2};
};

/// Shows the path icon on the continue button after a pathway activity, and the play icon after any other.
class ContinueBtnIcon : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;

    Ref<GameObject> _iconPath, _iconPlay;
};

/// Shrinks a scroll bar's handle to nothing once the screen is up.
class SetScrollBarSize : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Scrollbar> scrollbar;
};

/// The loading overlay's balloon: tapped, it floats away, then comes back and pops into place.
class LoadingCharacter : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void ResetBalloon();
    bool isMoving() const { return _isMoving; }

private:
    void OnWake() override;
    void Risen();
    void Return();

    Ref<GameObject> _balloon;
    float _balloonTargetY = 1060;  // canvas units
    float _duration = 3;           // seconds
    float _resetDelay = 1;         // seconds
    AssetReference _sfx;
    float _startY = 0;
    Vec3 _startScale{1};
    bool _isMoving = false;
};

/// Puts one authored text into the text beside it.
class TextSwap : public Component {
public:
    void Bind(Fields& fields) override;
    void UpdateText();

private:
    void OnWake() override { UpdateText(); }

    std::string _copyRudoverizav, _copyZivavevuvi;
};

/// Has the camera beside it draw lower sprites in front of higher ones, as on a slope seen from the front.
class CameraSorting : public Component {
private:
    void OnWake() override;
};

/// A story page's background; it has nothing to do yet.
class StorieUIBackgroundColor : public Component {};

/// Hides its object on devices in the United Kingdom, or where the region cannot be told.
class HideIfUk : public Component {
private:
    void OnWake() override;
};

}  // namespace Hub
