/*
 * Routes log lines from any thread to the terminal, to two bounded lists in memory and to an
 * optional file. The formatting helpers end in Write, which does all the routing, and TakeErrors
 * and TakeLines empty the lists for their caller. One mutex guards the shared state, so lines from
 * different threads do not mix.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>

namespace Log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> errors;
    std::deque<std::string> lines;
    std::ofstream file;
    std::string fileName;
    size_t fileBytes = 0;
    // Only the presence of the variable is tested, so even a value of 0 turns on full output.
    Level terminal = std::getenv("TALLYCUBES_VERBOSE") ? Level::Info : Level::Warning;
};

State& state() {
    static State s;
    return s;
}

constexpr size_t kKeptLines = 500, kKeptErrors = 1000;
constexpr size_t kFileLimit = 4 << 20;  // bytes before the log file rolls over

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Write(Level level, const std::string& line) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    const std::string text = fmt::format("{}: {}", Prefix(level), line);
    if (level >= s.terminal) std::fprintf(stderr, "%s\n", text.c_str());
    // When full, this list keeps the earliest errors and drops new ones, whereas the list of lines
    // below drops its oldest.
    if (level == Level::Error && s.errors.size() < kKeptErrors) s.errors.push_back(line);
    s.lines.push_back(text);
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
    if (s.file.is_open()) {
        s.file << text << '\n';
        // Flushing after each line keeps the file current if the process dies soon after.
        s.file.flush();
        s.fileBytes += text.size() + 1;
        if (s.fileBytes > kFileLimit) {
            s.file.close();
            std::error_code ignored;
            // The single ".1" file is replaced at each rollover. With the error code, a failed
            // rename does not throw out of a logging call.
            std::filesystem::rename(s.fileName, s.fileName + ".1", ignored);
            s.file.open(s.fileName, std::ios::trunc);
            s.fileBytes = 0;
        }
    }
}

void SetFile(const std::string& file) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Closing when no file is open sets the stream's fail flag, which a successful open clears
    // again.
    s.file.close();
    s.fileName = file;
    s.fileBytes = 0;
    if (!file.empty()) s.file.open(file, std::ios::app);
}

void SetTerminalLevel(Level level) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.terminal = std::getenv("TALLYCUBES_VERBOSE") ? Level::Info : level;
}

std::vector<std::string> TakeErrors() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    return std::exchange(s.errors, {});
}

std::vector<std::string> TakeLines() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    std::vector<std::string> all(s.lines.begin(), s.lines.end());
    s.lines.clear();
    return all;
}

}  // namespace Log
