#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

/// Names are known for the values from 0 up to this; specialise it for a longer enumeration.
template <class E>
inline constexpr int kEnumLimit = 40;

namespace detail {

template <auto Value>
constexpr auto NameOfValue() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view value = signature.substr(0, signature.size() - 1);
    const size_t start = value.find_last_of(": )");
    return value[start] == ')' ? std::string_view() : value.substr(start + 1);
}

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{NameOfValue<E(I)>()...};
}(std::make_integer_sequence<int, kEnumLimit<E>>());

}  // namespace detail

/// The name of a value of an `enum class`, as it is spelt in the code; empty when it has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    return int(value) >= 0 && int(value) < kEnumLimit<E> ? detail::kEnumNames<E>[int(value)] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < kEnumLimit<E> && !name.empty(); ++i) {
        if (detail::kEnumNames<E>[i] == name) return E(i);
    }
    return std::nullopt;
}
