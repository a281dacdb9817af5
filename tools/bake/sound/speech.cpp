/*
 * Speaks texts by running one of three command-line engines and reading back the WAV files that
 * they write. A voice is read from data and checked first, and Speak then chooses the engine by
 * name. Festival takes all the texts in one run, while the other two are started once for each
 * text. The sounds come back in the order of the texts.
 */
#include "bake/sound/speech.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "bake/bakery.h"
#include "engine/content/data.h"

namespace {

// Quotes a text for the Festival script. Without the backslashes, a quotation mark in a line would
// end the string early and the rest would be read as code.
std::string SchemeString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? ' ' : c;
    }
    return quoted + "\"";
}

// A missing entry gives the fallback, but one that is present and does not parse is an error
// naming its place in the data.
float Number(const Data& data, std::string_view name, float fallback) {
    const Data* value = data.Find(name);
    if (!value) return fallback;
    try {
        return std::stof(value->text);
    } catch (const std::exception&) {
        throw std::runtime_error(value->Where() + ": '" + value->text + "' is not a number");
    }
}

std::vector<Sound> Festival(const SpeechVoice& voice, const std::vector<std::string>& texts,
                            const std::filesystem::path& folder) {
    std::string script = fmt::format("(voice_{})\n", voice.name);
    // This voice ignores Duration_Stretch; its engine's own rate setting slows it.
    if (voice.rate > 0)
        script += fmt::format("(set! hts_engine_params (cons (list \"-r\" {}) hts_engine_params))\n", voice.rate);
    // Each text saves to a file numbered by its index, which is how the sounds are matched to the
    // texts after the run.
    for (size_t i = 0; i < texts.size(); ++i) {
        script += fmt::format("(utt.save.wave (SynthText {}) \"{}\" 'riff)\n", SchemeString(texts[i]),
                              (folder / fmt::format("line{}.wav", i)).string());
    }
    RunTool({"festival", "--pipe"}, folder, script);
    std::vector<Sound> sounds;
    for (size_t i = 0; i < texts.size(); ++i)
        sounds.push_back(ReadWav(ReadFile(folder / fmt::format("line{}.wav", i))));
    return sounds;
}

Sound Flite(const SpeechVoice& voice, const std::string& text, const std::filesystem::path& folder) {
    const auto file = folder / "line.wav";
    // Its voices are made of recorded pieces, whose pitch it cannot move; so it speaks slower, and the sound is then
    // played faster by the same factor, which raises the pitch and keeps the pace.
    const double factor = std::pow(2.0, voice.pitch / 12.0);
    std::vector<std::string> command = {"flite", "-voice", voice.name};
    if (voice.pitch != 0) command.insert(command.end(), {"--setf", fmt::format("duration_stretch={}", factor)});
    command.insert(command.end(), {"-t", text, "-o", file.string()});
    RunTool(command, folder);
    Sound sound = ReadWav(ReadFile(file));
    // Only the rate changes, not the samples, so voices of different pitch come back at different
    // rates.
    sound.rate = int(std::lround(sound.rate * factor));
    return sound;
}

Sound Espeak(const SpeechVoice& voice, const std::string& text, const std::filesystem::path& folder) {
    const auto file = folder / "line.wav";
    // The text goes in through standard input, so a line that begins with a dash is not read as an
    // option.
    std::vector<std::string> command = {"espeak-ng", "-v", voice.name, "-w", file.string(), "--stdin"};
    if (voice.rate > 0) command.insert(command.end(), {"-s", fmt::format("{}", int(voice.rate))});
    if (voice.pitch > 0) command.insert(command.end(), {"-p", fmt::format("{}", int(voice.pitch))});
    RunTool(command, folder, text);
    return ReadWav(ReadFile(file));
}

}  // namespace

// Rate and pitch keep the units of the chosen engine, so the same number means different things to
// different voices. Zero, the value when they are absent, leaves the engine's own setting.
SpeechVoice SpeechVoice::FromData(const Data& data) {
    SpeechVoice voice;
    voice.engine = data["engine"].text;
    voice.name = data["voice"].text;
    voice.rate = Number(data, "rate", 0);
    voice.pitch = Number(data, "pitch", 0);
    if (voice.engine != "festival" && voice.engine != "flite" && voice.engine != "espeak") {
        throw std::runtime_error(data.Where() + ": the engine must be festival, flite or espeak, not '" + voice.engine +
                                 "'");
    }
    if (voice.name.empty()) throw std::runtime_error(data.Where() + ": a voice needs its engine's voice name");
    return voice;
}

// Holds every field that FromData sets, so a change to any of them changes the description.
std::string SpeechVoice::Describe() const { return fmt::format("{}:{}:{}:{}", engine, name, rate, pitch); }

std::vector<Sound> Speak(const SpeechVoice& voice, const std::vector<std::string>& texts,
                         const std::filesystem::path& folder) {
    if (voice.engine == "festival") return Festival(voice, texts, folder);
    std::vector<Sound> sounds;
    for (const auto& text : texts) {
        // Any engine other than the two named goes to eSpeak, which relies on the check in
        // FromData. Calls reuse one file name, so each sound is read before the next is spoken,
        // and a folder must not serve two calls at once.
        sounds.push_back(voice.engine == "flite" ? Flite(voice, text, folder) : Espeak(voice, text, folder));
    }
    return sounds;
}
