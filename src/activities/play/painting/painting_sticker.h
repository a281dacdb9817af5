#pragma once

#include "activities/play/painting/painting_events.h"
#include "activities/play/painting/painting_sub_menu.h"
#include "engine/content/handle.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class CharacterGameAsset;
class Sprite;
class Image;
class RectTransform;

/// A sticker stuck on the picture: dragged to move, tapped to take the next of three sizes, thrown away by letting
/// go of it off the paper. It answers the finger only while the stickers menu is the toolbar's mode.
class PaintingSticker : public Component, public IPointerClick, public IBeginDrag, public IDrag, public IEndDrag {
public:
    static constexpr float m_sizes[3] = {0.5f, 0.6f, 0.4f};

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Shows `sprite` at a window pixel over the paper.
    void Initalise(Shared<Sprite> sprite, Ref<RectTransform> dragZone, Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release(Vec2 pixel);
    int size() const { return m_size; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleActivityStateChange(PaintingActivityStates state);

    Ref<RectTransform> m_dragZone;
    Ref<Image> m_image;
    int m_size = 0;
    bool m_enabled = true, m_dragged = false;
};

/// A sticker that the child has earned, in the stickers menu; dragging it out sticks a copy on the picture.
class PaintingStickerButton : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Loads the picture of a sticker key, "reward_" + number + "_" + index.
    void Initalise(Ref<PaintingSubMenu> menu, Ref<RectTransform> dropZone, Ref<GameObject> container,
                   const std::string& key);
    /// The character number of a sticker key, or -1 when it has none.
    static int NumberOf(const std::string& key);

    AssetReference m_sfxDrop;

private:
    void OnDestroy() override;
    void HandleAsset(Shared<CharacterGameAsset> asset);

    Ref<PaintingSubMenu> m_parentMenu;
    Ref<RectTransform> m_dropZone;
    Ref<GameObject> m_container;
    std::string m_reference;
    Handle<CharacterGameAsset> m_characterLoadHandle;
    Shared<CharacterGameAsset> m_characterGameAsset;
    Shared<Sprite> m_mainSprite;
    Ref<PaintingSticker> m_dragged;
};

/// The stickers menu: one button for each sticker that the profile has earned.
class PaintingSubMenuStickers : public PaintingSubMenu {
public:
    void Bind(Fields& fields) override;

    Ref<RectTransform> m_draggingDropZone;
    /// Where stuck stickers go: over the paint, under the picture's lines.
    Ref<GameObject> m_stickerContainer;
    /// Shown while the child has earned no sticker yet.
    Ref<GameObject> m_emptyNotice;
    AssetReference m_sfxDrop;

private:
    void OnStart() override;
};
