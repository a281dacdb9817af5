/*
 * Wraps opusfile so that callers count frames from the end of the lead-in. The constructor
 * measures the file and moves past the lead-in; reads then go on from where the last read or Seek
 * left off.
 */
#include "engine/media/opus_reader.h"

#include <opusfile.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

OpusReader::OpusReader(const std::string& bytes) {
    int error = 0;
    m_file = op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &error);
    if (!m_file) throw std::runtime_error("[OpusReader] not an opus file (error " + std::to_string(error) + ")");
    m_channels = op_channel_count(m_file, -1);
    const int64_t total = std::max<int64_t>(0, op_pcm_total(m_file, -1));
    if (const char* start = opus_tags_query(op_tags(m_file, -1), "LOOP_START", 0)) {
        // Text that is no number gives 0, and the clamp keeps the length from going negative: of
        // 48000 frames, 3840 leave 44160.
        m_start = std::clamp<int64_t>(std::atoll(start), 0, total);
    }
    m_frames = total - m_start;
    if (m_channels < 1 || m_channels > 2) {
        // The destructor does not run when a constructor throws, so the file is freed here.
        op_free(m_file);
        throw std::runtime_error("[OpusReader] " + std::to_string(m_channels) + " channels; only mono and stereo play");
    }
    if (m_start > 0) Seek(0);
}

OpusReader::~OpusReader() { op_free(m_file); }

int OpusReader::Read(float* samples, int maxFrames) {
    int total = 0;
    while (total < maxFrames) {
        // One call may return less than fits, hence the loop; the size is in floats, the result in
        // frames.
        const int got = op_read_float(m_file, samples + total * m_channels, (maxFrames - total) * m_channels, nullptr);
        if (got <= 0) break;  // the end, or damage past the header: either way the clip stops here
        total += got;
    }
    return total;
}

int OpusReader::ReadStereo(float* samples, int maxFrames) {
    int total = 0;
    while (total < maxFrames) {
        const int got = op_read_float_stereo(m_file, samples + total * 2, (maxFrames - total) * 2);
        if (got <= 0) break;
        total += got;
    }
    return total;
}

void OpusReader::Seek(int64_t frame) { op_pcm_seek(m_file, m_start + std::clamp<int64_t>(frame, 0, m_frames)); }
