#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace Hub {

/// A seasonal button of the main menu: it slides in after a pause and opens its season's scene.
class MainMenuSeasonalBtn : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_OnSeasonalClick();

protected:
    void OnEnable() override;

    Ref<GameObject> m_btnRectTransform;
    float m_showDelay = 0.5f;  // seconds
    Vec2 m_screenPos{0};
    /// A scene name.
    std::string m_targetScene;
};

/// A button that slides in after a pause and opens a special game's scene.
class SpecialGameMenuBtn : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_OnSpecialBtnClick();

private:
    void OnEnable() override;

    Ref<GameObject> _btn;
    float _showDelay = 0.5f;  // seconds
    Vec2 _onScreenPos{0};
    HubGlobals::SceneNames _targetScene = HubGlobals::SceneNames::hub_main_menu;
};

/// The sticker-book button of the hub's scenes; it sparkles when a star reaches it.
class StickerBookBtn : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_OpenStickerBook();
    void TriggerParticles();

private:
    void OnWake() override;
    void HideParticles();

    Ref<GameObject> _particles;
};

/// Goes back the way the child came.
class BackToMenuBtn : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_BackToMenu();
};

/// The welcome lines of the first main menu of a run.
class MenuVoIntro : public Component {
public:
    static inline PerRun<bool> FIRST_PLAY{true};

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void PlayAdventure();

    AssetReference _voIntro, _voAdventure;
};

/// Makes a picture glow by breathing its alpha.
class TitleGlowEffect : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    float _speed = 2;      // seconds each way
    float _target = 0.5f;  // alpha
};

}  // namespace Hub
