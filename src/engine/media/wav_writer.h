#pragma once

#include <cstdio>
#include <filesystem>

/// Writes 16-bit stereo WAV as it comes, and mends the header's sizes when closed.
class WavWriter {
public:
    /// Logs an error and writes nothing when the file cannot be made.
    WavWriter(const std::filesystem::path& file, int rate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;

    void Write(const float* stereo, int frames);

private:
    std::FILE* m_file = nullptr;
    int m_rate;
    uint32_t m_bytes = 0;
};
