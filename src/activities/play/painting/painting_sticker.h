#pragma once

#include <span>

#include "activities/play/painting/painting_events.h"
#include "engine/content/handle.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class CharacterRewardItem;
class Sprite;
class Image;
class RectTransform;

/// Something stuck on the picture: dragged to move, tapped to take the next of three sizes, thrown away by letting go
/// of it off the paper. It answers the finger only while the toolbar is in its own mode, and lets it through to the
/// paint otherwise.
class PaintingPlacedItem : public Component,
                           public IPointerClick,
                           public IPointerDown,
                           public IPointerUp,
                           public IBeginDrag,
                           public IDrag,
                           public IEndDrag {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Puts the item's centre under a window pixel.
    void MoveTo(Vec2 pixel);
    /// Let go at a window pixel: off the paper, the item is thrown away.
    void Release(Vec2 pixel);
    int size() const { return m_size; }
    bool interactive() const { return m_enabled; }

    /// The frame shown round the item while it can be moved.
    Ref<Image> m_selectionSprite;
    AssetReference m_sfxMouseDown, m_sfxMouseUp;

protected:
    virtual std::span<const float> Sizes() const = 0;
    virtual PaintingActivityStates Mode() const = 0;
    /// The look of the item while pressed, and after.
    virtual void ShowPressed(bool pressed) = 0;
    virtual void HandleActivityStateChange(PaintingActivityStates state);
    /// Keeps the paper, sizes the item to its picture and scales it in.
    void Place(const Shared<Sprite>& picture, Ref<RectTransform> dragZone, Vec2 pixel);
    /// Grows the item from nothing to its present size.
    void ScaleIn();
    /// Makes the part a finger can take the picture's size.
    void UpdateBoxCollider(const Shared<Sprite>& picture);

    Ref<RectTransform> m_dragZone;
    int m_size = 0;
    bool m_enabled = false, m_dragged = false;
    Vec2 m_offsetToMouse{0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A sticker the child has earned, stuck on the picture.
class PaintingSticker : public PaintingPlacedItem {
public:
    static constexpr float m_sizes[3] = {0.5f, 0.6f, 0.4f};
    /// Where the pictures of favourite things are kept, by key.
    static constexpr const char* c_addressablePath = "Assets/_App/Textures/Favourite Things";

    void Bind(Fields& fields) override;
    /// Shows `sprite` with its centre at a window pixel over the paper.
    void Initalise(Shared<Sprite> sprite, Ref<RectTransform> dragZone, Vec2 pixel);
    /// Shows the favourite thing kept under `reference`, once its picture is in; where it stands is left as it is.
    void Initalise(const std::string& reference, Ref<RectTransform> dragZone);
    /// Stands for a friend's sticker and shows the picture the sticker was made with.
    void Initalise(const CharacterRewardItem& item, Ref<RectTransform> dragZone);
    /// The address of a favourite thing's picture.
    static std::string PictureAddress(const std::string& reference);
    /// The favourite thing's key, or the friend whose sticker it is.
    const std::string& reference() const { return m_reference; }

    Ref<Image> m_mainSprite;
    Color m_selectionDefaultColour{1, 1, 1, 1};

protected:
    std::span<const float> Sizes() const override { return m_sizes; }
    PaintingActivityStates Mode() const override { return PaintingActivityStates::Stickers; }
    void ShowPressed(bool pressed) override;
    void HandleActivityStateChange(PaintingActivityStates state) override;

private:
    void OnDestroy() override;
    void PictureLoaded(Shared<Sprite> sprite);
    /// Starts out of sight on the paper, in the stickers' own mode.
    void Begin(Ref<RectTransform> dragZone);

    std::string m_reference;
    Handle<Sprite> m_spriteLoadHandle;
};

/// A friend's line art laid on the picture to colour in, kept inside the friend's silhouette. It takes the active
/// colour while outlines can be moved, and the highlight while pressed.
class PaintingOutline : public PaintingPlacedItem {
public:
    static constexpr float m_sizes[3] = {0.6f, 0.8f, 0.4f};

    void Bind(Fields& fields) override;
    void Initalise(Shared<Sprite> outline, Shared<Sprite> mask, Ref<RectTransform> dragZone, Vec2 pixel);

    Ref<Image> m_mainSprite, m_maskSprite;
    Color m_defaultColor{0, 0, 0, 1}, m_activeColor{1, 0, 0, 1}, m_highlightColor{0, 1, 0, 1};

protected:
    std::span<const float> Sizes() const override { return m_sizes; }
    PaintingActivityStates Mode() const override { return PaintingActivityStates::Outlines; }
    void ShowPressed(bool pressed) override;
    void HandleActivityStateChange(PaintingActivityStates state) override;
};
