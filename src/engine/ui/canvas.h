#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Batcher;
class Camera;

/// The root of a UI tree. It draws the graphics under it in child order, over the scene (screen space) or standing in
/// the world, and scales its reference size to fit the window.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    void Bind(Fields& fields) override;

    /// The enabled canvases in drawing order: by sorting order, then by when they woke.
    static std::vector<Ref<Canvas>> All();

    Mode mode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// The camera of a world-space canvas; empty for screen space.
    Ref<Camera> camera() const { return m_camera; }
    void SetCamera(Ref<Camera> camera) { m_camera = camera; }
    /// Window pixels for one canvas unit.
    float scaleFactor() const;

    /// Window pixels from the bottom left to this canvas's world space, and back.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 world) const;

    /// Sizes a screen-space canvas's rectangle to the window, keeping its pivot: its world space is then window
    /// pixels. The renderer does this before each frame and whenever the window changes size.
    void Fit();

private:
    void OnWake() override;
    /// Fitted again when shown: the window may have changed size while it was hidden, and taps must meet it where it
    /// will be drawn even before the next picture.
    void OnEnable() override { Fit(); }

    Mode m_mode = Mode::Screen;
    Ref<Camera> m_camera;
    int m_sortingOrder = 0;
    /// The design size; the canvas scales it to the window, leaning to width (0) or height (1).
    Vec2 m_referenceSize{1280, 720};
    float m_match = 1;
    uint64_t m_wakeOrder = 0;
};

/// Fades, and stops input to, everything under its object.
class CanvasGroup : public Component, public ITintable {
public:
    void Bind(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    Color color() const override { return Color{1, 1, 1, alpha}; }
    void SetColor(Color color) override { alpha = color.a; }
    bool FadesChildren() const override { return true; }

    /// The product of the groups' alphas at and above the object, and whether all of them let input through.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

/// Anything a canvas draws. Its rectangle takes pointer events when `raycastTarget` is set.
class Graphic : public Component, public ITintable {
public:
    void Bind(Fields& fields) override;

    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }

    bool raycastTarget = true;

    /// The canvas above it; empty when there is none.
    Ref<Canvas> canvas() const;
    /// Whether a window pixel (from the bottom left) falls on its rectangle and inside the masks above it.
    virtual bool Hit(Vec2 pixel) const;

    /// Adds its geometry in its canvas's world space, faded by `alpha` from the groups above it.
    virtual void Emit(Batcher& batcher, float alpha);
    /// Starts decoding the pictures it shows, ahead of the frames that draw them.
    virtual void Prefetch() {}
    /// Its rectangle in its own space; empty without a rectangle.
    Rect localRect() const;

protected:
    Color m_color{};
};
