#include "support/paths.h"

std::filesystem::path PackFile() { return TALLYCUBES_PACK; }
std::filesystem::path ProjectFolder() { return TALLYCUBES_ROOT; }
