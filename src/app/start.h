#pragma once

/// What the game sets up once its content is mounted, before the first scene: the fonts that stand in for glyphs
/// that the chosen font lacks, such as Hangul.
void PrepareGame();
