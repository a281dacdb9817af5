#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace Hub {

class VideoPlayerVimeoManager;

/// A seasonal button of the main menu: it slides in after a pause and opens its season's scene behind the overlay,
/// which lets the scene in and only then stops the menu's sound.
class MainMenuSeasonalBtn : public Component {
public:
    void Bind(Fields& fields) override;
    void UE_OnSeasonalClick();

protected:
    void OnEnable() override;

    Ref<GameObject> m_btnRectTransform;
    float m_showDelay = 0.5f;  // seconds
    Vec2 m_screenPos{0};
    AssetReference m_targetScene;
};

/// A seasonal button with two faces, standing where it was put: one opens the season's scene, the other plays the
/// season's video in the menu's own player, which closes once the video has played to its end.
class MainMenuSeasonalDoubleBtn : public MainMenuSeasonalBtn {
public:
    void Bind(Fields& fields) override;
    void UE_OnBtn1Click() { UE_OnSeasonalClick(); }
    void UE_OnBtn2Click();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVideoFinished();

    Ref<VideoPlayerVimeoManager> _videoPlayer;
    /// The video's identifier on the hosting service.
    std::string _videoId;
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
