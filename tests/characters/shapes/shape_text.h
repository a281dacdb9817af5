#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <string>
#include <vector>

/// Writes a small shape map as the editor would: layers by name, each row by row from the top.
inline std::string ShapeText(
    int width, int height, const std::map<std::string, std::vector<int>>& layers,
    const std::string& properties = R"([{"name": "Default", "type": "bool", "value": true}])") {
    std::string list;
    for (const auto& [name, data] : layers) {
        if (!list.empty()) list += ",";
        list += fmt::format(R"({{"name": "{}", "type": "tilelayer", "data": [{}]}})", name, fmt::join(data, ","));
    }
    return fmt::format(R"({{"width": {}, "height": {}, "layers": [{}], "properties": {}}})", width, height, list,
                       properties);
}
