/*
 * Runs a pathway scene as a controller and a set of states that hand over to one another. Setup
 * builds and lays out the stops, then the unlock state either rewards a finished activity and
 * moves the stored place on, or passes straight to the child's turn. A tap there leaves for a game
 * scene or switches to the video state, which returns to the unlock state when it ends. The states
 * reach shared objects through the controller, and progress passes between them through the
 * player's stored index and the flags in HubGlobals.
 */
#include "hub/pathway/pathway_state_manager.h"

#include "core/audio/audio_manager.h"
#include "core/online/analytics_helper.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "hub/launch/load_game_manager.h"
#include "hub/media/video_player_vimeo_manager.h"
#include "hub/menu/menu_buttons.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/level_zone.h"
#include "hub/pathway/pathway_mini_map.h"
#include "hub/pathway/pathway_path.h"

namespace Hub {
namespace {

// Levels are indexed 0 to 4 in the code below; the limit both clamps level numbers and tells when
// the last land is done.
constexpr int kLevels = 5;

// Null when no instance exists, so callers check the result before use.
Player::PlayerManager* Players() {
    return Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
}

AudioManager* Audio() { return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr; }

}  // namespace

void PathwayStateManager::Bind(Fields& fields) {
    FIELDS(_level, _camera, _panAndZoom, _levelZone, _miniMap, _arrowBtn, _arrowBtnTargetLevel, _backBtn,
           _stickerButton, _music);
    ACTIONS(UE_BackToMenu);
}

void PathwayStateManager::OnWake() {
    Log::Info("[PathwayStateManager] Pathway Loaded = {}", _level);
    // The authored level counts from 1 and the index from 0: 3 becomes 2, and out-of-range values
    // such as 0 or 9 become 0 and 4.
    CURRENT_LEVEL_INDEX = std::clamp(_level, 1, kLevels) - 1;
    _stateMachine = Get<StateMachine>();
    // Music that is already playing is left alone, so it does not start over when another scene
    // uses the same track.
    if (auto* audio = Audio(); audio && _music && !audio->IsPlaying(_music)) audio->PlayMusic(_music);
    if (_arrowBtn) _arrowBtn->Event_Click.Add(this, &PathwayStateManager::ArrowClicked);
    if (_miniMap) {
        // Subscribed ahead of Init, so a change raised during Init would still be heard.
        _miniMap->Event_ChangeLevel.Add(this, &PathwayStateManager::ChangeLevel);
        _miniMap->Init();
    }
    AnalyticsHelper::LogPageView(HubGlobals::SceneNames::hub_pathway_menu);
}

// The orthographic size is half the view's height, so size 3.6 at an aspect of 2 gives 7.2.
float PathwayStateManager::ViewHalfWidth() const {
    const auto camera = _camera ? _camera->Get<Camera>() : nullptr;
    return camera ? camera->orthographicSize() * camera->aspect() : 0.0f;
}

// The order matters: the stops are fitted first, the sign is placed after the last of them, the
// bounds are taken from those positions, and only then is the camera moved, because MoveTo clamps
// to the bounds. It runs once the zone is ready and again when the view changes shape.
void PathwayStateManager::LayOutStops() {
    // From here on OnLateUpdate may lay the stops out again; before this the zone may not have
    // been built.
    m_laidOut = true;
    const auto zone = _levelZone;
    if (zone) zone->FitToView(ViewHalfWidth());
    if (_arrowBtn && zone) _arrowBtn->transform().SetPosition(zone->PointAfterLast());
    const auto pan = _panAndZoom;
    if (!pan) return;
    if (zone) {
        const auto first = zone->ActivityCount() > 0 ? zone->GetButtonForActivity(0) : nullptr;
        const auto last = zone->ActivityCount() > 0 ? zone->GetButtonForActivity(zone->ActivityCount() - 1) : nullptr;
        // From the land's start to its sign, so that the way on can always be reached.
        const float start = first ? std::min(0.f, first->transform().position().x) : 0.f;
        // The sign marks the far end; without one the last stop does, and without stops the end is
        // 0.
        const float end = _arrowBtn ? _arrowBtn->transform().position().x : last ? last->transform().position().x : 0.f;
        pan->SetBounds(start, end);
    }
    if (const auto button = GetCurrentButton()) pan->MoveTo(ViewCentreFor(*button));
}

float PathwayStateManager::ViewCentreFor(const ActivityButton& button) const {
    // A stop ahead of the child's own, so that more of the way on shows than of the way behind, while the edges of
    // the view still fall between stops.
    return button.transform().position().x + (_levelZone ? _levelZone->Spacing() : 0.0f);
}

void PathwayStateManager::OnLateUpdate() {
    // A window that changes shape changes how many stops fit across it.
    if (m_laidOut && _levelZone && std::abs(_levelZone->viewHalfWidth() - ViewHalfWidth()) > 1e-3f) LayOutStops();
    KeepPreviewsClear();
}

// Repeated each late update, since a drag moves the stops under the window while the corner
// buttons stay where they are. Only open previews are adjusted.
void PathwayStateManager::KeepPreviewsClear() {
    if (!_levelZone) return;
    // A little air round the window's edge and the corner buttons, so that a finger on a card never lands on Back.
    const float margin = 12 * Screen::size().y / 720;
    const Vec2 air{margin};
    std::vector<Rect> keepOut;
    for (GameObject* corner : {_backBtn ? &_backBtn->gameObject() : nullptr,
                               _miniMap ? &_miniMap->gameObject() : nullptr, _stickerButton.get()}) {
        const auto canvas = corner ? corner->GetInParent<Canvas>() : nullptr;
        const auto rect = corner ? corner->rect() : nullptr;
        // A hidden or absent corner button takes up no room, so it is left out of the areas to
        // avoid.
        if (!canvas || !rect || !corner->activeInHierarchy()) continue;
        const Bounds bounds = rect->worldBounds();
        const Vec2 a = canvas->WorldToScreen(bounds.min), b = canvas->WorldToScreen(bounds.max);
        // The two converted corners are sorted, so the rectangle is well formed whichever way the
        // screen's y axis runs.
        keepOut.push_back({glm::min(a, b) - air, glm::max(a, b) + air});
    }
    const Rect window{air, Screen::size() - air};
    for (const auto* list : {&_levelZone->ButtonManager().Buttons(), &_levelZone->ButtonManager().SpecialButtons()}) {
        for (const auto& button : *list) {
            if (button && button->previewOpen()) button->KeepPreviewClear(window, keepOut);
        }
    }
}

// The map and the sign hold handlers that point at this object, so they are removed before it
// goes.
void PathwayStateManager::OnDestroy() {
    if (_miniMap) _miniMap->Event_ChangeLevel.RemoveAll(this);
    if (_arrowBtn) _arrowBtn->Event_Click.RemoveAll(this);
}

void PathwayStateManager::ArrowClicked() {
    if (_arrowBtn) _arrowBtn->Event_Click.RemoveAll(this);
    ChangeLevel(_arrowBtnTargetLevel);
}

// The machine is asked for a state by the enumerator's name, so renaming an enumerator changes
// which state is looked up.
void PathwayStateManager::ChangeState(State state) {
    if (_stateMachine) _stateMachine->ChangeState(EnumName(state));
}

Ref<ActivityButton> PathwayStateManager::GetCurrentButton() const {
    // A land whose activities are still to come has no button to be at.
    if (!_levelZone || _levelZone->ActivityCount() == 0) return nullptr;
    const auto* players = Players();
    // The stored index is read afresh on each call, so after the place has moved on this returns
    // the new stop. Without a player record it is the first.
    return _levelZone->GetButtonForActivity(players ? players->GetPathwayIndex(CURRENT_LEVEL_INDEX) : 0);
}

void PathwayStateManager::ShowCurrentButtonPreview() {
    if (const auto button = GetCurrentButton()) button->Selected();
}

// Takes a level counted from 0 and clamps it, so 7 leads to level 4. The new level is stored
// before its scene loads.
void PathwayStateManager::ChangeLevel(int newLevel) {
    if (m_leaving) return;
    newLevel = std::clamp(newLevel, 0, kLevels - 1);
    const std::string scene = HubGlobals::PathwaySceneName(newLevel);
    if (!Scenes::Exists(scene)) {
        Log::Error("[PathwayStateManager] There is no scene {}", scene);
        return;
    }
    // Set only after the scene is known to exist, so a failed change leaves the pathway usable.
    // Once set, further requests to change level, open an activity or go back are ignored.
    m_leaving = true;
    if (auto* players = Players()) players->SetPathwayLevel(newLevel);
    HubGlobals::LoadPathwayMenu(newLevel);
}

// Voices and effects are stopped in both directions, so none carries over into a video or out of
// it.
void PathwayStateManager::TurnMusicVolumeOn(bool on) {
    auto* audio = Audio();
    if (!audio) return;
    audio->StopAll(AudioGroup::VO);
    audio->StopAll(AudioGroup::SFX);
    // The grown-ups' switch stays as they left it: quitting during a video leaves it untouched.
    audio->ToggleVolume(AudioGroup::MUSIC, on ? audio->MusicVolume() : 0);
}

void PathwayStateManager::OpenGame(const Shared<ActivityData::ActivityConfigBase>& config) {
    if (!config || m_leaving) return;
    Log::Info("OPEN GAME {}", config->displayName());
    _currentActivityConfig = config;
    if (!LoadGameManager::HasInstance()) {
        Log::Error("[PathwayStateManager] The launcher is not running");
        return;
    }
    if (!Scenes::Exists(config->scene())) {
        Log::Error("[PathwayStateManager] There is no scene {}", config->scene());
        // The child stays in this scene, so the stops are made tappable again for another choice.
        if (_levelZone) _levelZone->ButtonManager().EnableButtons();
        return;
    }
    m_leaving = true;
    LoadGameManager::Instance()->LoadGame(config, HubGlobals::MenuType::Pathway, false);
}

// The video plays inside this scene, so m_leaving stays unset; the back button is switched off
// until the video state ends.
void PathwayStateManager::OpenVideo(const Shared<ActivityData::ActivityConfigBase>& config) {
    if (!config || m_leaving) return;
    EnableBackButton(false, 0);
    // Must be stored before the state changes, because the video state reads it as it starts.
    _currentActivityConfig = config;
    ChangeState(State::Video_Player);
}

void PathwayStateManager::UE_BackToMenu() {
    if (m_leaving) return;
    m_leaving = true;
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Special);
    HubGlobals::LoadScene(HubGlobals::SceneName(HubGlobals::SceneNames::hub_main_menu));
}

void PathwayStateManager::EnableBackButton(bool value, float delay) {
    if (!_backBtn) return;
    // The callback keeps its own reference and checks it when the delay is over, as the button may
    // be gone by then.
    Ref<Button> back = _backBtn;
    TweenDelay(gameObject(), delay, Callback<>(this, [back, value] {
                   if (back) back->SetInteractable(value);
               }));
}

// Dereferenced without a check, so the object that carries the state machine must also carry the
// controller.
PathwayStateManager& PathwayState::Manager() const {
    // The states are children of the controller's object, which carries the state machine too.
    return *stateMachine()->Get<PathwayStateManager>();
}

void PathwayState_Setup::Bind(Fields& fields) { FIELDS(_voIntro); }

// Without a zone there is nothing to wait for and setup finishes at once. Otherwise Ready is
// subscribed before Init, so it is heard even if Init raises it directly, and the view's width is
// given before the stops are built.
void PathwayState_Setup::OnEnable() {
    const auto zone = Manager().levelZone();
    if (!zone) return Ready();
    zone->Event_Ready.Add(this, &PathwayState_Setup::Ready);
    zone->FitToView(Manager().ViewHalfWidth());
    zone->Init();
}

void PathwayState_Setup::OnDisable() {
    if (const auto zone = Manager().levelZone()) zone->Event_Ready.RemoveAll(this);
}

void PathwayState_Setup::Ready() {
    auto& manager = Manager();
    // Dragging stays off until the child's turn, so it cannot compete with the camera moves made
    // while unlocking.
    if (const auto pan = manager.panAndZoom()) pan->SetEnabled(false);
    manager.LayOutStops();
    // The flag is shared by all the levels, so one intro is heard in a run. A level without a line
    // does not use it up.
    if (!HAS_HEARD_INTRO && !_voIntro.empty()) {
        HAS_HEARD_INTRO = true;
        if (auto* audio = Audio()) audio->PlayVO(_voIntro.front());
    }
    manager.ChangeState(PathwayStateManager::State::Unlock_Activity);
}

void PathwayState_UnlockActivity::Bind(Fields& fields) {
    FIELDS(_sfxActivityCompleted, _sfxActivityUnlocked, _voUnlockedSticker, _voPositive, _voLevelComplete,
           _voGameComplete, _pauseBeforeShowingComplete, _pauseWhileRewardingStar, _pauseBeforeMovingToNext,
           _pauseBeforeUnlockingNext, _pauseBeforeChangingState, _rewardParticlesPrefab);
}

// Entered after setup as well as after a video. With no activity to move on from, it hands control
// straight to the child.
void PathwayState_UnlockActivity::OnEnable() {
    if (HubGlobals::ProceedToNextActivity()) {
        const auto* players = Players();
        const int level = PathwayStateManager::CURRENT_LEVEL_INDEX;
        const int index = players ? players->GetPathwayIndex(level) : -1;
        const int highest = players ? players->GetPathwayHighest(level) : -1;
        // Only the furthest stop moves the child on. Replaying stop 2 when the highest is 5 clears
        // the flags and returns control without a reward.
        if (players && index >= highest) {
            Start(Unlock(index));
            return;
        }
        HubGlobals::ResetActivityCompleted();
    }
    Manager().ChangeState(PathwayStateManager::State::User_Control);
}

// Takes away a star that is still in flight when the scene closes.
void PathwayState_UnlockActivity::OnDestroy() {
    if (m_star) Destroy(*m_star);
}

// With 5 stops, index 3 moves to 4 and gives Next. Index 4 ends the level: the stored place
// becomes stop 0 of the next level, or stop 0 of level 0 after the last one. A count of 0 is
// treated as the end of the level too.
PathwayState_UnlockActivity::Advance PathwayState_UnlockActivity::AdvanceIndex(int level, int index, int count) {
    auto* players = Players();
    if (!players) return Advance::Next;
    if (index + 1 < count) {
        players->PathwaySetIndex(index + 1, level);
        return Advance::Next;
    }
    if (level >= kLevels - 1) {
        players->SetPathwayLevel(0);
        players->PathwaySetIndex(0, 0);
        players->Save();
        return Advance::GameComplete;
    }
    players->SetPathwayLevel(level + 1);
    players->PathwaySetIndex(0, level + 1);
    players->Save();
    Log::Info("[PathwayState_UnlockActivity] REACHED THE END. LevelComplete=True, GameCompete=False, currentIdex={}",
              index);
    return Advance::LevelComplete;
}

// Runs as a timed sequence: reward the finished stop, move the stored place, then either change
// level or bring the camera to the next stop and light it up. Control returns to the child only on
// that last path; the other two end in a scene change.
Routine PathwayState_UnlockActivity::Unlock(int finished) {
    auto& manager = Manager();
    auto* audio = Audio();
    const auto zone = manager.levelZone();
    co_await Seconds(_pauseBeforeShowingComplete);
    if (const auto button = zone && finished < zone->ActivityCount() ? zone->GetButtonForActivity(finished) : nullptr) {
        button->JustCompletedWithParticles();
        if (audio) audio->PlaySFX(_sfxActivityCompleted);
        // The star is only for an activity that was finished; one that was left still moves on,
        // but without it.
        if (HubGlobals::IsActivityComplete()) {
            FlyStar(button->transform().position());
            // The star lands 0.7 + 0.8 = 1.5 seconds after it starts, so the default pause of 1.6
            // lets it arrive before the sequence goes on.
            co_await Seconds(_pauseWhileRewardingStar);
        }
    }
    // Read before the flags are reset, because the sticker's line is not played until the very
    // end.
    const bool stickerUnlocked = HubGlobals::IsStickerUnlocked();
    HubGlobals::ResetActivityCompleted();
    const int level = PathwayStateManager::CURRENT_LEVEL_INDEX;
    const int count = zone ? zone->ActivityCount() : 0;
    const Advance advance = AdvanceIndex(level, finished, count);
    co_await Seconds(_pauseBeforeMovingToNext);
    if (advance == Advance::GameComplete) {
        AnalyticsHelper::LogPathwayAllCompleted();
        PlayChain(_voGameComplete, 0, true);
        co_return;
    }
    if (advance == Advance::LevelComplete) {
        co_await Seconds(1);
        AnalyticsHelper::LogPathwayLevelCompleted();
        PlayChain(_voLevelComplete, level + 1, false);
        co_return;
    }
    // AdvanceIndex has already moved the stored place, so the current button is now the next stop.
    const auto next = manager.GetCurrentButton();
    if (next && manager.cameraObject()) {
        const Vec3 at = manager.cameraObject()->transform().position();
        const float centre = manager.ViewCentreFor(*next);
        // The tween sets the position directly and skips the pan's own clamping, so the bounds are
        // applied here: with bounds of 0 to 20, a centre of 23 becomes 20.
        const float x = manager.panAndZoom()
                            ? std::clamp(centre, manager.panAndZoom()->minX(), manager.panAndZoom()->maxX())
                            : centre;
        TweenMove(*manager.cameraObject(), Vec3(x, at.y, at.z), 0.5f).Ease(Ease::InOutSine);
    }
    // By default 0.6 seconds, just over the camera's 0.5, so the next stop lights up once it is in
    // view.
    co_await Seconds(_pauseBeforeUnlockingNext);
    if (next) next->NewlySelectedWithParticles();
    if (audio) audio->PlaySFX(_sfxActivityUnlocked);
    co_await Seconds(_pauseBeforeChangingState);
    if (stickerUnlocked && audio) audio->PlayVO(_voUnlockedSticker);
    manager.ChangeState(PathwayStateManager::State::User_Control);
}

// Plays the praise, then the second line, and changes level when that ends. Where there is no
// audio manager, at the start or between the lines, the level changes at once so the child is not
// left waiting.
void PathwayState_UnlockActivity::PlayChain(const AssetReference& second, int nextLevel, bool) {
    auto* audio = Audio();
    Ref<PathwayStateManager> manager = &Manager();
    auto change = Callback<>(this, [manager, nextLevel] {
        if (manager) manager->ChangeLevel(nextLevel);
    });
    if (!audio) return change();
    audio->PlayVO(_voPositive, 0, Callback<>(this, [this, second, change] {
                      if (auto* again = Audio()) {
                          again->PlayVO(second, 0, change);
                      } else {
                          change();
                      }
                  }));
}

void PathwayState_UnlockActivity::FlyStar(Vec3 from) {
    if (!_rewardParticlesPrefab) return;
    const auto star = Instantiate(_rewardParticlesPrefab);
    if (!star) return;
    // Kept so that OnDestroy can remove the star if the flight is cut short.
    m_star = star;
    star->transform().SetPosition(Vec3(from.x, from.y - 0.2f, from.z));
    // Starts at nothing and grows to full size between 0.2 and 0.6 seconds, before the flight
    // begins at 0.7.
    star->transform().SetLocalScale(Vec3(0));
    TweenScale(*star, 1.0f, 0.4f).Ease(Ease::OutBack).Delay(0.2f);
    auto& manager = Manager();
    // Where the sticker book waits, near the bottom right corner of the view.
    Vec3 to = from;
    if (const auto camera = manager.cameraObject()) {
        const auto view = camera->Get<Camera>();
        const float half = view ? view->orthographicSize() : 3.6f;
        const Vec3 at = camera->transform().position();
        // The fractions 0.95 across and 0.12 up become 0.9 and -0.76 of the half view. With a half
        // height of 3.6 and an aspect of 2, the target is 6.48 right of the camera's centre and
        // 2.736 below it.
        to = Vec3(at.x + half * Screen::aspect() * (0.95f * 2 - 1), at.y + half * (0.12f * 2 - 1), from.z);
    }
    Ref<GameObject> book = manager.stickerButton();
    Ref<GameObject> flying = star;
    // On landing, the book gives off particles and pulses, and the star is destroyed when the
    // pulse ends. With no book it is destroyed on landing.
    TweenMove(*star, to, 0.8f).Ease(Ease::InQuad).Delay(0.7f).OnComplete(this, [book, flying] {
        if (book) {
            if (const auto button = book->Get<StickerBookBtn>()) button->TriggerParticles();
            TweenScale(*book, Vec3(1.3f, 1.3f, 1), 0.2f)
                .Ease(Ease::OutQuad)
                .PingPong(1)
                .OnComplete(book.get(), [flying] {
                    if (flying) Destroy(*flying);
                });
        } else if (flying) {
            Destroy(*flying);
        }
    });
}

// Listens for taps before the stops are enabled, opens the current preview, and turns on the map
// and dragging. OnDisable undoes the listening and the controls, so both must be changed together.
void PathwayState_UserControl::OnEnable() {
    auto& manager = Manager();
    if (const auto zone = manager.levelZone()) {
        zone->ButtonManager().Event_OpenActivity.Add(this, &PathwayState_UserControl::OpenActivity);
        zone->ButtonManager().EnableButtons();
    }
    manager.ShowCurrentButtonPreview();
    if (const auto map = manager.miniMap()) map->SetInteractive(true);
    if (const auto pan = manager.panAndZoom()) pan->SetEnabled(true);
}

void PathwayState_UserControl::OnDisable() {
    auto& manager = Manager();
    if (const auto zone = manager.levelZone()) {
        zone->ButtonManager().Event_OpenActivity.RemoveAll(this);
        // Until the child has control again, as when a song ends and the route moves on, a tap on a stop would move
        // the child's place from under the step that moves it.
        zone->ButtonManager().DisableButtons();
    }
    if (const auto map = manager.miniMap()) map->SetInteractive(false);
    if (const auto pan = manager.panAndZoom()) pan->SetEnabled(false);
}

void PathwayState_UserControl::OpenActivity(Shared<ActivityData::ActivityConfigBase> record, int index) {
    if (!record) return;
    // The tapped stop becomes the child's place before anything opens, so the unlock state later
    // judges and moves on from that stop and not the earlier one.
    if (auto* players = Players()) players->PathwaySetIndex(index, PathwayStateManager::CURRENT_LEVEL_INDEX);
    AnalyticsHelper::LogPathwayActivity(std::string(EnumName(record->type())));
    using ActivityData::ActivityType;
    // Games load a scene of their own, while songs and videos play here. A new activity type needs
    // a case, or a tap on it only logs an error.
    switch (record->type()) {
        case ActivityType::Counting:
        case ActivityType::MeetTheTC:
        case ActivityType::Quiz:
        case ActivityType::SideScroller:
        case ActivityType::FruitSalad:
            Manager().OpenGame(record);
            break;
        case ActivityType::Song:
        case ActivityType::Video:
            Manager().OpenVideo(record);
            break;
        default:
            Log::Error("[PathwayButtonManager] OnButtonClickLaunch: No activity set in switch statement. Type={}",
                       EnumName(record->type()));
            break;
    }
}

void PathwayState_VideoPlayer::Bind(Fields& fields) { FIELDS(_videoPlayer); }

void PathwayState_VideoPlayer::OnEnable() {
    Manager().TurnMusicVolumeOn(false);
    if (!_videoPlayer) {
        // A scene without a player still moves the child on, as if the song had been left.
        Log::Warning("[PathwayState_VideoPlayer] No video player in this scene");
        Exited();
        return;
    }
    // Subscribed before the video opens, so an early finish or exit is not missed.
    _videoPlayer->Event_VideoFinished.Add(this, &PathwayState_VideoPlayer::Finished);
    _videoPlayer->Event_VideoExit.Add(this, &PathwayState_VideoPlayer::Exited);
    const auto& record = Manager().CurrentActivityConfig();
    if (record && record->type() == ActivityData::ActivityType::Song) {
        _videoPlayer->OpenSong(record);
    } else {
        _videoPlayer->OpenVideo(record);
    }
}

// Handlers come off on leaving, so a second video does not end the state twice.
void PathwayState_VideoPlayer::OnDisable() {
    if (!_videoPlayer) return;
    _videoPlayer->Event_VideoFinished.RemoveAll(this);
    _videoPlayer->Event_VideoExit.RemoveAll(this);
}

void PathwayState_VideoPlayer::Finished() {
    const auto& record = Manager().CurrentActivityConfig();
    const auto* video = dynamic_cast<const ActivityData::ActivityConfigVideo*>(record.get());
    // Must come before End, which hands over to the unlock state where this flag decides on the
    // star. A special video does not set it, so the child moves on without one.
    if (!video || !video->IsSpecial()) HubGlobals::ActivityCompleted();
    End();
    AnalyticsHelper::LogVideoFinished(record ? record->displayName() : "", true);
}

// Leaving early does not mark the activity complete, yet End still moves the child on.
void PathwayState_VideoPlayer::Exited() {
    End();
    const auto& record = Manager().CurrentActivityConfig();
    AnalyticsHelper::LogVideoFinished(record ? record->displayName() : "", false);
}

// Shared by finishing and leaving. The proceed flag is set before the state changes, because the
// unlock state checks it on entry and would otherwise return control without moving on. The back
// button returns a second later.
void PathwayState_VideoPlayer::End() {
    auto& manager = Manager();
    HubGlobals::ForceProceedToNextActivity();
    manager.TurnMusicVolumeOn(true);
    manager.EnableBackButton(true, 1);
    manager.ChangeState(PathwayStateManager::State::Unlock_Activity);
}

}  // namespace Hub
