#include "support/paths.h"

#include <cstdlib>

std::filesystem::path PackFile() {
    // A run by hand may play a pack of its own, kept apart from the one that the build rewrites.
    if (const char* pack = std::getenv("TALLYCUBES_PACK"); pack && *pack) return pack;
    return TALLYCUBES_PACK;
}
std::filesystem::path ProjectFolder() { return TALLYCUBES_ROOT; }
