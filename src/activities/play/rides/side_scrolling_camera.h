#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/physics/body.h"

class Camera;
class Mesh;
class MeshCollider;
class SpriteRenderer;

/// Follows the vehicle along the road, and carries a trigger shaped like its own view, so that whatever comes into
/// sight or falls out of it hears so by an ordinary trigger contact.
class SideScrollingCamera : public Component {
public:
    void Bind(Fields& fields) override;

    float playerXOffset() const { return m_playerOffset.x; }
    void Shake();
    /// The solid that the camera sees, in its own space: six faces of four corners, each face two triangles.
    static Shared<Mesh> GenerateFrustumMesh(const Camera& camera);

    static constexpr std::array<int, 24> m_VertOrder = {0, 1, 2, 3, 6, 5, 4, 7, 0, 4, 5, 1,
                                                        3, 2, 6, 7, 1, 5, 6, 2, 0, 3, 7, 4};
    static constexpr std::array<int, 36> m_Indices = {0,  1,  2,  3,  0,  2,  4,  5,  6,  7,  4,  6,
                                                      8,  9,  10, 11, 8,  10, 12, 13, 14, 15, 12, 14,
                                                      16, 17, 18, 19, 16, 18, 20, 21, 22, 23, 20, 22};

    Ref<GameObject> m_player;
    float m_zPosition = -25;
    Vec2 m_playerOffset{0, 0};
    Ref<Camera> m_targetMeshCamera;
    float m_easeSpeed = 0.125f;
    Vec3 m_shakeAmount{0};

private:
    void OnWake() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void BuildCollider();

    float m_builtAspect = 0;
};

/// A piece of scenery's eye: it hears from the camera's frustum whether it is in view.
class SideScrollingScenicBlockTrigger : public Component, public ITriggerHandler {
public:
    void Bind(Fields& fields) override;

    Event<> Event_OnBecameInvisible, Event_OnBecameVisible;
    bool visible() const { return m_visible; }
    std::string m_targetCamera = "MainCamera";

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool m_visible = false;
};

/// One block of a scenery row.
class SideScrollingScenicBlockObject : public Component {
public:
    Event<SideScrollingScenicBlockObject&> Event_OnBecameInvisible;
    /// Tells its eye which camera to look out for, by tag.
    void targetCamera(const std::string& tag);
    bool visible() const { return m_visible; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleInvisible();
    void HandleVisible() { m_visible = true; }

    Ref<SideScrollingScenicBlockTrigger> m_blockTrigger;
    bool m_visible = false;
};

/// Endless scenery: a row of blocks in which one that falls out of view behind jumps to the front.
class SideScrollingScenicBlockController : public Component {
public:
    void Bind(Fields& fields) override;

    std::string m_cameraTag = "MainCamera";
    float m_blockDistance = 8;
    int blockPositionCount() const { return m_blockPositionCount; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleInvisible(SideScrollingScenicBlockObject& block);

    int m_blockPositionCount = 0;
    std::vector<Ref<SideScrollingScenicBlockObject>> m_blocks;
};

/// Slides its picture sideways for ever, as clouds drift: `m_speed` is the part of one cloud band passed a second.
class SideScrollingCloudScroller : public Component {
public:
    void Bind(Fields& fields) override;
    float m_speed = 0.01f;

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> m_sprite;
    float m_start = 0, m_offset = 0;
};

/// Turns as the main camera turns.
class SideScrollingFaceCamera : public Component {
    void OnUpdate() override;
};

/// Keeps level with the main camera along the road.
class SideScrollingFollowCamera : public Component {
    void OnFixedUpdate() override;
};
