#pragma once

#include <string>

/// What the game sets up once its content is mounted, before the first scene: the fonts that stand in for glyphs
/// that the chosen font lacks, such as Hangul, and the language asked for on the command line, if any.
void PrepareGame(const std::string& locale = "");
