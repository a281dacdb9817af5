#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Draws what its layer mask picks, from where it stands. Cameras draw in order of depth, the lowest first.
class Camera : public Component {
public:
    enum class Clear { Color, Depth, Nothing };

    void Bind(Fields& fields) override;

    /// The enabled camera tagged "MainCamera", else the first enabled one.
    static Ref<Camera> main();
    /// The enabled cameras, lowest depth first.
    static std::vector<Ref<Camera>> All();

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the view's height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// The vertical field of view, degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float nearClip() const { return m_near; }
    float farClip() const { return m_far; }
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    uint32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color) { m_background = color; }
    Clear clear() const { return m_clear; }
    void SetClear(Clear clear) { m_clear = clear; }
    /// When set, see-through things that tie on layer and order are drawn farthest along this world axis first,
    /// in place of farthest from the camera first.
    const std::optional<Vec3>& transparencySortAxis() const { return m_transparencySortAxis; }
    void SetTransparencySortAxis(std::optional<Vec3> axis) { m_transparencySortAxis = axis; }
    /// Width over height of what it draws into.
    float aspect() const;

    Mat4 view() const;
    Mat4 projection() const;
    /// Window pixels from the bottom left, and a depth in world units in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 pixelAndDepth) const;
    /// Window pixels from the bottom left, and the depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 pixel) const;

private:
    bool m_orthographic = false;
    float m_orthographicSize = 5, m_fieldOfView = 60, m_near = 0.3f, m_far = 1000, m_depth = 0;
    uint32_t m_cullingMask = ~0u;
    Color m_background = Color::Hex(0x87ceeb);
    Clear m_clear = Clear::Color;
    std::optional<Vec3> m_transparencySortAxis;
};
