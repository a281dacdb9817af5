#include "bake/sound/effects.h"

#include <cmath>
#include <functional>
#include <random>

namespace {

constexpr int kRate = 48000;
constexpr float kTau = 6.2831853f;

/// Fills `seconds` of mono sound from a function of time.
Sound Make(float seconds, const std::function<float(float)>& at) {
    Sound sound;
    sound.rate = kRate;
    sound.samples.resize(size_t(seconds * kRate));
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = at(float(i) / kRate);
    return sound;
}

float Envelope(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f); }

/// A soft mallet on a small bar: a few partials, the upper ones dying first.
float Bell(float t, float hz, float decay) {
    const float a = std::sin(kTau * hz * t) * Envelope(t, 0.002f, decay);
    const float b = 0.35f * std::sin(kTau * hz * 2.76f * t) * Envelope(t, 0.001f, decay * 0.35f);
    const float c = 0.12f * std::sin(kTau * hz * 5.4f * t) * Envelope(t, 0.001f, decay * 0.15f);
    return a + b + c;
}

/// A round bubble: a sine whose pitch leaps up or falls fast.
Sound Pop(float from, float to, float length) {
    float phase = 0;
    return Make(length, [=](float t) mutable {
        const float hz = to + (from - to) * std::exp(-t / (length * 0.25f));
        phase += kTau * hz / kRate;
        return std::sin(phase) * Envelope(t, 0.003f, length * 0.22f);
    });
}

/// A light tap on wood: a short low tone with a breath of filtered noise.
Sound Tap(float hz, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-1, 1);
    float low = 0;
    return Make(0.09f, [=](float t) mutable {
        low += 0.25f * (noise(random) - low);
        return 0.8f * std::sin(kTau * hz * t) * Envelope(t, 0.001f, 0.018f) + 0.3f * low * Envelope(t, 0.0005f, 0.006f);
    });
}

/// Air rushing past: noise through a band that sweeps up or down, swelling and fading.
Sound Whoosh(float from, float to, float length, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-1, 1);
    float low = 0, band = 0;
    return Make(length, [=](float t) mutable {
        const float u = t / length;
        const float hz = from * std::pow(to / from, u);
        const float f = 2 * std::sin(3.14159f * hz / kRate);
        const float high =
            noise(random) - low - 0.6f * band;  // a state-variable filter, resonant enough to sing a little
        band += f * high;
        low += f * band;
        return 1.4f * band * std::sin(3.14159f * u) * std::sin(3.14159f * u);
    });
}

/// Notes of a bell, one after another.
Sound Bells(const std::vector<int>& notes, float gap, float decay, float level = 1) {
    const float length = gap * float(notes.size()) + decay * 5;
    return Make(length, [=](float t) {
        float sum = 0;
        for (size_t i = 0; i < notes.size(); ++i) {
            const float start = gap * float(i);
            if (t >= start) sum += Bell(t - start, Note(notes[i]), decay);
        }
        return sum * level;
    });
}

/// Glitter: quick, high, random notes of a pentatonic scale, thinning out.
Sound Sparkle(uint32_t seed, int count) {
    std::mt19937 random(seed);
    static const int scale[] = {15, 17, 19, 22, 24, 27, 29, 31, 34, 36};
    std::vector<std::pair<float, float>> notes;  // start, pitch
    float at = 0;
    for (int i = 0; i < count; ++i) {
        notes.push_back({at, Note(scale[random() % 10])});
        at += 0.035f + 0.02f * float(i) * float(random() % 100) / 100.0f;
    }
    return Make(at + 0.6f, [=](float t) {
        float sum = 0;
        for (size_t i = 0; i < notes.size(); ++i) {
            if (t >= notes[i].first) sum += Bell(t - notes[i].first, notes[i].second, 0.12f) * (1 - 0.05f * float(i));
        }
        return sum;
    });
}

/// A kind "not that one": two soft, low notes that fall a little, like a gentle "uh-oh".
Sound Wrong(int first, int second) {
    return Make(0.62f, [=](float t) {
        const bool late = t >= 0.22f;
        const float start = late ? 0.22f : 0;
        const float hz = Note(late ? second : first) * (1 - 0.02f * (t - start));
        const float u = t - start;
        const float shape = std::sin(kTau * hz * u) + 0.25f * std::sin(2 * kTau * hz * u);
        return shape * Envelope(u, 0.02f, late ? 0.14f : 0.07f) * (late ? 1.0f : 0.8f);
    });
}

/// A spring: a tone that wobbles as it sinks.
Sound Boing(float hz) {
    float phase = 0;
    return Make(0.5f, [=](float t) mutable {
        const float wobble = 1 + 0.18f * std::sin(kTau * 14 * t) * std::exp(-t / 0.25f);
        phase += kTau * hz * wobble * (1 - 0.3f * t) / kRate;
        return (std::sin(phase) + 0.2f * std::sin(2 * phase)) * Envelope(t, 0.004f, 0.14f);
    });
}

/// A soft snare roll that swells, then a gentle crash.
Sound DrumRoll(uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-1, 1);
    float low = 0, lower = 0, crashLow = 0;
    const float roll = 1.6f;
    return Make(roll + 1.2f, [=](float t) mutable {
        const float n = noise(random);
        // Two gentle low passes keep the snare's rattle from hissing.
        low += 0.3f * (n - low);
        lower += 0.3f * (low - lower);
        float sum = 0;
        if (t < roll) {
            const float rate = 16 + 10 * t / roll;                  // strokes a second
            const float stroke = std::fmod(t * rate, 1.0f) / rate;  // seconds since the last stroke
            sum = 1.6f * lower * std::exp(-stroke / 0.02f) * (0.35f + 0.5f * t / roll);
        } else {
            const float u = t - roll;
            crashLow += 0.5f * (low - crashLow);
            sum = (0.8f * (low - crashLow) + 0.8f * lower * std::exp(-u / 0.05f)) * Envelope(u, 0.002f, 0.35f) +
                  0.5f * std::sin(kTau * 90 * u) * Envelope(u, 0.002f, 0.12f);
        }
        return sum;
    });
}

/// A motor's steady note for a vehicle: harmonics of `hz` whose loudness throbs `throb` times a second and whose
/// pitch wavers `waver` times a second. Every rate is a whole number of hertz, so one second loops without a seam.
Sound Motor(int hz, int throb, int waver, float depth, const std::vector<float>& partials) {
    return Make(1.0f, [=](float t) {
        const float bend = depth * std::sin(kTau * float(waver) * t);
        float sum = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            sum += partials[k] * std::sin(kTau * float(hz) * float(k + 1) * t + bend * float(k + 1));
        }
        return sum * (0.7f + 0.3f * std::sin(kTau * float(throb) * t));
    });
}

/// A motor turning over: its note climbs (or falls) between two pitches, throbbing faster as it goes.
Sound Revving(float from, float to, float length, const std::vector<float>& partials) {
    float phase = 0, beat = 0;
    return Make(length, [=](float t) mutable {
        const float u = t / length;
        const float hz = from + (to - from) * (1 - (1 - u) * (1 - u));
        phase += kTau * hz / kRate;
        beat += kTau * (4 + 8 * u) / kRate;
        float sum = 0;
        for (size_t k = 0; k < partials.size(); ++k) sum += partials[k] * std::sin(phase * float(k + 1));
        return sum * (0.7f + 0.3f * std::sin(beat)) * Envelope(t, 0.05f, length * 0.6f);
    });
}

void Soften(Sound& sound, float peakDb) {
    // A gentle low pass takes the edge off every effect; children's ears are sharp.
    float state = 0;
    for (float& s : sound.samples) s = state += 0.45f * (s - state);
    Level(sound, -12, peakDb);
    TrimSilence(sound, 0, 0.02f);
}

}  // namespace

std::vector<Effect> SynthesiseEffects() {
    std::vector<Effect> effects = {
        {"pop_1", Pop(300, 900, 0.12f)},
        {"pop_2", Pop(380, 1100, 0.11f)},
        {"pop_3", Pop(250, 760, 0.14f)},
        {"tap_1", Tap(620, 1)},
        {"tap_2", Tap(700, 2)},
        {"tap_3", Tap(560, 3)},
        {"chime_1", Bells({3, 10}, 0.09f, 0.35f)},
        {"chime_2", Bells({7, 14}, 0.09f, 0.35f)},
        {"chime_3", Bells({5, 12}, 0.09f, 0.35f)},
        {"correct", Bells({3, 7, 10, 15}, 0.08f, 0.3f)},
        {"sparkle_1", Sparkle(11, 9)},
        {"sparkle_2", Sparkle(12, 9)},
        {"sparkle_3", Sparkle(13, 12)},
        {"whoosh_up", Whoosh(400, 2400, 0.45f, 21)},
        {"whoosh_down", Whoosh(2400, 350, 0.45f, 22)},
        {"whoosh_long", Whoosh(300, 1800, 0.8f, 23)},
        {"wrong", Wrong(-5, -9)},
        {"wrong_2", Wrong(-3, -7)},
        {"boing", Boing(330)},
        {"drum_roll", DrumRoll(31)},
        {"pick_up", Pop(500, 1400, 0.09f)},
        {"put_down", Pop(700, 260, 0.12f)},
        {"bump", Pop(180, 70, 0.22f)},
        {"swish", Whoosh(700, 1500, 0.25f, 24)},
        {"engine_car", Motor(55, 9, 3, 0.15f, {1, 0.6f, 0.35f, 0.2f})},
        {"engine_car_start", Revving(35, 60, 1.4f, {1, 0.6f, 0.35f, 0.2f})},
        {"engine_car_stop", Revving(58, 30, 1.0f, {1, 0.6f, 0.35f, 0.2f})},
        {"engine_boat", Motor(48, 6, 1, 0.1f, {1, 0.45f, 0.25f})},
        {"engine_boat_start", Revving(30, 50, 1.2f, {1, 0.45f, 0.25f})},
        {"engine_boat_stop", Revving(50, 26, 1.0f, {1, 0.45f, 0.25f})},
        {"engine_saucer", Motor(220, 2, 4, 2.5f, {1, 0.25f})},
        {"engine_saucer_start", Revving(110, 230, 1.2f, {1, 0.25f})},
        {"engine_saucer_stop", Revving(230, 90, 1.0f, {1, 0.25f})},
    };
    for (auto& effect : effects) {
        const bool quiet = effect.name.starts_with("tap") || effect.name.starts_with("whoosh") ||
                           effect.name.starts_with("engine") || effect.name == "swish";
        Soften(effect.sound, quiet ? -12.0f : -8.0f);
    }
    return effects;
}
