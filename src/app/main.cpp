#include <cstdio>
#include <stdexcept>

#include "app/options.h"
#include "app/start.h"
#include "app/types.h"

int main(int argc, char** argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv, Program::Game);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "tallycubes: %s\n", error.what());
        return 2;
    }
    if (options.help) {
        std::fputs(Usage(Program::Game).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(VersionLine().c_str());
        return 0;
    }
    options.runtime.pack = FindPack(argv[0]);
    try {
        RegisterTypes();
        Runtime runtime(options.runtime);
        PrepareGame();
        runtime.Start(options.scene);
        runtime.Run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tallycubes: %s\n", error.what());
        return 1;
    }
    return 0;
}
