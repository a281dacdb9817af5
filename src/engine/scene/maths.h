#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that eases may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

/// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Reads "#rrggbb", "#rrggbbaa" or a name of the palette, such as "ink".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    bool Contains(Vec3 p) const { return Intersects({p, p}); }
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
    void Include(const Bounds& o) { *this = {glm::min(min, o.min), glm::max(max, o.max)}; }
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// The distance to the plane, unless the ray runs along it or away from it.
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const;
    std::optional<float> HitBox(const Bounds& box) const;
};
