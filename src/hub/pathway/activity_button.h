#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "hub/activity_data/activity_config.h"

class Button;
class Image;
class Sprite;

namespace Hub {

using ActivityData::ActivityConfigBase;

/// One activity's stop on the pathway: an icon for its kind in the level's colour, a preview bubble with its
/// thumbnail, a tick once done and a grey look while it is still locked. The first tap opens the preview, a tap on
/// an open preview asks to launch.
class ActivityButton : public Component {
public:
    Event<Shared<ActivityConfigBase>, int> Event_ButtonClickLaunchActivity;
    Event<ActivityButton*> Event_ButtonClickShowPreview;

    void Bind(Fields& fields) override;

    void Init(int index, Shared<ActivityConfigBase> activity, Color levelColor);
    void Show(bool isDisableDefault, bool isCompleted);
    void Selected();
    void HidePreview();
    void SetInteractive(bool value) { _isInteractive = value && !_isDisabled; }
    void NewlySelectedWithParticles();
    void JustCompletedWithParticles();
    void UE_Click();

    int Index() const { return m_index; }
    const Shared<ActivityConfigBase>& activity() const { return _activity; }
    bool disabled() const { return _isDisabled; }
    bool interactive() const { return _isInteractive; }
    bool previewOpen() const { return m_previewOpen; }
    bool completed() const;

    /// The icon's picture for a record, by kind and theme; empty for a kind with none.
    static std::string IconFor(const ActivityConfigBase& record);

private:
    void OnDestroy() override;
    void Colour(Color color);
    void ThumbnailLoaded(Shared<Sprite> sprite);

    Ref<GameObject> _stateCompleted, _holder, _previewHolder, _lock;
    Ref<Image> _icon, _face, _thumbnail;
    AssetReference _soundClick;
    Ref<GameObject> _particlesCompleted, _particlesUnlocked;

    int m_index = 0;
    Shared<ActivityConfigBase> _activity;
    Color _levelColor{1, 1, 1, 1};
    bool _isInteractive = false, _isDisabled = false, m_previewOpen = false;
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
