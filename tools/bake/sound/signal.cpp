/*
 * Reads and writes WAV files and measures and reshapes the samples. Loudness is judged in short
 * blocks, mostly relative to the loudest one, so quiet and loud recordings are cut and classified
 * alike. The editing functions change the sound in place and keep whole frames together, so
 * channels never swap. FindMouthShapes only reads: it measures blocks first, gives each a shape,
 * and then merges them into keys.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// Builds the value byte by byte, lowest first, so the result does not depend on the machine's byte
// order. It does not check the range; callers must have done so.
uint32_t Read32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}
uint16_t Read16(const std::string& bytes, size_t at) {
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

// Silence has no logarithm, so it gets a floor of -200.
double ToDb(double linear) { return linear > 0 ? 20 * std::log10(linear) : -200; }

/// The power of each block of `hop` frames, all channels together.
std::vector<float> BlockRms(const Sound& sound, int hop) {
    std::vector<float> rms;
    const int64_t frames = sound.frames();
    for (int64_t at = 0; at < frames; at += hop) {
        double sum = 0;
        // The last block may be short and is averaged over its own length, so it does not seem
        // quieter than it is.
        const int64_t end = std::min(frames, at + hop);
        for (int64_t i = at * sound.channels; i < end * sound.channels; ++i)
            sum += double(sound.samples[i]) * sound.samples[i];
        rms.push_back(float(std::sqrt(sum / double((end - at) * sound.channels))));
    }
    return rms;
}

}  // namespace

// Walks the chunks until it meets the samples, skipping those it does not know. The format chunk
// must come first, because the samples cannot be interpreted without it.
Sound ReadWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw std::runtime_error("not a WAV file");
    }
    Sound sound;
    int bits = 0, format = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // A declared size larger than the file is cut to the bytes that are there, which keeps the
        // reads below in range.
        const size_t size = std::min<size_t>(Read32(bytes, at + 4), bytes.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            format = Read16(bytes, body);
            sound.channels = Read16(bytes, body + 2);
            sound.rate = int(Read32(bytes, body + 4));
            bits = Read16(bytes, body + 14);
            // The extensible format keeps the real format code further on, in the first two bytes
            // of its subformat.
            if (format == 0xfffe && size >= 26) format = Read16(bytes, body + 24);
        } else if (id == "data") {
            if (sound.channels < 1 || sound.rate <= 0) throw std::runtime_error("WAV data before its format");
            const size_t width = size_t(bits / 8);
            if (!((format == 1 && (bits == 8 || bits == 16 || bits == 32)) || (format == 3 && bits == 32))) {
                throw std::runtime_error("WAV of an unread format " + std::to_string(format) + "/" +
                                         std::to_string(bits));
            }
            const size_t count = size / width;
            sound.samples.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const size_t p = body + i * width;
                if (format == 3) {
                    uint32_t raw = Read32(bytes, p);
                    std::memcpy(&sound.samples[i], &raw, 4);
                } else if (bits == 8) {
                    // 8-bit WAV is unsigned with silence at 128, unlike the wider formats: 0
                    // becomes -1 and 192 becomes 0.5.
                    sound.samples[i] = (float(uint8_t(bytes[p])) - 128.0f) / 128.0f;
                } else if (bits == 16) {
                    sound.samples[i] = float(int16_t(Read16(bytes, p))) / 32768.0f;
                } else {
                    sound.samples[i] = float(double(int32_t(Read32(bytes, p))) / 2147483648.0);
                }
            }
            // Drops a last frame that lacks some of its channels.
            sound.samples.resize(size_t(sound.frames()) * sound.channels);
            return sound;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("WAV file without data");
}

std::string WriteWav(const Sound& sound) {
    // The length is given because the text holds zero bytes, which would otherwise end it. Those
    // four zeros are the file size, filled in at the end.
    std::string bytes("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto put = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes += char((value >> (8 * i)) & 0xff);
    };
    const uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    put(16, 4);
    put(1, 2);
    put(uint32_t(sound.channels), 2);
    put(uint32_t(sound.rate), 4);
    put(uint32_t(sound.rate * sound.channels * 2), 4);
    put(uint32_t(sound.channels * 2), 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    // Without the clamp, a sample past full scale would wrap round to the opposite sign. Both ends
    // scale by 32767, so -1 becomes -32767.
    for (float s : sound.samples) put(uint32_t(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)))), 2);
    const uint32_t riff = uint32_t(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = char((riff >> (8 * i)) & 0xff);
    return bytes;
}

double PeakDb(const Sound& sound) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    return ToDb(peak);
}

double RmsDb(const Sound& sound) {
    double sum = 0;
    for (float s : sound.samples) sum += double(s) * s;
    return sound.samples.empty() ? -200 : ToDb(std::sqrt(sum / double(sound.samples.size())));
}

void TrimSilence(Sound& sound, float lead, float tail) {
    const int hop = std::max(1, sound.rate / 200);  // 5 ms
    const auto rms = BlockRms(sound, hop);
    if (rms.empty()) return;
    const float loudest = *std::max_element(rms.begin(), rms.end());
    // The gate follows the loudest block, so a quiet recording is not taken for silence.
    const float gate = loudest * 0.0178f;  // 35 dB under the loudest moment
    const auto first = std::ranges::find_if(rms, [&](float r) { return r > gate; });
    // A sound that is silent throughout becomes empty, with no margins left.
    if (loudest <= 0 || first == rms.end()) {
        sound.samples.clear();
        return;
    }
    const auto last = std::find_if(rms.rbegin(), rms.rend(), [&](float r) { return r > gate; });
    const int64_t frames = sound.frames();
    const int64_t start = std::max<int64_t>(0, int64_t(first - rms.begin()) * hop - int64_t(lead * sound.rate));
    // Counting from the reverse end gives the position just after the last loud block. At 48 kHz
    // with the default margins, loud blocks 10 to 99 of 240 frames keep frames 10 * 240 - 480 =
    // 1920 up to 100 * 240 + 1920 = 25920, or to the end of the sound if that comes first.
    const int64_t end = std::min<int64_t>(frames, int64_t(rms.rend() - last) * hop + int64_t(tail * sound.rate));
    std::vector<float> kept(sound.samples.begin() + start * sound.channels,
                            sound.samples.begin() + end * sound.channels);
    sound.samples = std::move(kept);
    // At most half the sound, so the two fades never overlap. The outermost frames are multiplied
    // by zero.
    const int64_t fade = std::min<int64_t>(sound.rate / 200, sound.frames() / 2);
    for (int64_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        for (int c = 0; c < sound.channels; ++c) {
            sound.samples[i * sound.channels + c] *= g;
            sound.samples[(sound.frames() - 1 - i) * sound.channels + c] *= g;
        }
    }
}

void Level(Sound& sound, float rmsDb, float peakDb) {
    const auto rms = BlockRms(sound, std::max(1, sound.rate / 50));
    if (rms.empty()) return;
    const float loudest = *std::max_element(rms.begin(), rms.end());
    double sum = 0;
    int voiced = 0;
    for (float r : rms) {
        if (r < loudest * 0.1f) continue;  // pauses would drag the mean down
        sum += double(r) * r;
        ++voiced;
    }
    // A positive sum also means that some sample is not zero, so the divisions by `current` and
    // `peak` below are defined.
    if (voiced == 0 || sum <= 0) return;
    const double current = std::sqrt(sum / voiced);
    double gain = std::pow(10.0, rmsDb / 20.0) / current;
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    // The smaller gain wins, so the peak limit outranks the mean. For a target of -16 dB, a mean
    // of 0.05 asks for a gain of 3.17, but a peak of 0.5 under a limit of -8 dB allows only 0.8,
    // and the sound stays quieter than asked.
    gain = std::min(gain, std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : sound.samples) s = float(s * gain);
}

void FoldLoop(Sound& sound, int64_t loopFrames) {
    // With no tail past the loop, or no loop length, the sound is left as it is.
    if (loopFrames <= 0 || loopFrames >= sound.frames()) return;
    const size_t loop = size_t(loopFrames) * sound.channels;
    // A tail longer than the loop wraps round more than once: with a loop of 96000 samples, sample
    // 200000 lands on 8000. The loop holds whole frames, so left stays on left.
    for (size_t i = loop; i < sound.samples.size(); ++i) sound.samples[i % loop] += sound.samples[i];
    sound.samples.resize(loop);
}

std::vector<MouthShapes::Key> FindMouthShapes(const Sound& sound) {
    const int hop = std::max(1, sound.rate / 100);  // 10 ms
    const int64_t frames = sound.frames();
    std::vector<float> level, bright, low;
    // A one-pole low pass at about 700 Hz tells round vowels (mostly low) from open and wide ones.
    const float a = std::exp(-2 * 3.14159265f * 700.0f / float(sound.rate));
    // Both carry over from block to block, so the filter does not restart and a crossing at a
    // block's edge is counted.
    float lowState = 0, previous = 0;
    for (int64_t at = 0; at < frames; at += hop) {
        double energy = 0, lowEnergy = 0;
        int crossings = 0;
        const int64_t end = std::min(frames, at + hop);
        for (int64_t i = at; i < end; ++i) {
            float x = 0;
            for (int c = 0; c < sound.channels; ++c) x += sound.samples[i * sound.channels + c];
            lowState = (1 - a) * x + a * lowState;
            energy += double(x) * x;
            lowEnergy += double(lowState) * lowState;
            crossings += (x >= 0) != (previous >= 0);
            previous = x;
        }
        level.push_back(float(std::sqrt(energy / double(end - at))));
        // The share of the power that survives the low pass: near 1 for a dark sound, near 0 for a
        // bright one.
        low.push_back(energy > 0 ? float(lowEnergy / energy) : 0.0f);
        bright.push_back(float(crossings) / float(end - at));
    }
    std::vector<Mouth> shapes(level.size(), Mouth::Rest);
    const float loudest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
    // Silence gives no keys at all, not even a resting one.
    if (loudest <= 0) return {};
    for (size_t i = 0; i < level.size(); ++i) {
        const float l = level[i] / loudest;
        if (l < 0.08f) continue;
        // At 48 kHz a block has 480 frames, so 36 crossings make 3600 a second and count as a
        // hiss, whatever the loudness above the first threshold.
        const bool hiss = bright[i] * float(sound.rate) > 3500;  // crossings a second: s, f, sh
        if (hiss || l < 0.25f) {
            shapes[i] = Mouth::Narrow;
        } else if (l < 0.5f) {
            shapes[i] = Mouth::Open;
        } else {
            shapes[i] = low[i] > 0.75f ? Mouth::Round : Mouth::Wide;
        }
    }
    // A mouth holds a shape for at least 60 ms; shorter runs join the shape before them.
    std::vector<MouthShapes::Key> keys;
    size_t run = 0;
    // Runs one step past the end so that the last run is closed too.
    for (size_t i = 1; i <= shapes.size(); ++i) {
        if (i < shapes.size() && shapes[i] == shapes[run]) continue;
        // Ten open blocks, three wide and eight open give a single open key: the short run takes
        // the open shape, and the next run then changes nothing. The first run has no shape before
        // it and stays, however short.
        const Mouth shape = (i - run < 6 && !keys.empty()) ? keys.back().shape : shapes[run];
        if (keys.empty() || keys.back().shape != shape) keys.push_back({float(run * hop) / float(sound.rate), shape});
        run = i;
    }
    // Closes the mouth when the sound ends, unless it is already at rest.
    if (keys.empty() || keys.back().shape != Mouth::Rest) keys.push_back({float(sound.seconds()), Mouth::Rest});
    return keys;
}
