#pragma once

#include <string_view>

namespace Games::Utils {

/// The prefixes of content identifiers for letter characters and their trace records.
struct Defines {
    static constexpr std::string_view LETTERCUBE_ASSET_PREFIX = "Character Asset ";
    static constexpr std::string_view TRACE_CONFIG_SINGLE_PREFIX = "TraceObject_letter_";
    static constexpr std::string_view TRACE_CONFIG_PLURAL_PREFIX = "TraceObject_letters_";
};

}  // namespace Games::Utils
