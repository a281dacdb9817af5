/*
 * Reads commands from standard input, one a line, and prints Playtest's answer to each until it
 * has finished or the input ends.
 */
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "playtest.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ReadCommandLine(argc, argv, Program::Playtest, exitCode);
    if (!options) return exitCode;
    try {
        Playtest playtest(*options);
        std::string line;
        while (!playtest.finished() && std::getline(std::cin, line)) {
            // The flush lets a waiting program read each answer at once.
            std::cout << playtest.Handle(line) << std::endl;
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
    return 0;
}
