#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Lists of plain values to and from JSON, wrapped as the object {"Items": [...]}.
namespace Fernwick::Extensions::JsonHelper {

/// Compact text, such as {"Items":[1,2]}. Made for bool, int, int64_t, uint32_t, float, double and std::string.
template <class T>
std::string ToJson(const std::vector<T>& array);

/// The items of such a text. Text that is not JSON, or has no "Items" list of that type, logs an error and gives an
/// empty list.
template <class T>
std::vector<T> FromJson(std::string_view json);

}  // namespace Fernwick::Extensions::JsonHelper
