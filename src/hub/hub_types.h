#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Makes the hub's components and records known to content.
void RegisterHubTypes();

/// The commands that the hub adds to the playtest driver: `records` and `launch LABEL`. Each takes the rest of the
/// line and answers a JSON object's members without braces, or throws `std::runtime_error`.
using HubCommand = std::function<std::string(const std::string& arguments)>;
std::vector<std::pair<std::string, HubCommand>> HubPlaytestCommands();
