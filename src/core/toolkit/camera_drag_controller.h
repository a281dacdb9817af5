#pragma once

#include "engine/scene/component.h"

class BoxCollider2D;
class Camera;

namespace Fernwick {

/// Lets a finger or the mouse drag an orthographic camera about, so that the scene follows the finger, and keeps the
/// camera's view inside a box. A press on the UI drags nothing.
class CameraDragController : public Component {
public:
    void Bind(Fields& fields) override;
    /// What a scene sets, for objects built in code; it takes effect when the component is next enabled.
    void Configure(Ref<Camera> camera, Ref<BoxCollider2D> bounds, bool dragX = true, bool dragY = true,
                   bool useBounds = true);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    float Limit(float value, int axis, float extent) const;
    /// The view's half sizes, from the camera and the window as they are now.
    void MeasureView();

    Ref<Camera> m_camera;
    bool m_dragX = true, m_dragY = true;
    Ref<BoxCollider2D> m_boxColliderBounds;
    bool m_useBounds = true;
    Ref<Transform> m_cameraTransform;
    /// A window pixel, and the camera's z.
    Vec3 m_mouseOriginPos{0};
    Vec3 m_cameraOriginPos{0}, m_cameraTargetPos{0};
    Bounds _colliderBounds;
    /// Half the view's height and width, world units.
    float m_camExtentVert = 0, m_camExtentHoriz = 0;
    float m_cameraZ = 0;
    Vec2 m_screenSeen{0};
    /// The pointer went down on the scene itself and is still held.
    bool m_dragging = false;
};

}  // namespace Fernwick
