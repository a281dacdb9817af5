/*
 * Converts between Euler angles and quaternions, parses colours, and does the geometry of boxes
 * and rays. The functions keep no state, and input without an answer, such as a malformed colour
 * or a ray that misses, gives an empty optional.
 */
#include "engine/scene/maths.h"

#include <array>
#include <charconv>
#include <utility>

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat x = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat y = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat z = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first. ToEuler reads its matrix on the strength of this order, so
    // the two must change together.
    return y * x * z;
}

Vec3 ToEuler(Quat q) {
    // The inverse of y * x * z: read the angles off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[column][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    // Near 90 degrees of x, y and z turn about the same line and cannot be told apart, so the
    // other branch sets z to 0 and gives the whole turn to y.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 degrees = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0) degrees[i] += 360;
        // Brings angles into 0 up to 360, so -90 reads as 270. A tiny negative angle would land at
        // almost 360 and is snapped to 0.
        if (degrees[i] >= 360 - 1e-4f) degrees[i] = 0;
    }
    return degrees;
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, unsigned>, 12> palette{{
        {"ink", 0x2b2350},
        {"cream", 0xfff6e0},
        {"coral", 0xff5d73},
        {"orange", 0xff8a3d},
        {"sun", 0xffd23f},
        {"green", 0x37c26b},
        {"teal", 0x22bfa5},
        {"blue", 0x3aa0f0},
        {"violet", 0x9b6bf2},
        {"locked", 0xc3c5d4},
        {"white", 0xffffff},
        {"black", 0x000000},
    }};
    for (const auto& [name, rgb] : palette) {
        if (text == name) return Hex(rgb);
    }
    if (text == "clear") return Color{1, 1, 1, 0};
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so the end check is what
    // rejects "#12g456".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return Hex(value);
    // For "#ff000080" the shift leaves ff0000 as the colour, and the low byte, 128, gives an alpha
    // of about 0.5.
    return Hex(value >> 8, float(value & 255) / 255);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Starts inside out, so that the first corner sets both ends. All eight corners are needed
    // because a rotation can make any of them the outermost.
    Bounds result{Vec3(INFINITY), Vec3(-INFINITY)};
    for (int i = 0; i < 8; ++i) {
        const Vec3 p = Vec3(matrix * Vec4(Corner(i), 1));
        result.min = glm::min(result.min, p);
        result.max = glm::max(result.max, p);
    }
    return result;
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float facing = glm::dot(direction, normal);
    if (std::abs(facing) < 1e-8f) return std::nullopt;
    // Measured in lengths of direction, so it is a true distance only when direction has length 1.
    // The normal may point either way, as its sign cancels out.
    const float distance = glm::dot(point - origin, normal) / facing;
    if (distance < 0) return std::nullopt;
    return distance;
}

std::optional<float> Ray::HitBox(const Bounds& box) const {
    // Narrows the stretch of the ray that lies between the box's faces, axis by axis. Starting at
    // 0 makes a ray from inside return 0 and rules out a box behind it.
    float nearest = 0, farthest = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        float a = (box.min[axis] - origin[axis]) / direction[axis];
        float b = (box.max[axis] - origin[axis]) / direction[axis];
        // A ray going down an axis meets the far face first: from 5 with direction -1, a box from
        // 2 to 4 gives 3 and 1, swapped to 1 and 3.
        if (a > b) std::swap(a, b);
        nearest = std::max(nearest, a);
        farthest = std::min(farthest, b);
        if (nearest > farthest) return std::nullopt;
    }
    return nearest;
}
