/*
 * Converts between lists and a JSON object with a single list inside. Writing passes each item
 * through a helper that treats floats specially; reading checks the wrapper's shape before
 * converting, and turns the JSON library's exceptions into a log entry and an empty list.
 */
#include "core/extensions/json_helper.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"

namespace Fernwick::Extensions::JsonHelper {
namespace {

constexpr const char* kItems = "Items";

template <class T>
nlohmann::json Written(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        // Through the shortest text of the float, so that 0.1f is written 0.1 and not as the double it widens to.
        return std::stod(fmt::format("{}", value));
    } else {
        return value;
    }
}

}  // namespace

template <class T>
std::string ToJson(const std::vector<T>& array) {
    // Starts as an array, so an empty list is written as [] and not null.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : array) items.push_back(Written<T>(item));
    nlohmann::json wrapper = nlohmann::json::object();
    wrapper[kItems] = std::move(items);
    return wrapper.dump();
}

template <class T>
std::vector<T> FromJson(std::string_view json) {
    try {
        const auto wrapper = nlohmann::json::parse(json);
        // The order matters: the key is looked up only once the value is known to be an object
        // that has it.
        if (!wrapper.is_object() || !wrapper.contains(kItems) || !wrapper[kItems].is_array()) {
            Log::Error("[JsonHelper] FromJson: no \"{}\" list in {}", kItems, json);
            return {};
        }
        // One item of the wrong kind throws, so the whole list is dropped and no partial result is
        // returned.
        return wrapper[kItems].get<std::vector<T>>();
    } catch (const nlohmann::json::exception& error) {
        Log::Error("[JsonHelper] FromJson: {}", error.what());
        return {};
    }
}

// The templates are defined in this source file, so a further item type needs its own line below
// or its callers will not link.
#define TALLY_JSON_HELPER(T)                               \
    template std::string ToJson<T>(const std::vector<T>&); \
    template std::vector<T> FromJson<T>(std::string_view);
TALLY_JSON_HELPER(bool)
TALLY_JSON_HELPER(int)
TALLY_JSON_HELPER(int64_t)
TALLY_JSON_HELPER(uint32_t)
TALLY_JSON_HELPER(float)
TALLY_JSON_HELPER(double)
TALLY_JSON_HELPER(std::string)
#undef TALLY_JSON_HELPER

}  // namespace Fernwick::Extensions::JsonHelper
