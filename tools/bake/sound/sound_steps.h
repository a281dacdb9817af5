#pragma once

class Bakery;

/// Renders content/music/*.abc into looping tunes (kind "music"), and content/sound/*.abc into effects.
void BakeMusic(Bakery& bakery);
/// Adds the effects made by rule (kind "sound", under "sound/").
void BakeEffects(Bakery& bakery);
/// Speaks every line of content/lines in every locale, or takes its recording from content/voice; packs each as
/// "voice/<locale>/<key>" with its mouth shapes at "mouth/<locale>/<key>", each locale's texts as "text/<locale>", and
/// an audio configuration "vo/<key>" for each line.
void BakeVoices(Bakery& bakery);
