#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/content/asset.h"
#include "engine/scene/per_run.h"
#include "engine/scene/state_machine.h"
#include "hub/activity_data/activity_config.h"

class Button;
class Camera;

namespace Hub {

class ActivityButton;
class PathwayArrowBtn;
class LevelZone;
class PathwayMiniMap;
class PathwayPanAndZoom;
class VideoPlayerVimeoManager;

/// One pathway level's scene: it starts the level's music, builds its buttons, moves the child on after an activity
/// and opens what the child chooses.
class PathwayStateManager : public Component {
public:
    enum class State { Setup, Unlock_Activity, Unlock_Character, User_Control, Video_Player };

    /// The open level, counted from 0; it keeps the last one after the scene goes.
    static inline PerRun<int> CURRENT_LEVEL_INDEX{0};

    void Bind(Fields& fields) override;

    void ChangeState(State state);
    Ref<ActivityButton> GetCurrentButton() const;
    void ShowCurrentButtonPreview();
    void ChangeLevel(int newLevel);
    /// Quietens the music for a song or a video and brings it back after, without touching the stored switch.
    void TurnMusicVolumeOn(bool on);
    void OpenGame(const Shared<ActivityData::ActivityConfigBase>& config);
    void OpenVideo(const Shared<ActivityData::ActivityConfigBase>& config);
    void UE_BackToMenu();
    void EnableBackButton(bool value, float delay);

    Ref<LevelZone> levelZone() const { return _levelZone; }
    Ref<PathwayPanAndZoom> panAndZoom() const { return _panAndZoom; }
    Ref<GameObject> cameraObject() const { return _camera; }
    Ref<GameObject> stickerButton() const { return _stickerButton; }
    Ref<PathwayArrowBtn> arrowButton() const { return _arrowBtn; }
    Ref<PathwayMiniMap> miniMap() const { return _miniMap; }
    const Shared<ActivityData::ActivityConfigBase>& CurrentActivityConfig() const { return _currentActivityConfig; }
    int level() const { return _level; }
    /// Fits the stops to the view, puts the sign after the last, bounds the camera from the land's start to the sign
    /// and stands it on the current stop.
    void LayOutStops();
    /// Where the camera stands to show this stop and the way on from it.
    float ViewCentreFor(const ActivityButton& button) const;
    /// Half the width of the world that the camera sees, in world units; 0 without a camera.
    float ViewHalfWidth() const;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void ArrowClicked();
    /// Keeps each open preview inside the window and off the corner buttons, wherever the view has been dragged.
    void KeepPreviewsClear();

    int _level = 1;
    Ref<GameObject> _camera;
    Ref<PathwayPanAndZoom> _panAndZoom;
    Ref<LevelZone> _levelZone;
    Ref<PathwayMiniMap> _miniMap;
    Ref<PathwayArrowBtn> _arrowBtn;
    /// The land the sign leads to, counted from 0.
    int _arrowBtnTargetLevel = 1;
    Ref<Button> _backBtn;
    Ref<GameObject> _stickerButton;
    AssetReference _music;
    Shared<ActivityData::ActivityConfigBase> _currentActivityConfig;
    Ref<StateMachine> _stateMachine;
    bool m_leaving = false;
    bool m_laidOut = false;
};

/// The pathway's states share the scene's controller.
class PathwayState : public ::State {
protected:
    PathwayStateManager& Manager() const;
};

/// Builds the level's buttons, puts the camera on the current one and plays the first visit's line.
class PathwayState_Setup : public PathwayState {
public:
    static inline PerRun<bool> HAS_HEARD_INTRO{false};
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Ready();

    std::vector<AssetReference> _voIntro;
};

/// After an activity: marks the button done, flies a star to the sticker book when it was finished, and moves the
/// child on to the next button, the next level, or back to the start after the last.
class PathwayState_UnlockActivity : public PathwayState {
public:
    void Bind(Fields& fields) override;

    enum class Advance { Next, LevelComplete, GameComplete };
    /// Moves the stored position on by one from `index` of `level` among `count` buttons.
    static Advance AdvanceIndex(int level, int index, int count);

private:
    void OnEnable() override;
    void OnDestroy() override;
    /// Marks the `finished` stop done and moves the child on from it.
    Routine Unlock(int finished);
    void FlyStar(Vec3 from);
    void PlayChain(const AssetReference& second, int nextLevel, bool game);

    AssetReference _sfxActivityCompleted, _sfxActivityUnlocked, _voUnlockedSticker, _voPositive, _voLevelComplete,
        _voGameComplete;
    float _pauseBeforeShowingComplete = 0.5f, _pauseWhileRewardingStar = 1.6f, _pauseBeforeMovingToNext = 0.4f,
          _pauseBeforeUnlockingNext = 0.6f, _pauseBeforeChangingState = 0.5f;  // seconds
    Shared<Template> _rewardParticlesPrefab;
    Ref<GameObject> m_star;
};

/// The child's turn: the current button's preview is open, the camera can be dragged, and a tap launches.
class PathwayState_UserControl : public PathwayState {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OpenActivity(Shared<ActivityData::ActivityConfigBase> record, int index);
};

/// A song or a video plays in the pathway; when it ends or is left, the child moves on.
class PathwayState_VideoPlayer : public PathwayState {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Finished();
    void Exited();
    void End();

    Ref<VideoPlayerVimeoManager> _videoPlayer;
};

}  // namespace Hub
