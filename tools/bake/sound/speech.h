#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/signal.h"

struct Data;

/// A synthetic voice: which speech engine says a line, and how. It only turns text into sound; trimming, levelling,
/// encoding and mouth shapes happen afterwards, so that a recording can stand in for it.
struct SpeechVoice {
    std::string engine;  // "festival", "flite" or "espeak"
    std::string name;    // the engine's voice, such as "cmu_us_slt_arctic_hts", "rms" or "fr+f3"
    /// festival: how long the speech lasts, 1 as the voice has it; espeak: words a minute.
    float rate = 0;
    /// flite: semitones up (or down); espeak: its pitch, 0 to 99. 0 leaves the voice's own.
    float pitch = 0;

    /// Reads `{engine, voice, rate, pitch}`; throws `std::runtime_error`, with file and line, for a bad entry.
    static SpeechVoice FromData(const Data& data);
    /// Everything that changes the sound, for the cache.
    std::string Describe() const;
};

/// Says each text in the voice, in one process for the whole batch where the engine allows. Works in `folder`.
/// Throws `std::runtime_error` when the engine fails.
std::vector<Sound> Speak(const SpeechVoice& voice, const std::vector<std::string>& texts,
                         const std::filesystem::path& folder);
