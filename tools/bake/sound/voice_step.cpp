/*
 * Turns the project's lines into packed texts, sounds and mouth shapes. BakeVoices first reads
 * each locale's lines, the voices and the recordings, gathering problems as it goes; one problem
 * is enough to stop it before it adds anything. Then it adds the text tables and line
 * configurations, and makes one job for each spoken line. A job gets its sound from a recording,
 * from the festival batch or from its own Speak call, and ends in Finish. The batch is shared with
 * the jobs, so it has to be filled before they run.
 */
#include <fmt/format.h>

#include <atomic>
#include <mutex>

#include "bake/bakery.h"
#include "bake/sound/lines.h"
#include "bake/sound/opus_encoder.h"
#include "bake/sound/sound_steps.h"
#include "bake/sound/speech.h"
#include "engine/media/opus_reader.h"

namespace {

// Part of every line's inputs: raise it when trimming, levelling, encoding or mouth shapes change.
constexpr const char* kVoiceVersion = "voice-3";
// Not named in a job's inputs, so a change here must come with a new kVoiceVersion.
constexpr int kVoiceBitrate = 24000;
/// The speaker of texts that are only read, never said, such as the grown-ups' screens.
constexpr const char* kWritten = "written";

/// Decodes a recording at 48 kHz, mono.
Sound ReadRecording(const std::string& bytes) {
    OpusReader reader(bytes);
    Sound sound;
    // 5760 frames are 120 ms at 48 kHz, the longest that one Opus packet may last. The block holds
    // that many for each channel, interleaved.
    std::vector<float> block(5760 * reader.channels());
    while (const int got = reader.Read(block.data(), 5760)) {
        for (int i = 0; i < got; ++i) {
            float sum = 0;
            for (int c = 0; c < reader.channels(); ++c) sum += block[size_t(i * reader.channels() + c)];
            // The mean of the channels, not their sum, keeps the level: 0.5 and 0.1 give 0.3.
            sound.samples.push_back(sum / float(reader.channels()));
        }
    }
    return sound;
}

// Trimming comes first, so that a line of nothing but silence is left with no frames and is
// refused here. The mouth shapes are found in the same trimmed and levelled sound that is encoded,
// which keeps the two in time with each other.
std::vector<Pack::Item> Finish(const std::string& locale, const std::string& key, Sound sound) {
    TrimSilence(sound);
    if (sound.frames() == 0) throw std::runtime_error("the line " + locale + "/" + key + " came out silent");
    Level(sound, -18, -1);
    return {{fmt::format("voice/{}/{}", locale, key), "sound", EncodeOpus(sound, kVoiceBitrate, true), {}},
            {fmt::format("mouth/{}/{}", locale, key), "lipsync", MouthShapes::Encode(FindMouthShapes(sound)), {}}};
}

/// Each locale's texts by key, as the localisation reads them.
Pack::Item TextTable(const std::string& locale, const LineTable& table) {
    Data data;
    data.kind = Data::Kind::Map;
    // Lines of kWritten are kept too: they have no sound, but their text is still read.
    for (const auto& [key, line] : table) {
        Data entry = Data::Scalar(line.text);
        entry.key = key;
        data.items.push_back(std::move(entry));
    }
    return {"text/" + locale, "texttable", data.Encode(), {}};
}

// The doubled braces come out as single ones: the key "hello" gives `[{key: hello}]`. The key goes
// in unquoted, so it has to read as a plain YAML scalar.
Pack::Item LineConfig(const std::string& key) {
    const Data data = Data::ParseYaml(
        fmt::format("type: AudioConfig\n_group: VO\n_audioReferences: [{{key: {}}}]\n", key), "the voice lines");
    return {"vo/" + key, "record", data.Encode(), {}};
}

}  // namespace

void BakeVoices(Bakery& bakery) {
    // A project without lines says nothing, not even its numbers.
    if (bakery.Sources(".yaml", "lines/").empty()) return;
    std::map<std::string, LineTable> locales;
    std::vector<std::string> problems;
    for (const auto& locale : kLocales) {
        // Makes the table even for a locale without files, so that it still gets its numbers and
        // is there for MissingLines.
        LineTable& table = locales[locale];
        for (const Source* source : bakery.Sources(".yaml", "lines/" + locale + "/")) {
            // Caught file by file, so that one run reports the problems of all files.
            try {
                ReadLines(source->Yaml(), table, problems);
            } catch (const std::exception& error) {
                problems.push_back(error.what());
            }
        }
        AddNumbers(locale, table);
    }
    for (auto& problem : MissingLines(locales)) problems.push_back(std::move(problem));

    // speaker -> locale -> voice
    std::map<std::string, std::map<std::string, SpeechVoice>> voices;
    for (const Source* source : bakery.Sources("voices.yaml", "lines/")) {
        try {
            const Data data = source->Yaml();
            for (const Data& speaker : data.items) {
                for (const Data& locale : speaker.items)
                    voices[speaker.key][locale.key] = SpeechVoice::FromData(locale);
            }
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }

    std::map<std::string, const Source*> recordings;
    for (const Source* source : bakery.Sources(".opus", "voice/")) recordings[source->address()] = source;

    struct Pending {
        std::string locale, key, text;
        SpeechVoice voice;
        // When set, the line is never synthesised and `voice` stays empty.
        const Source* recording = nullptr;
    };
    std::vector<Pending> pending;
    for (const auto& [locale, table] : locales) {
        for (const auto& [key, line] : table) {
            if (line.speaker == kWritten) continue;
            const auto recording = recordings.find("voice/" + locale + "/" + key);
            Pending each{locale, key, line.text, {}, recording == recordings.end() ? nullptr : recording->second};
            const auto speaker = voices.find(line.speaker);
            // A recording needs no voice. Without one, the speaker must have a voice in this very
            // locale, which is what lets the lookup below use `speaker` and `at` unchecked.
            if (!each.recording && (speaker == voices.end() || !speaker->second.contains(locale))) {
                problems.push_back(fmt::format("{}: no voice for '{}' in '{}' in lines/voices.yaml", line.where,
                                               line.speaker, locale));
                continue;
            }
            if (!each.recording) each.voice = speaker->second.at(locale);
            pending.push_back(std::move(each));
        }
    }
    // Moving the strings out leaves the vector's size as it was, so the check after this still
    // sees that there were problems.
    for (auto& problem : problems) bakery.Refuse(std::move(problem));
    if (!problems.empty()) return;

    for (const auto& [locale, table] : locales) bakery.Add(TextTable(locale, table));
    // Every line can be played as it is: "vo/<key>". A line that needs other settings gets a configuration of its own.
    for (const auto& [key, line] : locales.at(kLocales.front())) {
        if (line.speaker != kWritten) bakery.Add(LineConfig(key));
    }

    const auto scratch = bakery.Scratch();
    // Numbers the scratch folders. It is shared and atomic, so that no two jobs get the same
    // folder even if they run at once.
    auto counter = std::make_shared<std::atomic<int>>(0);
    // One festival process says every line that the cache lacks: it takes far longer to start than to speak.
    auto batch = std::make_shared<std::map<std::string, Sound>>();
    std::vector<Job> jobs;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> festival;  // voice -> (job, text)
    std::map<std::string, SpeechVoice> festivalVoices;
    for (const Pending& line : pending) {
        const std::string name = "voice/" + line.locale + "/" + line.key;
        Job job{name, "", {}};
        if (line.recording) {
            // The text is not part of this: rewording a recorded line does not make its sound
            // again, but new recorded bytes do.
            job.inputs = fmt::format("{}|recording|{}", kVoiceVersion, Digest(line.recording->bytes));
            job.make = [locale = line.locale, key = line.key, bytes = line.recording->bytes,
                        path = line.recording->path] {
                try {
                    return Finish(locale, key, ReadRecording(bytes));
                } catch (const std::exception& error) {
                    throw std::runtime_error(path + ": " + error.what());
                }
            };
        } else {
            job.inputs = fmt::format("{}|{}|{}", kVoiceVersion, line.voice.Describe(), line.text);
            // Copies the line and the shared pointers, so the job does not depend on this
            // function's locals. It sees what is put into the batch later, because the pointer
            // leads to the same map.
            job.make = [=, voice = line.voice] {
                if (const auto said = batch->find(name); said != batch->end())
                    return Finish(line.locale, line.key, said->second);
                const auto folder = scratch / std::to_string((*counter)++);
                std::filesystem::create_directories(folder);
                return Finish(line.locale, line.key, Speak(voice, {line.text}, folder).front());
            };
            // Asked only once the inputs are set, as they tell whether the cached result still
            // holds. Lines are grouped by the voice's description because a Speak call takes a
            // single voice; speakers whose voices are described alike share a batch.
            if (line.voice.engine == "festival" && !bakery.IsCached(job)) {
                festival[line.voice.Describe()].push_back({name, line.text});
                festivalVoices[line.voice.Describe()] = line.voice;
            }
        }
        jobs.push_back(std::move(job));
    }
    for (const auto& [described, lines] : festival) {
        // The counter is shared with the jobs: two voices take "festival0" and "festival1", and
        // the first job that speaks for itself takes "2".
        const auto folder = scratch / ("festival" + std::to_string((*counter)++));
        std::filesystem::create_directories(folder);
        std::vector<std::string> texts;
        for (const auto& [name, text] : lines) texts.push_back(text);
        try {
            auto sounds = Speak(festivalVoices[described], texts, folder);
            // Relies on Speak giving one sound for each text, in the order of the texts.
            for (size_t i = 0; i < lines.size(); ++i) (*batch)[lines[i].first] = std::move(sounds[i]);
        } catch (const std::exception& error) {
            bakery.Refuse(std::string("festival: ") + error.what());
            // Leaves before Run, so a failed batch means that no voice job starts.
            return;
        }
    }
    bakery.Run("voices", jobs);
}
