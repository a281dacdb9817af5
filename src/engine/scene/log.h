#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

/// The log. It may be written from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Also writes every line to a rotating file; an empty name stops that.
void SetFile(const std::string& file);
/// Lines below this level stay off the terminal. TALLYCUBES_VERBOSE=1 shows all of them.
void SetTerminalLevel(Level level);

/// The error lines since the last call.
std::vector<std::string> TakeErrors();
/// The latest lines of every level since the last call.
std::vector<std::string> TakeLines();

/// Runs game code. What it throws is logged, and the frame goes on.
template <class F>
void Guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

}  // namespace Log
