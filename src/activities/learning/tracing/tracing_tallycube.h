#pragma once

#include <optional>

#include "engine/engine.h"

class BoxCollider;
class Tallycube2;
class TracingDraggableObject;

/// Holds the character that stands beside the numeral: pops it in and out at its home, turns it to the camera, has it
/// celebrate and wave now and then, and, once unlocked, lets the child carry it onto a target.
class TracingTallycube : public Component {
public:
    /// Raised only for a drop over the target, always with true.
    Event<TracingTallycube&, bool> EVENT_DROPPED;
    Event<TracingTallycube&> EVENT_DRAG_STARTED;
    /// Raised each time the character has been built.
    Event<> EVENT_BUILT;

    void Bind(Fields& fields) override;

    /// Builds the character of that number on the holder's object, in its hero pose or its default one.
    void SetTallycube(int id, bool createGlass, bool heroPose);
    /// Before the first build is ready, this waits for it.
    void Show(float delay);
    void ShowEmptyCubes();
    void Hide();
    void ForceHide();
    void UpdatePosition(Vec3 position);
    void Celebrate();
    void DoWave();
    void StopWaving();
    void Lock();
    void Unlock();

    Ref<BoxCollider> collider() const;
    bool showing() const { return m_showing; }
    bool ready() const { return m_tallycubeReady; }
    Ref<Tallycube2> tallycube() const { return m_tallycube; }

    bool m_faceCamera = true;
    bool m_showWhenReady = false;
    bool m_enableDraggingWhenReady = false;
    Ref<Transform> m_targetCamera;
    Ref<BoxCollider> m_draggableTarget;
    AssetReference m_sfxPopIn, m_sfxPickup, m_sfxDrop;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Sets a trigger on every animator of the figure that knows it.
    void Trigger(std::string_view name);
    void HandleTallycubeReady(Tallycube2& character);
    void HandleDragStarted();
    void HandleDropped(bool onTarget);

    bool m_showing = false;
    bool m_tallycubeReady = false;
    Vec3 m_defaultPosition{0};
    /// The digit's size before a pick-up shrank it away, to give back when the character pops in again.
    std::optional<Vec3> m_digitScale;
    Ref<Tallycube2> m_tallycube;
    Ref<TracingDraggableObject> m_draggingController;
};
