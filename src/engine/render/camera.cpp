/*
 * Builds view and projection matrices from a camera's fields and transform, and uses them to carry
 * points between screen pixels and the world. No matrix is kept: each call works from the current
 * fields, transform and screen size. Running cameras are listed by rising depth, and the main one
 * is picked from that list.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

void Camera::Bind(Fields& fields) {
    fields("orthographic", m_orthographic);
    fields("orthographicSize", m_orthographicSize);
    fields("fieldOfView", m_fieldOfView);
    fields("nearClip", m_near);
    fields("farClip", m_far);
    fields("depth", m_depth);
    fields("backgroundColor", m_background);
    fields("clear", m_clear);
    // A list of layer names, or the bits as a number.
    if (const Data* mask = fields.Take("cullingMask")) {
        if (mask->isList()) {
            // A list replaces the mask held before, so an empty one leaves no layers.
            m_cullingMask = 0;
            for (const Data& layer : mask->items) m_cullingMask |= Layers::Bit(layer.text);
        } else {
            int bits = 0;
            fields.Read(*mask, bits);
            // The cast keeps the bit pattern: -1 sets all 32 bits.
            m_cullingMask = uint32_t(bits);
        }
    }
}

Ref<Camera> Camera::main() {
    const auto all = All();
    for (const auto& camera : all) {
        if (camera->gameObject().tag == "MainCamera") return camera;
    }
    // With no running camera tagged, the one of lowest depth stands in.
    return all.empty() ? Ref<Camera>() : all.front();
}

std::vector<Ref<Camera>> Camera::All() {
    auto all = World::FindAll<Camera>();
    std::erase_if(all, [](const Ref<Camera>& camera) { return !camera || !camera->running(); });
    // Stable, so cameras of equal depth keep the order they were found in.
    std::ranges::stable_sort(all, {}, [](const Ref<Camera>& camera) { return camera->depth(); });
    return all;
}

float Camera::aspect() const { return Screen::aspect(); }

Mat4 Camera::view() const {
    // Scale plays no part in what a camera sees.
    const Transform& at = transform();
    const Mat4 placed = glm::translate(Mat4(1), at.position()) * glm::mat4_cast(at.rotation());
    return glm::inverse(placed);
}

Mat4 Camera::projection() const {
    // Keeps the planes apart, as the projection divides by their distance: 0 and 0 become 0.0001
    // and 0.0011.
    const float nearClip = std::max(m_near, 1e-4f), farClip = std::max(m_far, nearClip + 1e-3f);
    if (m_orthographic) {
        const float halfHeight = std::max(m_orthographicSize, 1e-4f), halfWidth = halfHeight * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    const float fov = glm::radians(std::clamp(m_fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect(), nearClip, farClip);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixelAndDepth) const {
    const Vec2 screen = Screen::size();
    const Mat4 proj = projection();
    // The depth is a distance along the camera's forward axis; projecting a point on that axis
    // gives the matching clip depth.
    const Vec4 clip = proj * Vec4(0, 0, pixelAndDepth.z, 1);
    const float ndcZ = clip.w != 0 ? clip.z / clip.w : 0;
    // On a screen 1280 wide, pixel 320 becomes -0.5.
    const Vec2 ndc = Vec2(pixelAndDepth) / screen * 2.0f - 1.0f;
    const Vec4 world = glm::inverse(proj * view()) * Vec4(ndc, ndcZ, 1);
    return world.w != 0 ? Vec3(world) / world.w : Vec3(world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 eye = view() * Vec4(world, 1);
    const Vec4 clip = projection() * eye;
    // In perspective w equals the eye depth, so a point level with the camera has no place on
    // screen.
    if (clip.w == 0) return {0, 0, eye.z};
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc * 0.5f + 0.5f) * Screen::size(), eye.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 nearPoint = ScreenToWorldPoint({pixel, m_near});
    if (m_orthographic) return {nearPoint, transform().forward()};
    // Any second depth under the same pixel gives the direction.
    const Vec3 farPoint = ScreenToWorldPoint({pixel, m_near + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}
