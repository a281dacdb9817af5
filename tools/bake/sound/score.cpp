/*
 * Renders an ABC score to stereo samples in three stages: abc2midi writes a MIDI file, MidiSeconds
 * works out how long it lasts, and FluidSynth plays it block by block into memory. The measured
 * length, not the moment when the player stops, decides where the score ends and its ringing tail
 * begins. A loop then folds that tail onto its start, while a one-off is trimmed.
 */
#include "bake/sound/score.h"

#include <fluidsynth.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "bake/bakery.h"

namespace {

// Reads a big-endian number, as MIDI stores them. The checked access throws when the file ends too
// early.
uint32_t Big(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | uint8_t(bytes.at(at + i));
    return value;
}

}  // namespace

double MidiSeconds(const std::string& midi) {
    if (midi.size() < 14 || midi.compare(0, 4, "MThd") != 0) throw std::runtime_error("not a MIDI file");
    const uint32_t division = Big(midi, 12, 2);
    // The top bit marks timing by frames a second, for which the tempo sums below have no meaning.
    // Zero would divide by zero.
    if (division == 0 || (division & 0x8000)) throw std::runtime_error("MIDI timed in frames, not beats");
    // Until a file says otherwise a beat lasts half a second, which is the MIDI default. The map
    // keeps changes from all tracks in order of tick, and a later one at the same tick replaces
    // the earlier.
    std::map<uint64_t, uint32_t> tempos = {{0, 500000}};  // microseconds a beat, from each tick on
    uint64_t lastTick = 0;
    for (size_t at = 8 + Big(midi, 4, 4); at + 8 <= midi.size();) {
        // A chunk that claims to be longer than the file ends where the file does.
        const size_t end = std::min(midi.size(), at + 8 + Big(midi, at + 4, 4));
        if (midi.compare(at, 4, "MTrk") == 0) {
            uint64_t tick = 0;
            uint8_t status = 0;
            for (size_t p = at + 8; p < end;) {
                uint32_t delta = 0;
                // Deltas are stored seven bits to a byte, with the high bit set on all but the
                // last: 0x81 0x48 is 1 * 128 + 72 = 200 ticks.
                do delta = delta << 7 | (uint8_t(midi[p]) & 0x7f);
                while (uint8_t(midi[p++]) & 0x80 && p < end);
                tick += delta;
                if (p >= end) break;
                // A byte without the high bit is already data, and the event repeats the previous
                // status. It must then stay unread here, or the track would fall out of step.
                if (uint8_t(midi[p]) & 0x80) status = uint8_t(midi[p++]);
                if (status == 0xff) {
                    const uint8_t type = uint8_t(midi.at(p++));
                    uint32_t length = 0;
                    do length = length << 7 | (uint8_t(midi.at(p)) & 0x7f);
                    while (uint8_t(midi.at(p++)) & 0x80);
                    // Three bytes of microseconds a beat. Other meta events are stepped over by
                    // their length.
                    if (type == 0x51 && length == 3) tempos[tick] = Big(midi, p, 3);
                    p += length;
                    status = 0;
                } else if (status == 0xf0 || status == 0xf7) {
                    uint32_t length = 0;
                    do length = length << 7 | (uint8_t(midi.at(p)) & 0x7f);
                    while (uint8_t(midi.at(p++)) & 0x80);
                    p += length;
                    status = 0;
                } else {
                    const uint8_t kind = status & 0xf0;
                    // Program change and channel pressure carry one data byte; the other channel
                    // messages carry two.
                    p += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                }
            }
            // Tracks run side by side, each counting from tick zero, so the longest one sets the
            // length.
            lastTick = std::max(lastTick, tick);
        }
        at = end;
    }
    // Scores end on a whole beat; the last event can trail it by a few ticks.
    lastTick = (lastTick + division / 2) / division * division;
    double seconds = 0;
    // Each tempo holds until the next change or the end. With 480 ticks a beat, 960 ticks at
    // 500000 and then 960 at 250000 make 1 + 0.5 = 1.5 seconds. A change at or after the end adds
    // nothing.
    for (auto it = tempos.begin(); it != tempos.end() && it->first < lastTick; ++it) {
        const auto next = std::next(it);
        const uint64_t until = next == tempos.end() ? lastTick : std::min(lastTick, next->first);
        seconds += double(until - it->first) * it->second / 1e6 / division;
    }
    return seconds;
}

Sound RenderScore(const std::string& abc, const std::filesystem::path& folder, bool loop) {
    WriteFile(folder / "score.abc", abc);
    const auto midiFile = folder / "score.mid";
    // A file left from an earlier run must not pass for this score's result.
    std::filesystem::remove(midiFile);
    const std::string said = RunTool({"abc2midi", "score.abc", "1", "-o", "score.mid", "-silent"}, folder);
    // It reports mistakes as "Error in line-char 3-14 : ..." and goes on regardless.
    if (const size_t error = said.find("Error in line"); error != std::string::npos) {
        throw std::runtime_error(said.substr(error, said.find('\n', error) - error));
    }
    const std::string midi = ReadFile(midiFile);
    const double seconds = MidiSeconds(midi);
    if (seconds <= 0) throw std::runtime_error("the score has no notes");

    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", 48000);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    // Makes the player advance with the samples drawn from the synthesiser and not with the clock,
    // so rendering can outrun real time without moving the notes.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED) {
        throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
    }
    // The player uses the synthesiser, which uses the settings. Declared in this order, they are
    // destroyed in the reverse one, and none outlives what it depends on.
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                                 delete_fluid_player);
    if (fluid_player_add(player.get(), midiFile.c_str()) != FLUID_OK || fluid_player_play(player.get()) != FLUID_OK) {
        throw std::runtime_error("the synthesiser cannot play the score");
    }
    Sound sound;
    sound.rate = 48000;
    sound.channels = 2;
    const int64_t scoreFrames = int64_t(std::llround(seconds * sound.rate));
    const int64_t tail = sound.rate * 4;  // the longest release and reverb of the sound font die away in this
    constexpr int kBlock = 64;
    std::vector<float> left(kBlock), right(kBlock);
    // Whole blocks are rendered, so the result may run up to 63 frames over; the folding or
    // trimming below takes this into account.
    for (int64_t done = 0; done < scoreFrames + tail; done += kBlock) {
        // The rounded length can end just before the player does. Stopping it and releasing every
        // channel's notes leaves only their decay in the tail.
        if (done >= scoreFrames && fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
            fluid_player_stop(player.get());
            fluid_synth_all_notes_off(synth.get(), -1);
        }
        fluid_synth_write_float(synth.get(), kBlock, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < kBlock; ++i) {
            sound.samples.push_back(left[i]);
            sound.samples.push_back(right[i]);
        }
    }
    if (loop) {
        // The score's own frame count is the loop length, so the tune repeats on the beat however
        // long its tail rings.
        FoldLoop(sound, scoreFrames);
    } else {
        TrimSilence(sound, 0, 0.05f);
    }
    return sound;
}
