// Prints the game's performance figures as one JSON object: start-up, the main menu's frame time and draw calls, and
// memory.
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/options.h"
#include "app/start.h"
#include "app/types.h"
#include "engine/content/scenes.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The most memory the process has held, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ReadCommandLine(argc, argv, Program::Playtest, exitCode);
    if (!options) return exitCode;
    try {
        const auto start = Clock::now();
        RegisterTypes();
        Runtime runtime(options->runtime);
        PrepareGame();
        const double opened = MillisecondsSince(start);
        runtime.Start("");
        // Start-up runs on game time as fast as it can, so this is the work it takes, not the wait a child sees.
        int frames = 0;
        while (Scenes::activeName() != "hub_main_menu" && frames < 60 * 30) {
            runtime.Frame(1.0f / 60, false);
            ++frames;
        }
        const double home = MillisecondsSince(start);
        for (int i = 0; i < 30; ++i) runtime.Frame(1.0f / 60, true);
        constexpr int kMeasured = 120;
        double worst = 0;
        const auto drawing = Clock::now();
        for (int i = 0; i < kMeasured; ++i) {
            const auto frame = Clock::now();
            runtime.Frame(1.0f / 60, true);
            worst = std::max(worst, MillisecondsSince(frame));
        }
        const double average = MillisecondsSince(drawing) / kMeasured;
        const auto stats = Renderer::lastFrame();
        const nlohmann::json figures = {
            {"window_ms", opened},
            {"to_main_menu_ms", home},
            {"to_main_menu_game_seconds", frames / 60.0},
            {"main_menu_frame_ms", average},
            {"main_menu_worst_frame_ms", worst},
            {"main_menu_draw_calls", stats.drawCalls},
            {"size", {options->runtime.size.x, options->runtime.size.y}},
            {"peak_memory_mb", PeakMegabytes()},
        };
        std::cout << figures.dump() << std::endl;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
