#pragma once

#include <array>

#include "bake/sound/sound_steps.h"

class Bakery;

// Each step reads the sources and what the steps before it made, and adds its items to the pack.
void BakeGenerators(Bakery& bakery);
void BakePictures(Bakery& bakery);
void BakeFonts(Bakery& bakery);
/// JSON files, as text.
void BakeTexts(Bakery& bakery);
/// Short video clips drawn from their descriptions.
void BakeClips(Bakery& bakery);
/// Records, templates and scenes: checked last, against everything else that the pack holds.
void BakeObjects(Bakery& bakery);
/// The characters' pictures, drawn from the figures as the game builds them, and named in their content assets.
void BakeFigures(Bakery& bakery);
/// The clips whose friends are the figures, drawn again from the figures' pictures.
void BakeFigureClips(Bakery& bakery);
/// The songs and videos, with the friends as the game builds them, their sound in each language, and their thumbnails.
void BakeShows(Bakery& bakery);
/// The fonts' glyphs for the characters of the game's words, drawn as the game would draw them.
void BakeGlyphs(Bakery& bakery);

struct BakeStep {
    const char* title;
    void (*run)(Bakery&);
};

/// The steps in the order they run. Sound steps go before the objects, which may name what they make.
inline constexpr std::array kBakeSteps{
    BakeStep{"generators", BakeGenerators},
    BakeStep{"pictures", BakePictures},
    BakeStep{"fonts", BakeFonts},
    BakeStep{"texts", BakeTexts},
    BakeStep{"music", BakeMusic},
    BakeStep{"effects", BakeEffects},
    BakeStep{"voices", BakeVoices},
    BakeStep{"clips", BakeClips},
    BakeStep{"objects", BakeObjects},
    BakeStep{"figures", BakeFigures},
    BakeStep{"figure clips", BakeFigureClips},
    BakeStep{"shows", BakeShows},
    BakeStep{"glyphs", BakeGlyphs},
};
