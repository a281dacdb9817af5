/*
 * Turns ABC scores and synthesised effects into Opus items by handing jobs to the bakery. Each job
 * joins an address and a string of its inputs to a function that returns the finished items. For a
 * score that function renders, sets the loudness and then encodes, and the folder decides whether
 * it is treated as a looping tune or a one-off. The effects share a single job that returns one
 * item for each effect.
 */
#include <fmt/format.h>

#include <atomic>

#include "bake/bakery.h"
#include "bake/sound/effects.h"
#include "bake/sound/opus_encoder.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_steps.h"

namespace {

// Part of every job's inputs: raise it when the rendering changes.
constexpr const char* kMusicVersion = "music-5";
constexpr const char* kEffectsVersion = "effects-4";

}  // namespace

void BakeMusic(Bakery& bakery) {
    const auto scratch = bakery.Scratch();
    // The jobs hold copies of this pointer, so they draw from one count and each run gets its own
    // folder. RenderScore writes fixed file names, and two scores in one folder would overwrite
    // each other.
    auto counter = std::make_shared<std::atomic<int>>(0);
    std::vector<Job> jobs;
    for (const bool loop : {true, false}) {
        for (const Source* source : bakery.Sources(".abc", loop ? "music/" : "sound/")) {
            const std::string address = source->address(), abc = source->bytes, path = source->path;
            // The loop flag is among the inputs because the same score renders differently as a
            // tune and as an effect.
            jobs.push_back({address, fmt::format("{}|{}|{}|{}", kMusicVersion, kSoundFont, loop, abc),
                            [=]() -> std::vector<Pack::Item> {
                                const auto folder = scratch / std::to_string((*counter)++);
                                std::filesystem::create_directories(folder);
                                Sound sound;
                                try {
                                    sound = RenderScore(abc, folder, loop);
                                } catch (const std::exception& error) {
                                    // Errors from the renderer do not say which score they
                                    // concern, so the path goes in front.
                                    throw std::runtime_error(path + ": " + error.what());
                                }
                                // Tunes sit well under speech; scored effects stand a little forward.
                                if (loop) {
                                    Level(sound, -24, -6);
                                } else {
                                    Level(sound, -16, -8);
                                }
                                const std::string bytes =
                                    loop ? EncodeOpusLoop(sound, 64000) : EncodeOpus(sound, 64000, false);
                                return {{address, loop ? "music" : "sound", bytes, {}}};
                            }});
        }
    }
    bakery.Run("music", jobs);
}

void BakeEffects(Bakery& bakery) {
    // All of them come from one small piece of code, so they are made together, and again only when it changes.
    bakery.Run("effects",
               {{"sound/effects", kEffectsVersion, [] {
                     std::vector<Pack::Item> items;
                     for (const Effect& effect : SynthesiseEffects()) {
                         items.push_back({"sound/" + effect.name, "sound", EncodeOpus(effect.sound, 40000, false), {}});
                     }
                     return items;
                 }}});
}
