#pragma once

#include <string>

/// Where the game keeps what it writes for itself between runs.
namespace Paths {

/// The folder set by the app, else "tallycubes" under the XDG data home. It has no trailing slash.
std::string PersistentData();
/// An empty folder goes back to the default.
void SetPersistentData(std::string folder);

}  // namespace Paths
