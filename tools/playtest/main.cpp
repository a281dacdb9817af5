#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "playtest.h"

int main(int argc, char** argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv, Program::Playtest);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 2;
    }
    if (options.help) {
        std::fputs(Usage(Program::Playtest).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(VersionLine().c_str());
        return 0;
    }
    options.runtime.pack = FindPack(argv[0]);
    try {
        Playtest playtest(options);
        std::string line;
        while (!playtest.finished() && std::getline(std::cin, line)) {
            std::cout << playtest.Handle(line) << std::endl;
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
    return 0;
}
