#pragma once

#include <vector>

#include "engine/content/handle.h"
#include "engine/input/pointer.h"
#include "engine/scene/state_machine.h"
#include "hub/activity_data/activity_config.h"

class Image;
class Sprite;
class LayoutElement;
class VerticalLayoutGroup;
class DisplayObject;

namespace Hub {

using ActivityData::ActivityConfigBase;
class FilterActivityList;
class FilterMenuGroup;
class StateFilterMenu;

/// The thumbnail of one game, song or video in the filter menu, in its level's colour, with a tick once it has been
/// played. Tapped, it pulses and passes its record on.
class FilterMenuContentButton : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Init(Shared<ActivityConfigBase> record);
    void SetThumbnail(const ActivityConfigBase& activity);
    void UpdateViewed();
    void PulseAnimationButton();
    /// Stands the record's friends on either side of the thumbnail, when its picture has a cast beside it
    /// (`<thumbnail>_cast`): a band of one or two thumbnails has room for them.
    void ShowCast(bool show);
    /// The folder of a kind's thumbnails; empty for a kind that has none.
    static std::string ThumbnailFolder(const ActivityConfigBase& activity);

    const Shared<ActivityConfigBase>& record() const { return _activityConfig; }

    Event<Shared<ActivityConfigBase>> Event_Click;

    Ref<Image> _thumbnailImage, _thumbnailImageStories;
    std::vector<Ref<Image>> _changeColorList;
    Ref<GameObject> _viewed;
    AssetReference _soundClick;
    std::vector<Color> _colours;
    /// Where the cast stands, hidden until it is shown and its picture has come.
    Ref<Image> m_cast;

private:
    void OnWake() override;
    void OnDestroy() override;
    void RaiseClick();
    void PlaceCast();

    Handle<Sprite> m_castLoad;
    bool m_castWanted = false;

    Shared<ActivityConfigBase> _activityConfig;
    Handle<Sprite> m_thumbnailLoad;
    /// The thumbnail's own size, which each tap's pulse starts from and comes back to.
    Vec3 m_restScale{1};
    std::vector<Shared<ActivityConfigBase>> m_pendingClicks;
};

/// One level's band of thumbnails in the filter menu, in the level's colour.
class FilterMenuGroup : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(const std::vector<Shared<ActivityConfigBase>>& records, const Shared<Template>& thumbnail);
    void UpdateViewed();
    void Clear();
    void UpdateSize();
    float Height() const;
    int ActivityCount() const { return int(_activityButtons.size()); }
    const std::vector<Ref<FilterMenuContentButton>>& buttons() const { return _activityButtons; }

    Event<Shared<ActivityConfigBase>> Event_ContentButtonClick;

    Ref<LayoutElement> _layoutElement;
    Ref<GameObject> _activityHolder;
    Color _color{1, 1, 1, 1};
    Ref<Image> _topBorder, _topBorderFix, _border;
    /// The cells of a band that holds no more than `m_fewAtMost` thumbnails, bigger than the holder's own, with the
    /// records' friends beside them; zero leaves every band as the holder lays it out.
    Vec2 m_fewCellSize{0};
    int m_fewAtMost = 2;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void HandleClick(Shared<ActivityConfigBase> record);

    std::vector<Ref<FilterMenuContentButton>> _activityButtons;
    /// The holder's own cells, for a band that holds many again.
    Vec2 m_gridCellSize{0};
};

class VideoPlayerVimeoManager;

/// The filter menu: one scrolling page of thumbnails in six level groups, for games, songs, videos or what is new.
/// A game opens through the launcher; a song or video plays in this scene.
class FilterMenuManager : public Component {
public:
    void Bind(Fields& fields) override;

    void OnBackClick();
    void OpenGames(Shared<ActivityConfigBase> record);
    void OpenSongs(Shared<ActivityConfigBase> record);
    void OpenVideo(Shared<ActivityConfigBase> record);
    void OnVideoFinished();
    void OnVideoExit();
    void UpdateViewed();
    void StopMusic();
    void RemoveVideoListeners();

    const Shared<Template>& ThumbnailPrefab() const { return _thumbnailPrefab; }
    void SetThumbnailPrefab(Shared<Template> prefab) { _thumbnailPrefab = std::move(prefab); }
    Ref<GameObject> RootTransform() const { return _rootTransform; }
    void SetRootTransform(Ref<GameObject> root) { _rootTransform = root; }
    Ref<VerticalLayoutGroup> GroupVerticalLayout() const { return _groupVerticalLayout; }
    void SetGroupVerticalLayout(Ref<VerticalLayoutGroup> layout) { _groupVerticalLayout = layout; }
    Ref<GameObject> LoadingPopup() const { return _loadingPopup; }
    void SetLoadingPopup(Ref<GameObject> popup) { _loadingPopup = popup; }
    const std::vector<Ref<FilterMenuGroup>>& MenuGroups() const { return m_menuGroups; }
    void SetMenuGroups(std::vector<Ref<FilterMenuGroup>> groups) { m_menuGroups = std::move(groups); }

    /// Sizes the scrolled page to hold every group.
    void SizePage();

private:
    void OnWake() override;
    void PlayMusic();

    Shared<Template> _thumbnailPrefab;
    Ref<GameObject> _rootTransform;
    Ref<VerticalLayoutGroup> _groupVerticalLayout;
    Ref<GameObject> _loadingPopup;
    Ref<StateFilterMenu> _stateVideo, _stateSongs, _stateGames, _stateNew;
    Ref<FilterMenuGroup> _group_Specials, _group01, _group02, _group03, _group04, _group05;
    AssetReference _music;
    Ref<VideoPlayerVimeoManager> _videoPlayer;
    std::vector<Ref<FilterMenuGroup>> m_menuGroups;
};

/// One menu of the filter scene (videos, songs, games or new): its icon, its records, and its spoken welcome.
class StateFilterMenu : public State {
public:
    void Bind(Fields& fields) override;
    void OnContentButtonClick(Shared<ActivityConfigBase> record);

    Ref<DisplayObject> _icon;
    AssetReference _activityListAsset, _voIntro;
    float _voDelay = 1;  // seconds

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleList(Shared<FilterActivityList> list);
    Routine Build();

    Ref<FilterMenuManager> _filterMenuManager;
    Handle<FilterActivityList> m_listLoad;
    Shared<FilterActivityList> _activityLists;
};

}  // namespace Hub
