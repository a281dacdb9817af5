#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer.h"

class Dotling;

/// A group of counting blobs with a home to return to: they pop in one after another, are picked up and dropped
/// together, and hide together.
class CountingDotling : public Component {
public:
    void Bind(Fields& fields) override;

    /// Records the home position, once.
    void Setup();
    /// A new home and size for the group, taken at once.
    void Place(Vec3 localPosition, float scale);
    virtual void Show(int value, float delay);
    virtual void Show(float delay);
    virtual void Hide();
    void Drop();
    void Pickup();
    void Reset();
    /// Fills the blob list with every blob under the object.
    void FindDotlings();

    std::vector<Ref<Dotling>> m_dotlings;
    AssetReference m_sfxPopIn;
    Vec3 m_defaultLocalPosition{0};
    bool m_isSetup = false;

protected:
    void OnWake() override;

private:
    Routine PopIn(Ref<Dotling> dotling, float delay);
};

/// A group the child presses and drags. It reports the press and the release; whoever listens decides whether the
/// release was a drop on a target or sends the group home.
class CountingDraggableObject : public CountingDotling,
                                public IPointerDown,
                                public IPointerUp,
                                public IBeginDrag,
                                public IDrag {
public:
    void Bind(Fields& fields) override;

    Event<CountingDraggableObject*> EVENT_DROPPED, EVENT_DRAG_STARTED;

    void Show(float delay) override;
    using CountingDotling::Show;
    void Hide() override;
    /// Glides home at ten units a second and answers the finger again once there.
    void DropReset();
    /// Stops a trip home where it is, still not answering the finger.
    void CancelReturn();
    /// Whether a touch where the group stands finds it; a hidden group is not found.
    void SetTouchable(bool touchable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    int value() const { return m_value; }
    bool isEnabled() const { return m_enabled; }
    bool dragging() const { return m_dragging; }

    int m_value = 1;
    AssetReference m_sfxMouseDown, m_sfxMouseUp, m_sfxDrop;
    /// Added to the distance from the camera while dragged, so the group is held in front of the scene.
    float m_zDepth = -32;

private:
    void OnEnable() override;
    void OnDestroy() override;
    Vec3 PointerWorld(Vec2 pixel) const;
    void ResetAnimation() { Reset(); }
    void Arrived() { m_enabled = true; }

    bool m_enabled = false, m_dragging = false;
    Vec3 m_startPosition{0}, m_offsetToMouse{0}, m_position{0};
    float m_zDistanceToCamera = 0;
};
