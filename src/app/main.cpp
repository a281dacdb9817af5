/*
 * Starts the game and runs it to its end: types are registered before the runtime exists, while
 * the fallback font waits until the runtime is there to load it.
 */
#include <cstdio>
#include <stdexcept>

#include "app/options.h"
#include "app/start.h"
#include "app/types.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ReadCommandLine(argc, argv, Program::Game, exitCode);
    if (!options) return exitCode;
    try {
        RegisterTypes();
        Runtime runtime(options->runtime);
        PrepareGame(options->runtime.locale);
        runtime.Start(options->scene);
        exitCode = runtime.Run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tallycubes: %s\n", error.what());
        // Failures past the command line give 1, apart from the 2 that ReadCommandLine sets for
        // bad options.
        return 1;
    }
    return exitCode;
}
