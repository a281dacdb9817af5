/*
 * Reads three paths from the command line and hands them to Bake, whose result is the exit code. A
 * bad command line returns 2 before any baking starts.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include "bake/bake.h"

namespace {
constexpr const char* kUsage = "usage: bake --root DIR --pack FILE --cache DIR\n";
}

int main(int argc, char** argv) {
    std::filesystem::path root, pack, cache;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::printf("%sTurns content/ into the pack that the game loads.\n", kUsage);
            return 0;
        }
        // Options may come in any order, and a repeated one keeps its last value.
        std::filesystem::path* value = option == "--root"    ? &root
                                       : option == "--pack"  ? &pack
                                       : option == "--cache" ? &cache
                                                             : nullptr;
        // Also catches a known option that ends the line, so that argv[++i] below stays within
        // argc.
        if (!value || i + 1 >= argc) {
            std::fprintf(stderr, "bake: %s %s\n%s", value ? "a value is missing after" : "unknown option",
                         option.c_str(), kUsage);
            return 2;
        }
        *value = argv[++i];
    }
    if (root.empty() || pack.empty() || cache.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    return Bake(root, pack, cache);
}
