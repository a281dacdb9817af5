#pragma once

#include <filesystem>

/// The baked pack that tests play, and the project's folder.
std::filesystem::path PackFile();
std::filesystem::path ProjectFolder();
