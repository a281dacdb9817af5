#pragma once

#include "activities/play/painting/painting_events.h"
#include "engine/content/content.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/layout.h"

class Image;
class PaintingPaint;
class ScrollRect;

/// Shows the paint on the brush: an image tinted with its colour, or the rainbow icon while the rainbow is on.
class PaintingColorUpdater : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Image> m_image;
    /// Optional; without it the image follows the rainbow's colour as it changes.
    Ref<Image> m_rainbowIcon;

    bool isRainbowPaint() const { return m_isRainbowPaint; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void HandlePaintChange(Ref<PaintingPaint> paint);

    bool m_isRainbowPaint = false;
    Ref<PaintingPaint> m_currentPaint;
};

/// A plain button of the studio (back, save, the prompts' answers): squashes while held, then does what the scene
/// bound to it and clicks.
class PaintingMainButton : public Component, public IPointerDown, public IPointerUp, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> EventClick;
    AssetReference m_sfxClick;
};

/// An arrow beside a scrolling menu: each tap moves the view on by about one viewport, never past either end.
class PaintingScrollViewButton : public Component, public IPointerClick {
public:
    enum class ScrollDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// The normalised position that a tap moves the view to.
    float Target() const;

    Ref<ScrollRect> m_scrollRect;
    ScrollDirection m_direction = ScrollDirection::Down;
    /// Margins of the content that are not part of what scrolls.
    Padding m_padding;
};
