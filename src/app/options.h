#pragma once

#include <optional>
#include <string>

#include "engine/runtime.h"

/// What the command line asks of the game or of `playtest`.
struct Options {
    RuntimeOptions runtime;
    /// The scene to open once the game has started; empty for the usual start.
    std::string scene;
    bool help = false, version = false;
};

enum class Program { Game, Playtest };

/// Throws `std::invalid_argument` with a line for the user when an option is unknown or malformed.
Options ParseOptions(int argc, char** argv, Program program);
std::string Usage(Program program);
std::string VersionLine();
/// Reads the command line for `program`, with the pack found. It answers --help and --version and refuses bad options
/// itself, saying so on the terminal; then it gives no options and sets `exitCode`.
std::optional<Options> ReadCommandLine(int argc, char** argv, Program program, int& exitCode);
/// Where the baked content is: $TALLYCUBES_PACK, else beside the program as built or as installed.
std::filesystem::path FindPack(const char* argv0);
