/*
 * Moves a ride's camera after the player and keeps a row of scenery going past its view. The
 * camera carries a mesh collider cut to its frustum. When a scenery trigger meets or leaves that
 * solid it raises an event, its block passes on the loss of view, and the controller moves the
 * block to the next slot of the row. Waking must come before enabling, because the blocks look up
 * their triggers and the controller its blocks on waking, and enabling subscribes to what was
 * found.
 */
#include "activities/play/rides/side_scrolling_camera.h"

#include <numbers>

#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"

// The camera.

void SideScrollingCamera::Bind(Fields& fields) {
    FIELDS(m_player, m_zPosition, m_playerOffset, m_targetMeshCamera, m_easeSpeed, m_shakeAmount);
}

void SideScrollingCamera::OnWake() {
    Vec3 at = transform().position();
    // Nothing later in the class changes z, so the distance to the road set here holds for the
    // whole ride.
    at.z = m_zPosition;
    transform().SetPosition(at);
    if (!m_targetMeshCamera) m_targetMeshCamera = Get<Camera>();
}

void SideScrollingCamera::OnStart() { BuildCollider(); }

void SideScrollingCamera::BuildCollider() {
    // Without a collider or camera m_builtAspect stays 0, so OnFixedUpdate comes back here each
    // step until both exist.
    const auto collider = Get<MeshCollider>();
    if (!collider || !m_targetMeshCamera) return;
    m_builtAspect = m_targetMeshCamera->aspect();
    collider->SetMesh(GenerateFrustumMesh(*m_targetMeshCamera));
}

Shared<Mesh> SideScrollingCamera::GenerateFrustumMesh(const Camera& camera) {
    const Vec2 screen = Screen::size();
    const float near = camera.nearClip(), far = camera.farClip();
    // Corners 0 to 3 lie on the near plane and 4 to 7 on the far one in the same order, so i and i
    // + 4 share an edge. m_VertOrder relies on this numbering.
    const Vec3 viewport[8] = {{0, 0, near}, {0, 1, near}, {1, 1, near}, {1, 0, near},
                              {0, 0, far},  {0, 1, far},  {1, 1, far},  {1, 0, far}};
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const Vec3 world =
            camera.ScreenToWorldPoint({viewport[i].x * screen.x, viewport[i].y * screen.y, viewport[i].z});
        // Held relative to the camera, the corners stay right as it moves; a new aspect is what
        // calls for a rebuild.
        corners[i] = camera.transform().InverseTransformPoint(world);
    }
    auto mesh = std::make_shared<Mesh>();
    // Eight corners become 24 vertices because each corner belongs to three faces and needs a
    // different normal in each.
    mesh->vertices.resize(24);
    for (int i = 0; i < 24; ++i) mesh->vertices[i].position = corners[m_VertOrder[i]];
    for (int face = 0; face < 6; ++face) {
        const Vec3 a = mesh->vertices[4 * face].position, b = mesh->vertices[4 * face + 1].position,
                   c = mesh->vertices[4 * face + 2].position;
        // The winding in m_VertOrder makes this point out of the solid: for the near face, c - b
        // runs right and a - b runs down, which gives -z, back towards the camera.
        const Vec3 normal = glm::cross(c - b, a - b);
        for (int k = 0; k < 4; ++k) mesh->vertices[4 * face + k].normal = normal;
    }
    mesh->indices.assign(m_Indices.begin(), m_Indices.end());
    return mesh;
}

void SideScrollingCamera::OnFixedUpdate() {
    // A window that changed shape sees a different solid.
    if (m_targetMeshCamera && std::abs(m_targetMeshCamera->aspect() - m_builtAspect) > 1e-3f) BuildCollider();
    if (!m_player) return;
    const float ease = std::clamp(m_easeSpeed, 0.0f, 1.0f);
    const Vec3 player = m_player->transform().position();
    Vec3 at = transform().position();
    // Closes a fixed share of the gap each step: at 0.125, a gap of 8 shrinks to 7, then to 6.125.
    // The clamp on the share keeps the camera from overshooting its goal.
    at.x += ease * (player.x + m_playerOffset.x - at.x);
    at.x += m_shakeAmount.x;
    transform().SetPosition(at);
    const float rise = m_playerOffset.y + player.y - at.y, ahead = player.z - at.z;
    // With the camera on the player's own height and depth there is no direction to look in, so
    // the last rotation stays.
    if (std::abs(rise) + std::abs(ahead) > 1e-6f) {
        // From z -25, a player at z 0 and 5 units lower gives a pitch of about 11.3 degrees. The
        // sideways gap is left out, so lagging behind in x does not turn the view.
        const float pitch = -std::atan2(rise, ahead) * 180 / std::numbers::pi_v<float>;
        transform().SetEuler({pitch, 0, 0});
    }
}

void SideScrollingCamera::Shake() { Log::Info("Should shake"); }

// Scenery.

void SideScrollingScenicBlockTrigger::Bind(Fields& fields) { FIELDS(m_targetCamera); }

void SideScrollingScenicBlockTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != m_targetCamera) return;
    // Set before the event, so that a handler asking visible() gets the new state.
    m_visible = true;
    Event_OnBecameVisible();
}

void SideScrollingScenicBlockTrigger::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != m_targetCamera) return;
    m_visible = false;
    Event_OnBecameInvisible();
}

void SideScrollingScenicBlockObject::OnWake() {
    m_blockTrigger = gameObject().GetInChildren<SideScrollingScenicBlockTrigger>(true);
}

// A contact may have come before this block subscribed, so the state is read once from the
// trigger.
void SideScrollingScenicBlockObject::OnStart() { m_visible = m_blockTrigger && m_blockTrigger->visible(); }

void SideScrollingScenicBlockObject::OnEnable() {
    if (!m_blockTrigger) return;
    m_blockTrigger->Event_OnBecameInvisible.Add(this, &SideScrollingScenicBlockObject::HandleInvisible);
    m_blockTrigger->Event_OnBecameVisible.Add(this, &SideScrollingScenicBlockObject::HandleVisible);
}

void SideScrollingScenicBlockObject::OnDisable() {
    if (m_blockTrigger) {
        m_blockTrigger->Event_OnBecameInvisible.RemoveAll(this);
        m_blockTrigger->Event_OnBecameVisible.RemoveAll(this);
    }
}

void SideScrollingScenicBlockObject::HandleInvisible() {
    // Only a block that was in view can report leaving it, so one that starts out of sight is not
    // moved.
    if (!m_visible) return;
    m_visible = false;
    Event_OnBecameInvisible(*this);
}

void SideScrollingScenicBlockObject::targetCamera(const std::string& tag) {
    // Takes effect once OnWake has found the trigger; until then the trigger keeps its own tag.
    if (m_blockTrigger) m_blockTrigger->m_targetCamera = tag;
}

void SideScrollingScenicBlockController::Bind(Fields& fields) { FIELDS(m_cameraTag, m_blockDistance); }

void SideScrollingScenicBlockController::OnWake() {
    // Counts every child, with or without a block component, since each is taken to fill one slot.
    m_blockPositionCount = gameObject().childCount();
    for (const auto& child : gameObject().children()) {
        if (const auto block =
                child ? child->Get<SideScrollingScenicBlockObject>() : Ref<SideScrollingScenicBlockObject>()) {
            m_blocks.push_back(block);
        }
    }
}

void SideScrollingScenicBlockController::OnEnable() {
    for (const auto& block : m_blocks) {
        if (!block) continue;
        block->targetCamera(m_cameraTag);
        block->Event_OnBecameInvisible.Add(this, &SideScrollingScenicBlockController::HandleInvisible);
    }
}

void SideScrollingScenicBlockController::OnDisable() {
    for (const auto& block : m_blocks) {
        if (block) block->Event_OnBecameInvisible.RemoveAll(this);
    }
}

void SideScrollingScenicBlockController::HandleInvisible(SideScrollingScenicBlockObject& block) {
    // The count is also the index of the next free slot. Three children 8 apart stand at 0, 8 and
    // 16; the first to vanish goes to 24 and the next to 32.
    block.transform().SetLocalPosition({m_blockDistance * float(m_blockPositionCount), 0, 0});
    ++m_blockPositionCount;
}

// Small helpers.

void SideScrollingCloudScroller::Bind(Fields& fields) { FIELDS(m_speed); }

void SideScrollingCloudScroller::OnWake() {
    m_sprite = Get<SpriteRenderer>();
    m_start = transform().localPosition().x;
}

void SideScrollingCloudScroller::OnUpdate() {
    // The picture holds its clouds twice, side by side: it drifts back across one of them, `m_speed` of it a second,
    // then starts over where it began, and no seam shows.
    if (!m_sprite) return;
    const float width = m_sprite->localRect().size().x * transform().localScale().x;
    // A zero width would make fmod return NaN, which m_offset would then carry into each later
    // frame.
    if (width <= 0) return;
    // With a width of 20 and a speed of 0.01 it drifts 0.1 units a second and wraps at 10, after
    // 100 seconds. A negative speed drifts the other way, as fmod keeps the sign.
    m_offset = std::fmod(m_offset + m_speed * width * 0.5f * Time::delta(), width * 0.5f);
    Vec3 at = transform().localPosition();
    at.x = m_start - m_offset;
    transform().SetLocalPosition(at);
}

void SideScrollingFaceCamera::OnUpdate() {
    // Copies the rotation whole instead of aiming at the camera, so such objects stay parallel to
    // the view wherever they stand.
    if (const auto camera = Camera::main()) transform().SetRotation(camera->transform().rotation());
}

void SideScrollingFollowCamera::OnFixedUpdate() {
    const auto camera = Camera::main();
    if (!camera) return;
    Vec3 at = transform().position();
    at.x = camera->transform().position().x;
    transform().SetPosition(at);
}
