#pragma once

#include "engine/content/asset.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "hub/activity_data/activity_config.h"

class Image;
class Sprite;

namespace Hub {

using ActivityData::ActivityConfigBase;

class ActivityButton;

/// What the pathway's button manager asks of any stop on the path, whichever look it has.
class IActivityButton {
public:
    virtual ~IActivityButton() = default;

    Event<Shared<ActivityConfigBase>, int> Event_ButtonClickLaunchActivity;
    Event<ActivityButton*> Event_ButtonClickShowPreview;

    virtual void Init(int index, Shared<ActivityConfigBase> activity, Color levelColor) = 0;
    virtual void Selected() = 0;
    virtual void HidePreview() = 0;
    virtual void SetInteractive(bool value) = 0;
    virtual void NewlySelectedWithParticles() = 0;
    virtual void JustCompletedWithParticles() = 0;
    virtual void Show(bool isDisableDefault, bool isCompleted) = 0;
};

/// One activity's stop on the pathway: an icon for its kind and theme in the level's colour, a preview bubble with its
/// thumbnail, a tick once done and a grey look while it is still locked. The first tap opens the preview, a tap on
/// an open preview asks to launch.
class ActivityButton : public Component, public IActivityButton {
public:
    void Bind(Fields& fields) override;

    void Init(int index, Shared<ActivityConfigBase> activity, Color levelColor) override;
    void Show(bool isDisableDefault, bool isCompleted) override;
    void Selected() override;
    void HidePreview() override;
    void SetInteractive(bool value) override { _isInteractive = value && !_isDisabled; }
    void NewlySelectedWithParticles() override;
    void JustCompletedWithParticles() override;
    void UE_Click();
    /// Moves an open preview so that it lies wholly inside `window` and clear of every rectangle in `keepOut` (the
    /// corner buttons), its tail still pointing at the stop. All in window pixels from the bottom left.
    void KeepPreviewClear(Rect window, const std::vector<Rect>& keepOut);
    /// How far to move `card` to lie inside `area` and clear of `keepOut`: sideways past the corner buttons at its
    /// height, and up or down into the area. A card too wide for the gap is centred in it.
    static Vec2 ClearShift(Rect card, Rect area, const std::vector<Rect>& keepOut);

    int Index() const { return m_index; }
    const Shared<ActivityConfigBase>& activity() const { return _activity; }
    bool disabled() const { return _isDisabled; }
    bool interactive() const { return _isInteractive; }
    /// How far the stop reaches sideways from its centre, world units: its disc at the top of a breath, or a badge on
    /// its rim, whichever stands out further.
    float Reach() const;
    bool previewOpen() const { return m_previewOpen; }
    bool completed() const;
    /// The icon shown for the activity, if its kind and theme have one.
    Ref<Image> shownIcon() const;

    /// The folder of the thumbnails for a kind: "Games", "Songs" or "Videos".
    static std::string ThumbnailFolder(const ActivityConfigBase& record);
    /// Where a record's thumbnail is loaded from: its own picture when it names one, else the one filed under its
    /// kind's folder and label.
    static std::string ThumbnailAddress(const ActivityConfigBase& record);

protected:
    void OnWake() override;
    void OnDestroy() override;
    /// Hides the preview and the tick, and gathers the icons and their borders, all hidden.
    void SetUp();
    void ColoriseItem();
    void GreyItems();
    virtual void ShowInactive();
    void ShowCompleted();
    void LoadThumbnail();
    void OpenPreview();
    void SetIconsAlpha(float alpha);
    /// The member holding the icon for a record by kind and theme; null for none.
    const Ref<Image>* IconMember(const ActivityConfigBase& record) const;

    Ref<GameObject> _stateCompleted, _holder, _previewHolder, _lock;
    AssetReference _soundClick;
    Ref<Image> _iconVideos, _iconSongs, _iconQuiz;
    Ref<Image> _iconGamesCountingBed, _iconGamesCountingBoat, _iconGamesCountingBus, _iconGamesCountingTrain;
    Ref<Image> _iconGamesSidescrollerBoat, _iconGamesSidescrollerCar, _iconGamesSidescrollerSkateboard,
        _iconGamesSidescrollerUFO;
    /// Tinted with the level's colour; one named "star" turns yellow on a quiz instead.
    std::vector<Ref<Image>> _coloredItems;
    Ref<Image> _previwThumbnailHolderVideo;
    Ref<GameObject> _particlesCompleted, _particlesUnlocked;

    int m_index = 0;
    Shared<ActivityConfigBase> _activity;
    std::vector<Ref<Image>> _icons, _iconBorders;
    Color _levelColor{1, 1, 1, 1};
    bool _isInteractive = false, _isDisabled = false, m_previewOpen = false;

private:
    void ThumbnailLoaded(Shared<Sprite> sprite);
    std::string m_thumbnailFolder;
    /// The button's own size, which each tap's pulse starts from and comes back to.
    Vec3 m_restScale{1};
    /// Where the preview and its tail stand when nothing is in their way, in the button's own units.
    Vec2 m_previewRest{0}, m_tailRest{0};
    Ref<RectTransform> m_tail;
};

/// The stop of a meeting with a new character: its picture in colour once reached, and as a silhouette with an
/// outline while it waits.
class ActivityButtonCharacter : public ActivityButton {
public:
    void Bind(Fields& fields) override;

    void Init(int index, Shared<ActivityConfigBase> activity, Color levelColor) override;
    void Show(bool isDisableDefault, bool isCompleted) override;
    void Selected() override;
    void JustCompletedWithParticles() override;

    /// Where a character's picture of one kind ("Default", "Outlined" or "Silhouette") is filed.
    static std::string PictureAddress(const std::string& folder, int number);

private:
    void OnDestroy() override;
    void ShowInactive() override;
    void ShowColour(bool colour);
    void LoadPicture(const std::string& folder, const Ref<Image>& into);

    Ref<Image> _iconColour, _iconOutline, _iconDisabled;
    std::vector<Handle<Sprite>> m_pictures;
};

/// The sign at the end of a land's path that takes the child on to the next land.
class PathwayArrowBtn : public Component {
public:
    Event<> Event_Click;
    void Bind(Fields& fields) override;
    void UE_OnClick();

private:
    AssetReference _sfx;
};

}  // namespace Hub
