#pragma once

#include <future>

#include "characters/assets/one_cube_size.h"
#include "engine/content/asset.h"
#include "engine/content/handle.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"

class OutlineImage;
class Sprite;

namespace Tc {

/// One sticker that a reward can give: whose it is, which of theirs, its picture and what it says.
struct RewardItem {
    std::string character, key;
    AssetReference picture, sound;

    void Bind(Fields& fields);
    bool operator==(const RewardItem&) const = default;
};

/// One sticker on offer in the reward panel: it pops up, pulses, and when tapped says it was chosen.
class RewardSticker : public Component, public IPointerClick {
public:
    Event<RewardSticker*> EventClick;
    /// Raised when the sticker's picture has arrived and is shown, its reach known.
    Event<RewardSticker*> EventPictureLoaded;

    void Bind(Fields& fields) override;

    /// Holds the sticker and starts loading its picture.
    void Setup(const RewardItem& item);
    void Show(float delay, float scale);
    void Select(float delay);
    void Focus();
    void Hide(bool force);
    void ForceHide();
    void OnPointerClick(const PointerEvent& event) override;

    const std::optional<RewardItem>& reward() const { return m_characterRewardItem; }
    /// The picture that has arrived, if any.
    const Shared<Sprite>& picture() const { return m_picture; }
    /// Shows the picture at `unitsPerCube` canvas units a cube, as the other stickers beside it are.
    void SetCubeSize(float unitsPerCube);
    /// The room the picture has, canvas units.
    Vec2 pictureRoom();
    /// The least round about the picture that has arrived, its outline too, in cubes; none before it arrives.
    const OneCubeSize::Reach& pictureReach() const { return m_pictureReach; }
    /// The radius of the white round the picture must lie inside, canvas units, a little clear of its edge.
    float roundRadius() const;
    bool active() const { return m_active; }
    bool selected() const { return m_selected; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void Reset();
    void Pop(float delay, float scale);
    void PictureLoaded(Shared<Sprite> sprite);
    /// Shows the picture that has arrived once its reach is known.
    Routine ShowArrivingPicture();
    void ShowPicture(Shared<Sprite> sprite, const OneCubeSize::Reach& reach);
    void SetImageShown(bool shown);
    void SetTappable(bool tappable);

    Ref<OutlineImage> m_image;
    Ref<GameObject> m_inner;
    Ref<GameObject> m_empty;  // shown in place of the picture when there is nothing to win
    AssetReference m_sfxClick, m_sfxReveal, m_sfxTwinkle;
    std::optional<RewardItem> m_characterRewardItem;
    Handle<Sprite> m_pictureHandle;
    Shared<Sprite> m_picture;
    Vec3 m_innerPosition{0};
    Vec2 m_pictureRoom{0};
    OneCubeSize::Reach m_pictureReach;
    /// A picture that has arrived, while its reach is found off the main thread: reading its pixels means decoding
    /// its file, a few milliseconds a sticker in the frame that its scene first moves in.
    Shared<Sprite> m_arriving;
    std::future<OneCubeSize::Reach> m_arrivingReach;
    bool m_active = false, m_selected = false;
};

}  // namespace Tc
