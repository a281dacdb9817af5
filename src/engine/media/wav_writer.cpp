/*
 * Writes float stereo as a 16-bit WAV file. The header holds the data size, known only at the end,
 * so the constructor writes one with size 0 and the destructor writes it again with the count that
 * Write kept. If the file cannot be opened, Write and the destructor do nothing.
 */
#include "engine/media/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/scene/log.h"

namespace {

void Put32(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

void WriteHeader(std::FILE* file, int rate, uint32_t bytes) {
    unsigned char header[44] = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                                ' ', 16,  0,   0,   0,  1, 0,   2,   0,   0,   0,   0,   0,   0,   0,
                                0,   0,   4,   0,   16, 0, 'd', 'a', 't', 'a', 0,   0,   0,   0};
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36.
    Put32(header + 4, 36 + bytes);
    Put32(header + 24, uint32_t(rate));
    // Bytes a second: two channels of two bytes, so 48000 gives 192000.
    Put32(header + 28, uint32_t(rate) * 4);
    Put32(header + 40, bytes);
    std::fseek(file, 0, SEEK_SET);
    std::fwrite(header, 1, sizeof header, file);
    std::fseek(file, 0, SEEK_END);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int rate) : m_rate(rate) {
    m_file = std::fopen(file.c_str(), "wb");
    if (!m_file) {
        Log::Error("[WavWriter] cannot write {}: {}", file.string(), std::strerror(errno));
        return;
    }
    WriteHeader(m_file, m_rate, 0);
}

WavWriter::~WavWriter() {
    if (!m_file) return;
    WriteHeader(m_file, m_rate, m_bytes);
    std::fclose(m_file);
}

void WavWriter::Write(const float* stereo, int frames) {
    if (!m_file || frames <= 0) return;
    std::vector<int16_t> pcm(size_t(frames) * 2);
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Clamped first, as a louder sample would not fit 16 bits; 0.5 becomes 16384.
        pcm[i] = int16_t(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
    }
    std::fwrite(pcm.data(), sizeof(int16_t), pcm.size(), m_file);
    m_bytes += uint32_t(pcm.size() * sizeof(int16_t));
}
