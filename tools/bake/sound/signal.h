#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/mouth_shapes.h"

/// Sound being baked: interleaved float samples at their own rate.
struct Sound {
    std::vector<float> samples;
    int rate = 48000;
    int channels = 1;

    int64_t frames() const { return int64_t(samples.size()) / channels; }
    double seconds() const { return double(frames()) / rate; }
};

/// Reads 8, 16 or 32-bit PCM or float WAV, as the speech tools write it. Throws `std::runtime_error` when it cannot.
Sound ReadWav(const std::string& bytes);
/// 16-bit PCM.
std::string WriteWav(const Sound& sound);

/// Decibels of full scale: the highest sample, and the mean power.
double PeakDb(const Sound& sound);
double RmsDb(const Sound& sound);

/// Cuts the quiet ends, leaving short margins (seconds) and fading the cuts so that they do not click.
void TrimSilence(Sound& sound, float lead = 0.01f, float tail = 0.04f);
/// Scales the voiced part to a mean power, unless that would push the highest sample past `peakDb`.
void Level(Sound& sound, float rmsDb, float peakDb);
/// Makes a render loop: what sounds past `loopFrames` (the reverb and the last notes' decay) is added to the start,
/// and the rest is cut.
void FoldLoop(Sound& sound, int64_t loopFrames);
/// A few mouth shapes over time, found from loudness and brightness alone.
std::vector<MouthShapes::Key> FindMouthShapes(const Sound& sound);
