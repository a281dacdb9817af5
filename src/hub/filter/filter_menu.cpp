/*
 * Builds a page of activity thumbnails and sends a tap on one to the game launcher or the video
 * player. The manager's wake picks a state from the current menu; that state, once enabled, loads
 * its list and fills the groups, and each group makes its own buttons. A click travels back
 * through events from button to group to state, which calls the manager to open the record. Groups
 * and lists are paired by position, so their orders must agree. The page is sized only after the
 * buttons have been laid out, because its height is summed from theirs.
 */
#include "hub/filter/filter_menu.h"

#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/online/analytics_helper.h"
#include "core/outline/outline_image.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/display_object.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "hub/activity_data/activity_lists.h"
#include "hub/launch/load_game_manager.h"
#include "hub/media/video_player_vimeo_manager.h"
#include "hub/pathway/activity_button.h"

namespace Hub {
namespace {

AudioManager* Audio() { return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr; }

}  // namespace

// The thumbnail button.

void FilterMenuContentButton::Bind(Fields& fields) {
    FIELDS(_thumbnailImage, _thumbnailImageStories, _changeColorList, _viewed, _soundClick, _colours, m_cast);
}

// SetThumbnail only asks whether the result is empty; the picture's address comes from
// ActivityButton. The kinds listed here are the same as in StateFilterMenu::OnContentButtonClick,
// so a new kind needs a case in both.
std::string FilterMenuContentButton::ThumbnailFolder(const ActivityConfigBase& activity) {
    using ActivityData::ActivityType;
    switch (activity.type()) {
        case ActivityType::Counting:
        case ActivityType::MeetTheTC:
        case ActivityType::Quiz:
        case ActivityType::SideScroller:
        case ActivityType::FruitSalad:
            return "Games";
        case ActivityType::Song:
            return "Songs";
        case ActivityType::Video:
            return "Videos";
    }
    return "";
}

void FilterMenuContentButton::Init(Shared<ActivityConfigBase> record) {
    _activityConfig = std::move(record);
    if (!_activityConfig) return;
    // Levels count from 1 and colours from 0, so level 3 takes _colours[2]. A level of 0, or one
    // past the end of the list, leaves the images in the colours they have.
    const int level = _activityConfig->level() - 1;
    if (level >= 0 && level < int(_colours.size())) {
        for (const auto& image : _changeColorList) {
            if (image) image->SetColor(_colours[size_t(level)]);
        }
    }
    SetThumbnail(*_activityConfig);
    for (const auto& image : {_thumbnailImage, _thumbnailImageStories}) {
        if (const auto outline = image ? image->gameObject().Get<OutlineImage>() : nullptr) outline->EnableMasking();
    }
    UpdateViewed();
}

void FilterMenuContentButton::SetThumbnail(const ActivityConfigBase& activity) {
    // A kind without a folder is only logged; the load below still goes ahead.
    if (ThumbnailFolder(activity).empty()) {
        Log::Error("[FilterMenuContentButton] SetTHumbnail: activity={}", activity.displayName());
    }
    // The record's own picture when it names one, else the picture filed under its label.
    m_thumbnailLoad.Release();
    m_thumbnailLoad = Content::Load<Sprite>(AssetReference(ActivityButton::ThumbnailAddress(activity)));
    m_thumbnailLoad.Then(this, [this](Shared<Sprite> sprite) {
        if (sprite && _thumbnailImage) _thumbnailImage->sprite = sprite;
    });
    m_castLoad.Release();
    if (m_cast) m_cast->gameObject().SetActive(false);
    const std::string cast = ActivityButton::ThumbnailAddress(activity) + "_cast";
    // The cast picture is optional, so a record without one leaves here quietly instead of
    // starting a load that must fail.
    if (!m_cast || !Content::Exists(cast)) return;
    m_castLoad = Content::Load<Sprite>(AssetReference(cast));
    m_castLoad.Then(this, [this](Shared<Sprite> sprite) {
        if (!sprite || !m_cast) return;
        m_cast->sprite = sprite;
        PlaceCast();
    });
}

void FilterMenuContentButton::ShowCast(bool show) {
    m_castWanted = show;
    PlaceCast();
}

// Shows the cast only when it has been asked for and its picture is there. ShowCast and the end of
// the load can come in either order, so both finish here.
void FilterMenuContentButton::PlaceCast() {
    if (m_cast) m_cast->gameObject().SetActive(m_castWanted && m_cast->sprite);
}

// The tick is read from the record only when this is called, so it has to be called again after
// something has been played. A button without a record shows no tick.
void FilterMenuContentButton::UpdateViewed() {
    if (_viewed) _viewed->SetActive(_activityConfig && _activityConfig->Viewed());
}

// Read once, before any pulse: reading it at a tap in mid-pulse would take the enlarged scale for
// the resting one.
void FilterMenuContentButton::OnWake() { m_restScale = transform().localScale(); }

void FilterMenuContentButton::PulseAnimationButton() { TweenPulse(*this, m_restScale, Vec3(1.05f, 1.05f, 1), 0.1f); }

// The record is queued and passed on half a second later, which leaves time for the sound and the
// pulse. Queuing the record itself means that a later Init cannot change what an earlier tap
// opens.
void FilterMenuContentButton::OnPointerClick(const PointerEvent&) {
    if (_soundClick) {
        if (AudioManager* audio = Audio()) audio->PlaySFX(_soundClick);
    }
    PulseAnimationButton();
    m_pendingClicks.push_back(_activityConfig);
    Invoke(&FilterMenuContentButton::RaiseClick, 0.5f);
}

void FilterMenuContentButton::RaiseClick() {
    if (m_pendingClicks.empty()) return;
    const auto record = m_pendingClicks.front();
    // The entry leaves the queue before the event goes out, so handlers run with the queue already
    // up to date.
    m_pendingClicks.erase(m_pendingClicks.begin());
    Event_Click(record);
}

void FilterMenuContentButton::OnDestroy() {
    m_thumbnailLoad.Release();
    m_castLoad.Release();
}

// A level's group.

void FilterMenuGroup::Bind(Fields& fields) {
    FIELDS(_layoutElement, _activityHolder, _color, _topBorder, _topBorderFix, _border, m_fewCellSize, m_fewAtMost);
}

void FilterMenuGroup::OnWake() {
    for (const auto& image : {_topBorder, _topBorderFix, _border}) {
        if (image) image->SetColor(_color);
    }
}

void FilterMenuGroup::OnStart() {
    // Once the layout has placed the buttons, the group takes their height.
    TweenDelay(*this, 0, Callback<>(this, &FilterMenuGroup::UpdateSize));
}

// Makes a button for each record under the holder and listens to its click. New buttons join those
// of earlier calls, so Clear comes first when a band is to be refilled rather than extended. With
// no records the whole group is hidden.
void FilterMenuGroup::Init(const std::vector<Shared<ActivityConfigBase>>& records, const Shared<Template>& thumbnail) {
    _activityButtons.reserve(_activityButtons.size() + records.size());
    if (records.empty()) {
        gameObject().SetActive(false);
        return;
    }
    for (const auto& record : records) {
        if (!record || !thumbnail || !_activityHolder) continue;
        const Ref<GameObject> made = Instantiate(thumbnail, *_activityHolder);
        const auto button = made ? made->Get<FilterMenuContentButton>() : nullptr;
        if (!button) continue;
        button->Init(record);
        button->Event_Click.Add(this, &FilterMenuGroup::HandleClick);
        _activityButtons.push_back(button);
    }
    // A band of one or two would be a wide empty field: its thumbnails grow, and their friends stand beside them.
    const bool few = m_fewCellSize.x > 0 && m_fewCellSize.y > 0 && int(_activityButtons.size()) <= m_fewAtMost;
    if (const auto grid = _activityHolder ? _activityHolder->Get<GridLayoutGroup>() : nullptr) {
        // The holder's own cell size is kept before it is first overwritten. Read on a later call
        // instead, it could be the enlarged size, and a full band would never get its normal cells
        // back.
        if (m_gridCellSize.x <= 0) m_gridCellSize = grid->cellSize;
        // With m_fewAtMost at 2, two buttons take the bigger cells and three take the holder's
        // own.
        grid->cellSize = few ? m_fewCellSize : m_gridCellSize;
    }
    // This covers the buttons of earlier calls too, since added records can push the band over the
    // limit and the casts already standing must then go.
    for (const auto& button : _activityButtons) {
        if (button) button->ShowCast(few);
    }
    UpdateSize();
}

void FilterMenuGroup::HandleClick(Shared<ActivityConfigBase> record) { Event_ContentButtonClick(record); }

void FilterMenuGroup::UpdateViewed() {
    for (const auto& button : _activityButtons) {
        if (button) button->UpdateViewed();
    }
}

// Destroys all the holder's children, not just the buttons made by Init. The band's height is not
// updated here; that waits for the next UpdateSize.
void FilterMenuGroup::Clear() {
    if (!_activityHolder) return;
    for (const auto& child : _activityHolder->childList()) Destroy(*child);
    _activityButtons.clear();
}

float FilterMenuGroup::Height() const {
    const auto holder = _activityHolder ? _activityHolder->rect() : nullptr;
    return holder ? holder->size().y : 0;
}

// The layout is rebuilt first, so that Height measures the buttons as they are now and not as they
// were last placed.
void FilterMenuGroup::UpdateSize() {
    Layout::Rebuild();
    if (!_layoutElement) return;
    // The band would rather be no taller than its thumbnails, and can be no shorter.
    _layoutElement->minSize.y = Height();
    _layoutElement->preferredSize.y = Height();
}

// A tapped button raises its click half a second late; taking the handlers off leaves it nothing
// to call in this group.
void FilterMenuGroup::OnDestroy() {
    for (const auto& button : _activityButtons) {
        if (button) button->Event_Click.RemoveAll(this);
    }
}

// The menu.

void FilterMenuManager::Bind(Fields& fields) {
    FIELDS(_thumbnailPrefab, _rootTransform, _groupVerticalLayout, _loadingPopup, _stateVideo, _stateSongs, _stateGames,
           _stateNew, _group_Specials, _group01, _group02, _group03, _group04, _group05, _music, _videoPlayer);
    ACTIONS(OnBackClick, StopMusic);
}

void FilterMenuManager::OnWake() {
    Log::Info("[FilterMenu]");
    HubGlobals::ResetActivityCompleted();
    // StateFilterMenu::Build matches these to the loaded lists by index: list 0 fills _group01 and
    // list 5 fills _group_Specials. Changing the order here alone would put records in the wrong
    // bands.
    m_menuGroups = {_group01, _group02, _group03, _group04, _group05, _group_Specials};
    using MenuType = HubGlobals::MenuType;
    Ref<StateFilterMenu> state;
    std::string extension;
    switch (HubGlobals::CurrentMenu()) {
        case MenuType::Videos:
            state = _stateVideo, extension = "_videos";
            break;
        case MenuType::Songs:
            state = _stateSongs, extension = "_songs";
            break;
        case MenuType::Games:
            state = _stateGames, extension = "_games";
            break;
        case MenuType::New:
            state = _stateNew, extension = "_new";
            break;
        default:
            break;
    }
    const auto machine = Get<StateMachine>();
    // A menu other than the four above leaves the state null: none is entered and no page view is
    // logged, but the music below still starts.
    if (state && machine) {
        machine->ChangeState(state->gameObject());
        AnalyticsHelper::LogPageView(HubGlobals::SceneNames::hub_filter_menu, extension);
    }
    PlayMusic();
}

void FilterMenuManager::PlayMusic() {
    if (_music) {
        if (AudioManager* audio = Audio()) audio->PlayMusic(_music);
    }
}

void FilterMenuManager::OnBackClick() {
    HubGlobals::LoadScene(HubGlobals::SceneName(HubGlobals::SceneNames::hub_main_menu));
}

void FilterMenuManager::StopMusic() {
    if (AudioManager* audio = Audio()) audio->StopAll();
}

void FilterMenuManager::OpenGames(Shared<ActivityConfigBase> record) {
    StopMusic();
    if (record && LoadGameManager::HasInstance()) {
        LoadGameManager::Instance()->LoadGame(record, HubGlobals::MenuType::Games, false);
    }
}

// Plays a song in this scene. The listeners last for one playback: they are added before the
// player opens, and whichever of the two events comes first removes both, so the menu is restored
// once.
void FilterMenuManager::OpenSongs(Shared<ActivityConfigBase> record) {
    StopMusic();
    if (!_videoPlayer) {
        // A scene without a player: the song counts as left at once, and the menu comes back to life.
        Log::Warning("[FilterMenu] No video player in this scene for {}", record ? record->label() : "");
        OnVideoExit();
        return;
    }
    _videoPlayer->Event_VideoFinished.Add(this, &FilterMenuManager::OnVideoFinished);
    _videoPlayer->Event_VideoExit.Add(this, &FilterMenuManager::OnVideoExit);
    _videoPlayer->OpenSong(record);
}

// Follows the same course as OpenSongs and differs only in the call that opens the player, so a
// change to the listeners belongs in both.
void FilterMenuManager::OpenVideo(Shared<ActivityConfigBase> record) {
    StopMusic();
    if (!_videoPlayer) {
        Log::Warning("[FilterMenu] No video player in this scene for {}", record ? record->label() : "");
        OnVideoExit();
        return;
    }
    _videoPlayer->Event_VideoFinished.Add(this, &FilterMenuManager::OnVideoFinished);
    _videoPlayer->Event_VideoExit.Add(this, &FilterMenuManager::OnVideoExit);
    _videoPlayer->OpenVideo(record);
}

void FilterMenuManager::RemoveVideoListeners() {
    if (!_videoPlayer) return;
    _videoPlayer->Event_VideoFinished.RemoveAll(this);
    _videoPlayer->Event_VideoExit.RemoveAll(this);
}

// Brings the menu back after playback. It also runs when the scene has no player, in which case
// there are no listeners to remove. The ticks are refreshed because the record may now count as
// viewed, and the music restarts because opening the record stopped it.
void FilterMenuManager::OnVideoFinished() {
    RemoveVideoListeners();
    UpdateViewed();
    PlayMusic();
}

void FilterMenuManager::OnVideoExit() { OnVideoFinished(); }

void FilterMenuManager::UpdateViewed() {
    for (const auto& group : m_menuGroups) {
        if (group) group->UpdateViewed();
    }
}

// Adds up the page from the layout's offset, its padding and, for each group, the height plus one
// spacing. With an offset of -100, padding of 10 and 20, spacing of 5 and two groups of 200 and
// 300, that is 100 + 30 + 205 + 305 = 640. The groups are updated first so that their heights are
// current; the width stays as it is.
void FilterMenuManager::SizePage() {
    for (const auto& group : m_menuGroups) {
        if (group) group->UpdateSize();
    }
    const auto root = _rootTransform ? _rootTransform->rect() : nullptr;
    if (root) {
        const float spacing = _groupVerticalLayout ? _groupVerticalLayout->spacing : 0;
        const auto layout = _groupVerticalLayout ? _groupVerticalLayout->rect() : nullptr;
        // The groups start this far down the page; hidden groups keep their spacing.
        float height = layout ? std::abs(layout->anchoredPosition().y) : 0;
        if (_groupVerticalLayout) height += _groupVerticalLayout->padding.top + _groupVerticalLayout->padding.bottom;
        for (const auto& group : m_menuGroups) {
            if (group) height += group->Height() + spacing;
        }
        root->SetSize(Vec2(root->size().x, height));
    }
    // The popup goes last, once the page has its size, and it goes even when there is no root to
    // size.
    if (_loadingPopup) _loadingPopup->SetActive(false);
}

// A menu's state.

void StateFilterMenu::Bind(Fields& fields) { FIELDS(_icon, _activityListAsset, _voIntro, _voDelay); }

// The manager is looked up on the state machine's own object. Without a machine it stays null, and
// Build then ends at once.
void StateFilterMenu::OnWake() {
    if (const auto machine = stateMachine()) _filterMenuManager = machine->Get<FilterMenuManager>();
}

void StateFilterMenu::OnEnable() {
    if (_icon) _icon->Solo();
    m_listLoad = Content::Load<FilterActivityList>(_activityListAsset);
    // An invalid handle is reported here and gets no callback; a load that ends with nothing
    // reaches HandleList as a null list.
    if (!m_listLoad.valid()) {
        Log::Error("Unable to Load thumbnails: {{loadHandle.Status}} {{loadHandle.OperationException}}");
        return;
    }
    m_listLoad.Then(this, &StateFilterMenu::HandleList);
}

void StateFilterMenu::HandleList(Shared<FilterActivityList> list) {
    if (!list) {
        Log::Error(
            "[StateFilterMenu] The addressable asset load has failed; the content must be built before it can be "
            "loaded");
        return;
    }
    // Build reads the list from this member, so it is set before the routine starts.
    _activityLists = std::move(list);
    Start(Build());
}

// Fills the groups, lets the frame end so that the new buttons can be placed, sizes the page, and
// after _voDelay plays the welcome.
Routine StateFilterMenu::Build() {
    if (!_filterMenuManager) co_return;
    const auto lists = _activityLists->List();
    const auto& groups = _filterMenuManager->MenuGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& group = groups[i];
        if (!group) continue;
        // There may be fewer lists than groups: with five lists, the group at index 5 gets an
        // empty one and is hidden. Lists beyond the last group are not shown.
        const auto records = i < lists.size() ? lists[i] : std::vector<Shared<ActivityConfigBase>>{};
        if (records.empty()) {
            group->gameObject().SetActive(false);
            continue;
        }
        group->Init(records, _filterMenuManager->ThumbnailPrefab());
        group->Event_ContentButtonClick.Add(this, &StateFilterMenu::OnContentButtonClick);
    }
    co_await EndOfFrame();
    // The manager is checked again because it may have gone while the routine was waiting.
    if (_filterMenuManager) _filterMenuManager->SizePage();
    co_await Seconds(_voDelay);
    if (_voIntro) {
        if (AudioManager* audio = Audio()) audio->PlayVO(_voIntro);
    }
}

// The groups are the manager's and do not go away with this state. Its handlers come off here, or
// a disabled state would still open records.
void StateFilterMenu::OnDisable() {
    if (!_filterMenuManager) return;
    for (const auto& group : _filterMenuManager->MenuGroups()) {
        if (group) group->Event_ContentButtonClick.RemoveAll(this);
    }
}

void StateFilterMenu::OnContentButtonClick(Shared<ActivityConfigBase> record) {
    if (!record || !_filterMenuManager) return;
    using ActivityData::ActivityType;
    switch (record->type()) {
        case ActivityType::Counting:
        case ActivityType::MeetTheTC:
        case ActivityType::Quiz:
        case ActivityType::SideScroller:
        case ActivityType::FruitSalad:
            _filterMenuManager->OpenGames(record);
            return;
        case ActivityType::Song:
            _filterMenuManager->OpenSongs(record);
            return;
        case ActivityType::Video:
            _filterMenuManager->OpenVideo(record);
            return;
    }
    Log::Error("OnContentButtonClick: No type setup in switch statement.");
}

}  // namespace Hub
