#include "engine/media/audio_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/media/opus_reader.h"

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::unique_ptr<OpusReader> AudioClip::TakeReader() const {
    const std::lock_guard lock(m_readerMutex);
    return std::move(m_reader);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes) {
    OpusReader reader(bytes);
    // A spoken line takes milliseconds to decode whole, and the mix reads it as fast as it plays anyway.
    if (reader.frames() > kLongestInMemory) return Stream(std::move(bytes));
    auto clip = std::make_shared<AudioClip>();
    clip->m_channels = reader.channels();
    // The total may be short of the truth in a cut file; the reading decides.
    // A file may claim any length; a short clip is read in whole only up to ten minutes' worth at first.
    clip->m_samples.resize(size_t(std::min<int64_t>(reader.frames(), kRate * 600) + 960) * clip->m_channels);
    int64_t frames = 0;
    for (;;) {
        if (size_t(frames + 5760) * clip->m_channels > clip->m_samples.size()) {
            clip->m_samples.resize(clip->m_samples.size() * 2 + 5760 * 2);
        }
        const int got = reader.Read(clip->m_samples.data() + frames * clip->m_channels, 5760);
        if (got == 0) break;
        frames += got;
    }
    clip->m_samples.resize(size_t(frames) * clip->m_channels);
    clip->m_samples.shrink_to_fit();
    clip->m_frames = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Stream(std::string bytes) {
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    auto reader = std::make_unique<OpusReader>(*encoded);
    auto clip = std::make_shared<AudioClip>();
    clip->m_channels = reader->channels();
    clip->m_frames = reader->frames();
    clip->m_encoded = std::move(encoded);
    clip->m_reader = std::move(reader);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_channels = std::clamp(channels, 1, 2);
    clip->m_frames = int64_t(samples.size()) / clip->m_channels;
    samples.resize(size_t(clip->m_frames) * clip->m_channels);
    clip->m_samples = std::move(samples);
    return clip;
}
