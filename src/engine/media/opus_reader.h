#pragma once

#include <memory>
#include <string>

struct OggOpusFile;

/// Reads an opus file held in memory, a block at a time, as 48 kHz float samples. A file may begin with a lead-in
/// that warms the decoder up and is never heard, so that a loop's seam decodes as cleanly as the rest; its tag
/// LOOP_START gives its length in frames.
class OpusReader {
public:
    /// Throws `std::runtime_error` when the bytes are not an opus file. They must outlive the reader.
    explicit OpusReader(const std::string& bytes);
    ~OpusReader();
    OpusReader(const OpusReader&) = delete;

    int channels() const { return m_channels; }
    /// Not counting the lead-in.
    int64_t frames() const { return m_frames; }
    /// Interleaved frames of `channels()`; returns how many were read, 0 at the end.
    int Read(float* samples, int maxFrames);
    /// Stereo frames whatever the file holds.
    int ReadStereo(float* samples, int maxFrames);
    /// From the end of the lead-in.
    void Seek(int64_t frame);

private:
    OggOpusFile* m_file = nullptr;
    int m_channels = 1;
    int64_t m_frames = 0, m_start = 0;
};
