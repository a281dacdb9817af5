#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/content/asset.h"

/// A sound as the pack holds it: short clips decoded whole into memory, longer ones and music kept encoded and decoded
/// as they play.
class OpusReader;

class AudioClip : public Asset {
public:
    AudioClip();
    ~AudioClip() override;

    static constexpr int kRate = 48000;                 // frames a second, of every clip and of the mix
    static constexpr int kLongestInMemory = kRate / 4;  // frames; a longer sound is streamed

    /// Decodes the whole of a short opus file, and streams a longer one. Throws `std::runtime_error` when the bytes
    /// are not an opus file.
    static std::shared_ptr<AudioClip> Decode(std::string bytes);
    /// Keeps the bytes and reads only the length. Throws like `Decode`.
    static std::shared_ptr<AudioClip> Stream(std::string bytes);
    /// Samples already in memory, interleaved.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels);

    bool Urgent() const override { return true; }
    /// A short sound is played again and again, and costs little to keep.
    bool KeptForScene() const override { return !streamed(); }

    bool streamed() const { return m_encoded != nullptr; }
    int channels() const { return m_channels; }
    int64_t frames() const { return m_frames; }
    double length() const { return double(m_frames) / kRate; }
    /// Interleaved; empty for a streamed clip.
    const std::vector<float>& samples() const { return m_samples; }
    const std::shared_ptr<const std::string>& encoded() const { return m_encoded; }
    /// A reader of a streamed clip at its start, opened where the clip was loaded, for the first voice that plays it;
    /// null once taken, and for a clip in memory. Opening one costs a fifth of a millisecond, which a line started in a
    /// frame then does not pay there.
    std::unique_ptr<OpusReader> TakeReader() const;

private:
    std::vector<float> m_samples;
    std::shared_ptr<const std::string> m_encoded;
    mutable std::mutex m_readerMutex;
    mutable std::unique_ptr<OpusReader> m_reader;
    int m_channels = 1;
    int64_t m_frames = 0;
};

/// Makes the kinds "sound", "music" and "lipsync" known to content.
void RegisterMediaKinds();
