#pragma once

#include "activities/play/painting/painting_sub_menu.h"
#include "engine/content/handle.h"
#include "engine/input/pointer.h"

class CharacterGameAsset;
class Image;
class OutlineImage;
class PaintingActivity;
class RectTransform;
class Sprite;

/// A picture in the outlines or stickers menu that the child drags onto the paper: pressed, a copy grows under the
/// finger; dragged, the menu slides away and the copy follows; let go over the paper, the item is made there.
class PaintingMenuDraggableButton : public Component,
                                    public IBeginDrag,
                                    public IDrag,
                                    public IEndDrag,
                                    public IDrop,
                                    public IPointerDown,
                                    public IPointerUp {
public:
    enum class StickerType { Sticker, Lettercube };

    void Bind(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    virtual void Initalise(Ref<PaintingActivity> activity, Ref<PaintingSubMenu> menu, Ref<GameObject> draggingZone,
                           Ref<GameObject> draggingDropZone, Shared<CharacterGameAsset> asset);
    virtual bool CheckUnlocked() { return true; }
    virtual void PlayVO();

    bool dragging() const { return m_dragging; }
    const Shared<Sprite>& mainSprite() const { return m_mainSprite; }

    Ref<Image> m_activeIcon, m_maskIcon;
    Ref<OutlineImage> m_draggableIcon;
    AssetReference m_sfxMouseDown, m_sfxMouseUp, m_sfxDrop;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Makes the item at a window pixel, once the drop has been found to be on the paper.
    virtual void Create(Vec2 pixel) = 0;
    /// The copy's place in the dragging zone that puts its centre under a window pixel.
    Vec2 DraggedPositionAt(Vec2 pixel) const;
    void Drop(Vec2 pixel);
    /// Shows a picture on the button and on the copy that follows the finger; the button shows exactly while it has
    /// one.
    void ShowPicture(Shared<Sprite> sprite);
    /// Shows a picture of its own on the button in place of the one that follows the finger.
    void ShowOnButton(Shared<Sprite> sprite);
    void PutIconBack();

    Ref<PaintingActivity> m_paintingActivity;
    Ref<PaintingSubMenu> m_parentMenu;
    Ref<GameObject> m_draggingZone, m_draggingDropZone;
    std::string m_reference;
    Shared<Sprite> m_mainSprite, m_buttonSprite;
    Shared<CharacterGameAsset> m_characterAsset;
    Handle<CharacterGameAsset> m_characterAssetLoadHandle;
    StickerType m_type = StickerType::Lettercube;
    bool m_enabled = false, m_dragging = false, m_dropped = false;
};

/// A friend's outline in the outlines menu; the friend says their number when it is picked up.
class PaintingMenuDraggableOutlineButton : public PaintingMenuDraggableButton {
public:
    void Initalise(Ref<PaintingActivity> activity, Ref<PaintingSubMenu> menu, Ref<GameObject> draggingZone,
                   Ref<GameObject> draggingDropZone, Shared<CharacterGameAsset> asset) override;

private:
    void OnDestroy() override;
    void Create(Vec2 pixel) override;

    Handle<Sprite> m_lineartLoadHandle, m_silhouetteLoadHandle, m_portraitLoadHandle, m_portraitMaskLoadHandle;
    Shared<Sprite> m_lineartSprite, m_silhouetteSprite;
};

/// One earned sticker in the stickers menu.
class PaintingMenuDraggableStickerButton : public PaintingMenuDraggableButton {
public:
    /// Loads the picture of a sticker key, "reward_" + number + "_" + index; a key without a number hides the button.
    void Initalise(Ref<PaintingActivity> activity, Ref<PaintingSubMenu> menu, Ref<GameObject> draggingZone,
                   Ref<GameObject> draggingDropZone, const std::string& reference);
    /// The character number of a sticker key, or -1 when it has none.
    static int NumberOf(const std::string& key);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Create(Vec2 pixel) override;
    void HandleAsset(Shared<CharacterGameAsset> asset);
    void HandleSpriteLoaded(Shared<Sprite> sprite);

    Handle<CharacterGameAsset> m_characterLoadHandle;
    Shared<CharacterGameAsset> m_characterGameAsset;
};

/// The outlines menu: a button for every friend whose content has line art and a silhouette.
class PaintingSubMenuOutlines : public PaintingSubMenu {
public:
    void Bind(Fields& fields) override;

    Ref<PaintingActivity> m_paintingActivity;
    Ref<GameObject> m_draggingZone, m_draggingDropZone;
    Shared<Template> m_buttonPrefab;

private:
    void OnStart() override;
    void OnDestroy() override;
    void HandleAssets(std::vector<Shared<DataAsset>> assets, BatchHandle<DataAsset> handle);

    BatchHandle<DataAsset> m_characterAssetsLoadHandle;
    std::vector<Shared<CharacterGameAsset>> m_characterAssets;
};

/// The stickers menu: one button for each sticker that the profile has earned.
class PaintingSubMenuStickers : public PaintingSubMenu {
public:
    void Bind(Fields& fields) override;
    /// Lays the stickers out in `columns` columns and, once laid out, makes the menu as wide as they are and hides it
    /// just past its own width.
    Routine ResizeContentGrid(int columns);

    Ref<PaintingActivity> m_paintingActivity;
    Ref<GameObject> m_draggingZone, m_draggingDropZone;
    Shared<Template> m_buttonPrefab;
    /// Shown while the child has earned no sticker yet.
    Ref<GameObject> m_emptyNotice;

private:
    void OnWake() override;
    void OnStart() override;

    float m_defaultHidePos = 0;
};
