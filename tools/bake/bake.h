#pragma once

#include <filesystem>

/// Turns the project's content/ into the pack: every step in order, stopping after the first that refuses anything.
/// Returns the exit code, having printed progress and the problems.
int Bake(const std::filesystem::path& root, const std::filesystem::path& pack, const std::filesystem::path& cache);
