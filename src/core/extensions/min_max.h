#pragma once

#include <string>

namespace Fernwick {

/// A range of floats, such as a camera's bounds along one axis.
struct MinMax {
    float Min = 0, Max = 0;

    MinMax() = default;
    MinMax(int min, int max) : Min(float(min)), Max(float(max)) {}

    template <class Fields>
    void Bind(Fields& fields) {
        fields("Min", Min);
        fields("Max", Max);
    }

    float Size() const { return Max - Min; }
    /// Rounded to the nearest integer, halves to the even one: 2.5 gives 2, 3.5 gives 4.
    int MinInt() const;
    int MaxInt() const;
    /// "MinMax (min=2.5, max=4)".
    std::string ToString() const;

    bool operator==(const MinMax&) const = default;
};

}  // namespace Fernwick
