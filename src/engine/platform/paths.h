#pragma once

#include <filesystem>

/// Where the game keeps what it writes: the user's XDG folders, or all under one folder when a data folder is given.
namespace Paths {

/// An empty folder goes back to the user's own folders.
void SetDataDir(const std::filesystem::path& folder);

std::filesystem::path Data();
std::filesystem::path Cache();
std::filesystem::path Config();
/// Logs live here.
std::filesystem::path State();
/// Where pictures the child saves go.
std::filesystem::path Pictures();

}  // namespace Paths
