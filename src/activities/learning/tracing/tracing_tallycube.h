#pragma once

#include "engine/engine.h"

class BoxCollider;

/// Holds the character that stands beside the numeral: pops it in and out at its home, turns it to the camera, and
/// has it celebrate and wave now and then.
class TracingTallycube : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(float delay);
    void Hide();
    void ForceHide();
    void UpdatePosition(Vec3 position);
    void Celebrate();
    void DoWave();
    void StopWaving();

    Ref<BoxCollider> collider() const;
    bool showing() const { return m_showing; }

    bool m_faceCamera = false;
    bool m_showWhenReady = false;
    Ref<Transform> m_targetCamera;
    AssetReference m_sfxPopIn;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Sets a trigger on every animator of the figure that knows it.
    void Trigger(std::string_view name);

    bool m_showing = false;
    Vec3 m_defaultPosition{0};
};
