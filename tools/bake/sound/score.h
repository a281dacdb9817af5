#pragma once

#include <filesystem>
#include <string>

#include "bake/sound/signal.h"

/// The General MIDI sound font that scores are played with.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// How long a MIDI file lasts, to the beat nearest its last tick, following its changes of tempo. Throws
/// `std::runtime_error` when it is not a MIDI file.
double MidiSeconds(const std::string& midi);

/// Plays an ABC score with real instrument samples, in stereo at 48 kHz. A loop comes back exactly as long as the
/// score, with its ringing tail folded into its start; a one-off keeps its tail, with the silence after it cut.
/// Works in `folder`. Throws `std::runtime_error` when the score cannot be read.
Sound RenderScore(const std::string& abc, const std::filesystem::path& folder, bool loop);
