/*
 * On waking, hands the object's MeshRenderer a rounded box built from the component's fields,
 * reusing a live mesh built earlier from equal values.
 */
#include "engine/render/mesh_shape.h"

#include <map>
#include <tuple>

#include "engine/content/fields.h"
#include "engine/render/mesh.h"
#include "engine/scene/log.h"

void MeshShape::Bind(Fields& fields) { FIELDS(m_shape, m_size, m_radius, m_segments); }

void MeshShape::OnWake() {
    auto* renderer = gameObject().FindComponent<MeshRenderer>();
    if (!renderer) {
        Log::Error("[MeshShape] '{}' has no MeshRenderer to shape", gameObject().Path());
        return;
    }
    using Key = std::tuple<float, float, float, float, int>;
    // Weak pointers, so the table keeps no mesh alive: once its last user lets go, the next equal
    // shape builds anew.
    static std::map<Key, std::weak_ptr<Mesh>> made;
    const int segments = std::clamp(m_segments, 1, 8);
    // Cut before keying: size (1, 0.2, 1) with radius 0.18 keys as 0.1.
    const float radius = std::clamp(m_radius, 0.0f, std::min({m_size.x, m_size.y, m_size.z}) * 0.5f);
    const Key key{m_size.x, m_size.y, m_size.z, radius, segments};
    Shared<Mesh> mesh = made[key].lock();
    if (!mesh) {
        mesh = Mesh::RoundedBox(m_size, radius, segments);
        made[key] = mesh;
    }
    renderer->mesh = std::move(mesh);
}
