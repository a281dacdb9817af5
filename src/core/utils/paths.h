#pragma once

#include <string>

/// Where the game keeps what it writes for itself between runs.
namespace Paths {

/// The folder set here, else the game's data folder. It has no trailing slash.
std::string PersistentData();
/// An empty folder goes back to the default.
void SetPersistentData(std::string folder);

}  // namespace Paths
