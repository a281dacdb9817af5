/*
 * Implements the toolkit's non-template helpers. The two recursive finds share one depth-first
 * search and differ only in the test they pass to it. The value helpers take their arguments by
 * copy and return the result, so the caller's own colour or vector stays as it was.
 */
#include "core/extensions/extensions.h"

#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/scene/transform.h"

namespace Fernwick::Extensions {
namespace {

// Tests a child, then its whole subtree, before the next sibling. With children A (holding X) and
// B, the order is A, X, B, and the first match ends the search at every level.
template <class Matches>
Transform* FindDepthFirst(const GameObject& object, const Matches& matches) {
    for (const auto& child : object.childList()) {
        if (matches(*child)) return &child->transform();
        if (child->childCount() > 0) {
            if (Transform* found = FindDepthFirst(*child, matches)) return found;
        }
    }
    return nullptr;
}

}  // namespace

ChildSequence GetChildren(Node object) { return ChildSequence(object); }

Ref<GameObject> GetChildFirst(Node object) {
    const GameObject* parent = object.get();
    return parent && parent->childCount() > 0 ? parent->Child(0) : Ref<GameObject>();
}

Transform& RemoveAllChildren(Transform& transform, bool useImmediate) {
    const auto children = transform.gameObject().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Skips an empty entry, so neither destroy call is handed one.
        if (!*child) continue;
        if (useImmediate) {
            DestroyNow(*child);
        } else {
            Destroy(*child);
        }
    }
    return transform;
}

Ref<Transform> FindChildRecursive(const Transform& transform, std::string_view name) {
    return FindDepthFirst(transform.gameObject(), [name](const GameObject& child) { return child.name == name; });
}

Ref<Transform> FindChildWithTag(const Transform& transform, std::string_view tag) {
    return FindDepthFirst(transform.gameObject(), [tag](const GameObject& child) { return child.tag == tag; });
}

int ToInt(float value) {
    // 2^31 is exact as a float; anything at or past it, or NaN, has no 32-bit value.
    constexpr float kLimit = 2147483648.0f;
    // Written as a negated range test because NaN fails both comparisons and so lands here too.
    // -2147483648 itself passes, since the lower bound is inclusive.
    if (!(value >= -kLimit && value < kLimit)) return std::numeric_limits<int>::min();
    return int(std::trunc(value));
}

// Clamp(5, 10, 3) raises 5 to 10, then cuts it to 3.
int Clamp(int value, int lower, int upper) { return std::min(std::max(value, lower), upper); }

// Clamp(5, 10, 3) returns 10 at the first test. NaN fails both tests and comes back unchanged.
float Clamp(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

Color AdjustR(Color color, float value) {
    color.r = value;
    return color;
}
Color AdjustG(Color color, float value) {
    color.g = value;
    return color;
}
Color AdjustB(Color color, float value) {
    color.b = value;
    return color;
}
Color AdjustA(Color color, float value) {
    color.a = value;
    return color;
}
Vec3 AdjustX(Vec3 vector, float value) { return {value, vector.y, vector.z}; }
Vec3 AdjustY(Vec3 vector, float value) { return {vector.x, value, vector.z}; }
Vec3 AdjustZ(Vec3 vector, float value) { return {vector.x, vector.y, value}; }
Vec2 AdjustX(Vec2 vector, float value) { return {value, vector.y}; }
Vec2 AdjustY(Vec2 vector, float value) { return {vector.x, value}; }

// The bound is inclusive, so a precision of 0 still accepts equal finite values. NaN never
// matches.
bool AlmostEquals(float a, float b, float precision) { return std::fabs(a - b) <= precision; }

bool ContainsParam(const Animator& animator, std::string_view name) {
    // Kept in a local so that the search and the end it is compared with use the same sequence.
    const auto names = animator.parameters();
    return std::ranges::find(names, name) != names.end();
}

}  // namespace Fernwick::Extensions
