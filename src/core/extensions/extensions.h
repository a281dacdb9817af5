#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extensions/array_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/maths.h"
#include "engine/scene/random.h"

class Animator;

namespace Fernwick {

/// The direct children of an object, read as the walk goes, so that children may come and go meanwhile. It ends
/// early if the parent itself is destroyed.
class ChildSequence : public std::ranges::view_interface<ChildSequence> {
public:
    class Iterator {
    public:
        using value_type = GameObject;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Ref<GameObject> parent, int index) : m_parent(parent), m_index(index) {}

        GameObject& operator*() const { return *m_parent->Child(m_index); }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        void operator++(int) { ++m_index; }
        bool operator==(std::default_sentinel_t) const { return !m_parent || m_index >= m_parent->childCount(); }

    private:
        Ref<GameObject> m_parent;
        int m_index = 0;
    };

    ChildSequence() = default;
    explicit ChildSequence(Node parent) : m_parent(parent.get()) {}

    Iterator begin() const { return {m_parent, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Ref<GameObject> m_parent;
};

/// The maker's toolkit: children of objects, clamps, colour and vector setters, and list and array helpers.
namespace Extensions {

/// The direct children, in order, as the walk reaches them.
ChildSequence GetChildren(Node object);

/// For each direct child in order, its component of type `T`, or an empty reference where it has none.
template <class T>
auto GetChildrenComponent(Node object) {
    return GetChildren(object) | std::views::transform([](GameObject& child) { return child.Get<T>(); });
}

/// Empty when there are no children.
Ref<GameObject> GetChildFirst(Node object);

/// Destroys the children from the last to the first: at once with `useImmediate`, else at the end of the frame.
Transform& RemoveAllChildren(Transform& transform, bool useImmediate);

/// Depth first, a node before its descendants, earlier siblings first; the transform itself is not tested.
Ref<Transform> FindChildRecursive(const Transform& transform, std::string_view name);
Ref<Transform> FindChildWithTag(const Transform& transform, std::string_view tag);

/// Truncates toward zero. What does not fit in 32 bits, infinities and NaN give -2147483648, as the hardware does.
int ToInt(float value);

/// min(max(value, lower), upper): with lower above upper, upper wins.
int Clamp(int value, int lower, int upper);
/// Tests against lower first: with lower above upper, lower wins.
float Clamp(float value, float lower, float upper);

Color AdjustR(Color color, float value);
Color AdjustG(Color color, float value);
Color AdjustB(Color color, float value);
Color AdjustA(Color color, float value);
Vec3 AdjustX(Vec3 vector, float value);
Vec3 AdjustY(Vec3 vector, float value);
Vec3 AdjustZ(Vec3 vector, float value);
Vec2 AdjustX(Vec2 vector, float value);
Vec2 AdjustY(Vec2 vector, float value);

bool AlmostEquals(float a, float b, float precision);

/// Whether one of the animator's parameters has exactly that name.
bool ContainsParam(const Animator& animator, std::string_view name);

/// Draws from the shared generator, so a seeded run repeats.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count - 1; ++i) {
        const int j = ::Random::Range(i, count);
        using std::swap;
        swap(list[size_t(i)], list[size_t(j)]);
    }
}

/// A new list of the same items; items that are pointers or references still point at the same things.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

/// 0 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return ::Random::Range(0, int(list.size()));
}

/// Throws `std::out_of_range` on an empty list.
template <class T>
T& Random(std::vector<T>& list) {
    return list.at(size_t(RandomIndex(list)));
}
template <class T>
const T& Random(const std::vector<T>& list) {
    return list.at(size_t(RandomIndex(list)));
}

/// An index outside the list logs an error and changes nothing.
template <class T>
void Swap(std::vector<T>& list, int firstIndex, int secondIndex) {
    const int count = int(list.size());
    if (firstIndex < 0 || secondIndex < 0 || firstIndex >= count || secondIndex >= count) {
        Log::Error("[Extensions] Swap: index {} or {} is outside a list of {}", firstIndex, secondIndex, count);
        return;
    }
    if (firstIndex == secondIndex) return;
    using std::swap;
    swap(list[size_t(firstIndex)], list[size_t(secondIndex)]);
}

/// Cuts the list to `size`, or pads it with copies of `element`. A negative size logs an error and changes nothing.
template <class T>
void Resize(std::vector<T>& list, int size, const T& element) {
    if (size < 0) {
        Log::Error("[Extensions] Resize: size {} is negative", size);
        return;
    }
    if (size_t(size) < list.size()) {
        list.erase(list.begin() + size, list.end());
    } else if (size_t(size) > list.size()) {
        list.reserve(size_t(size));
        list.insert(list.end(), size_t(size) - list.size(), element);
    }
}

/// An index outside the list logs an error and changes nothing.
template <class T>
void MoveItemAtIndexToFront(std::vector<T>& list, int index) {
    if (index < 0 || index >= int(list.size())) {
        Log::Error("[Extensions] MoveItemAtIndexToFront: index {} is outside a list of {}", index, list.size());
        return;
    }
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

/// The same array (two missing ones count as the same), or both there with equal items in order.
template <class T>
bool ArrayEqual(const std::vector<T>* a, const std::vector<T>* b) {
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i) {
        if (!((*a)[i] == (*b)[i])) return false;
    }
    return true;
}

/// The same grid (two missing ones count as the same), or both there with equal dimensions and equal items.
template <class T>
bool NestedArrayEqual(const Array2D<T>* a, const Array2D<T>* b) {
    if (a == b) return true;
    if (!a || !b || a->rows() != b->rows() || a->columns() != b->columns()) return false;
    for (size_t row = 0; row < a->rows(); ++row) {
        for (size_t column = 0; column < a->columns(); ++column) {
            if (!(a->at(row, column) == b->at(row, column))) return false;
        }
    }
    return true;
}

}  // namespace Extensions
}  // namespace Fernwick
