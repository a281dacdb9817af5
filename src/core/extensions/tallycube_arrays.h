#pragma once

#include "core/extensions/extensions.h"

/// The cube characters' shared look-ups; here, the comparison of two grids.
namespace TallycubeGlobals {

/// The same grid (two missing ones count as the same), or both there with equal dimensions and equal items.
template <class T>
bool ArraysEqual(const Fernwick::Array2D<T>* a, const Fernwick::Array2D<T>* b) {
    return Fernwick::Extensions::NestedArrayEqual(a, b);
}

}  // namespace TallycubeGlobals
