#pragma once

#include <filesystem>
#include <string>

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

/// Why a file could not be written, as the log tells it, from an `errno` value: a full disk is named as such.
std::string WriteError(int error);

}  // namespace Paths
