#include "engine/media/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/opus_reader.h"

namespace {
constexpr int kDeclick = AudioClip::kRate / 200;  // frames: 5 ms, under a click's threshold
constexpr int kStreamBlock = 1024;                // frames decoded at a time from a streamed clip
/// Frames of a streamed clip that loops, such as an engine's hum, up to which its first pass is kept as it is read
/// and the passes after it play from memory: 2 s of stereo is 750 KB.
constexpr int64_t kLongestLoopKept = AudioClip::kRate * 2;
}  // namespace

struct Mixer::Voice {
    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<OpusReader> stream;
    std::shared_ptr<AudioFeed> feed;
    std::vector<float> block;  // stereo, decoded from the stream
    int blockAt = 0, blockFrames = 0;
    /// A short looping stream's frames, stereo, as they are read on its first pass from the start; whole once the
    /// stream has come to its end.
    std::vector<float> firstPass;
    bool keeping = false, firstPassWhole = false;
    double fraction = 0;  // of the way from the frame at `blockAt` to the next
    double position = 0;  // frames into the clip
    float pitch = 1;
    bool loop = false, paused = false, stopping = false, ended = false;
    float gain = 1, target = 1, step = 0;  // step: the change a frame, for `remaining` frames
    int remaining = 0;

    void SetTarget(float volume, int frames) {
        target = volume;
        remaining = std::max(1, frames);
        step = (target - gain) / float(remaining);
    }
    void Ramp() {
        if (remaining == 0) return;
        gain = --remaining == 0 ? target : gain + step;
    }
};

/// Makes sure the stream's block holds the frame at the voice's place and, unless the clip ends there, the one after
/// it, which a pitch other than 1 blends in. False at the end of a clip that does not loop.
bool Mixer::FillStream(Voice& voice) {
    while (voice.blockAt + 1 >= voice.blockFrames) {
        int kept = 0;
        if (voice.blockAt < voice.blockFrames) {
            voice.block[0] = voice.block[size_t(voice.blockAt) * 2];
            voice.block[1] = voice.block[size_t(voice.blockAt) * 2 + 1];
            kept = 1;
            voice.blockAt = 0;
        } else {
            voice.blockAt -= voice.blockFrames;  // frames stepped over, taken from what is read next
        }
        int got = voice.stream->ReadStereo(voice.block.data() + kept * 2, kStreamBlock - kept);
        if (voice.keeping) {
            voice.firstPass.insert(voice.firstPass.end(), voice.block.begin() + kept * 2,
                                   voice.block.begin() + (kept + got) * 2);
            voice.firstPassWhole = got == 0;
            voice.keeping = got > 0;
        }
        if (got == 0 && voice.loop) {
            voice.stream->Seek(0);
            got = voice.stream->ReadStereo(voice.block.data() + kept * 2, kStreamBlock - kept);
        }
        m_decoded += got;
        voice.blockFrames = kept + got;
        if (got == 0) return voice.blockAt < voice.blockFrames;
    }
    return true;
}

Mixer& Mixer::Instance() {
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::SeekVoice(Voice& voice, double seconds) {
    if (voice.feed) return;
    const int64_t frames = voice.clip->frames();
    double frame = std::max(0.0, seconds * AudioClip::kRate);
    if (voice.loop && frames > 0) frame = std::fmod(frame, double(frames));
    if (frame >= double(frames)) {
        voice.ended = true;
        return;
    }
    voice.position = frame;
    if (voice.stream) {
        // Its first pass is no longer read from the start.
        voice.keeping = voice.firstPassWhole = false;
        std::vector<float>().swap(voice.firstPass);
        voice.stream->Seek(int64_t(frame));
        voice.blockAt = voice.blockFrames = 0;
        voice.fraction = 0;
    }
}

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, const Start& start) {
    if (!clip || clip->frames() == 0) return 0;
    auto voice = std::make_unique<Voice>();
    if (clip->streamed()) {
        try {
            voice->stream = clip->TakeReader();
            if (!voice->stream) voice->stream = std::make_unique<OpusReader>(*clip->encoded());
        } catch (const std::exception&) {
            return 0;  // it was read once when it loaded, so this is not reached by bad data
        }
        voice->block.resize(kStreamBlock * 2);
        voice->keeping = start.loop && clip->frames() <= kLongestLoopKept;
        if (voice->keeping) voice->firstPass.reserve(size_t(clip->frames()) * 2);
    }
    voice->clip = std::move(clip);
    voice->gain = voice->target = std::max(0.0f, start.volume);
    voice->pitch = std::clamp(start.pitch, 0.25f, 4.0f);
    voice->loop = start.loop;
    voice->paused = start.paused;
    if (start.from > 0) SeekVoice(*voice, start.from);
    if (voice->ended) return 0;
    const std::lock_guard lock(m_mutex);
    const VoiceId id = m_nextId++;
    m_voices.emplace(id, std::move(voice));
    return id;
}

Mixer::VoiceId Mixer::PlayFeed(std::shared_ptr<AudioFeed> feed, const Start& start) {
    if (!feed) return 0;
    auto voice = std::make_unique<Voice>();
    voice->feed = std::move(feed);
    voice->block.resize(kStreamBlock * 2);
    voice->gain = voice->target = std::max(0.0f, start.volume);
    voice->paused = start.paused;
    const std::lock_guard lock(m_mutex);
    const VoiceId id = m_nextId++;
    m_voices.emplace(id, std::move(voice));
    return id;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = m_voices.find(id);
    return found == m_voices.end() || found->second->stopping || found->second->ended ? nullptr : found->second.get();
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) {
        voice->stopping = true;
        voice->SetTarget(0, kDeclick);
        if (voice->paused) voice->ended = true;
    }
}

void Mixer::StopAll() {
    const std::lock_guard lock(m_mutex);
    for (auto& [id, voice] : m_voices) {
        voice->stopping = true;
        voice->SetTarget(0, kDeclick);
        if (voice->paused) voice->ended = true;
    }
}

void Mixer::Clear() {
    const std::lock_guard lock(m_mutex);
    m_voices.clear();
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) voice->paused = paused;
}

void Mixer::SetVolume(VoiceId id, float volume, float seconds) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) {
        voice->SetTarget(std::max(0.0f, volume), std::max(kDeclick, int(seconds * AudioClip::kRate)));
    }
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id); voice && !voice->feed) voice->pitch = std::clamp(pitch, 0.25f, 4.0f);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) voice->loop = loop;
}

void Mixer::Seek(VoiceId id, double seconds) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) SeekVoice(*voice, seconds);
}

bool Mixer::Exists(VoiceId id) const {
    const std::lock_guard lock(m_mutex);
    return Find(id) != nullptr;
}

bool Mixer::IsPlaying(VoiceId id) const {
    const std::lock_guard lock(m_mutex);
    const Voice* voice = Find(id);
    return voice && !voice->paused;
}

double Mixer::Time(VoiceId id) const {
    const std::lock_guard lock(m_mutex);
    const Voice* voice = Find(id);
    return voice ? voice->position / AudioClip::kRate : 0.0;
}

float Mixer::Volume(VoiceId id) const {
    const std::lock_guard lock(m_mutex);
    const Voice* voice = Find(id);
    return voice ? voice->gain : 0.0f;
}

int Mixer::voices() const {
    const std::lock_guard lock(m_mutex);
    return int(std::ranges::count_if(m_voices, [](const auto& each) { return !each.second->ended; }));
}

void Mixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(m_mutex);
    m_master = std::max(0.0f, volume);
}

int64_t Mixer::mixed() const {
    const std::lock_guard lock(m_mutex);
    return m_mixed;
}

int64_t Mixer::decoded() const {
    const std::lock_guard lock(m_mutex);
    return m_decoded;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    const std::lock_guard lock(m_mutex);
    for (auto& [id, voice] : m_voices) {
        if (!voice->ended && !voice->paused) MixVoice(*voice, out, frames);
    }
    std::erase_if(m_voices, [](const auto& each) { return each.second->ended; });
    if (m_master != 1) {
        for (int i = 0; i < frames * 2; ++i) out[i] *= m_master;
    }
    m_limiter.Process(out, frames);
    m_mixed += frames;
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
    if (voice.feed) {
        // A gap in the feed is silence; the voice ends only when the feed says so and has nothing left.
        for (int done = 0; done < frames;) {
            const int want = std::min(frames - done, kStreamBlock);
            const int got = voice.feed->ReadStereo(voice.block.data(), want);
            for (int i = 0; i < got; ++i) {
                out[(done + i) * 2] += voice.block[i * 2] * voice.gain;
                out[(done + i) * 2 + 1] += voice.block[i * 2 + 1] * voice.gain;
                voice.Ramp();
                if (voice.stopping && voice.gain <= 0) {
                    voice.ended = true;
                    return;
                }
            }
            voice.position += got;
            if (got < want) {
                if (voice.feed->ended()) voice.ended = true;
                if (voice.stopping) voice.ended = true;
                return;
            }
            done += got;
        }
        return;
    }
    // A short loop read whole plays on from memory, where it stands, rather than being decoded again each pass.
    if (voice.stream && voice.firstPassWhole && voice.firstPass.size() == size_t(voice.clip->frames()) * 2) {
        voice.stream.reset();
        voice.clip = AudioClip::FromSamples(std::move(voice.firstPass), 2);
        std::vector<float>().swap(voice.block);
        voice.firstPassWhole = false;
    }
    const AudioClip& clip = *voice.clip;
    const int64_t length = clip.frames();
    for (int i = 0; i < frames; ++i) {
        float left = 0, right = 0;
        if (voice.stream) {
            if (!FillStream(voice)) {
                voice.ended = true;
                return;
            }
            const float* at = &voice.block[size_t(voice.blockAt) * 2];
            // The frame after the last is silence, as with a clip in memory.
            const float nextLeft = voice.blockAt + 1 < voice.blockFrames ? at[2] : 0.0f;
            const float nextRight = voice.blockAt + 1 < voice.blockFrames ? at[3] : 0.0f;
            const float t = float(voice.fraction);
            left = at[0] + (nextLeft - at[0]) * t;
            right = at[1] + (nextRight - at[1]) * t;
            voice.fraction += voice.pitch;
            const double whole = std::floor(voice.fraction);
            voice.fraction -= whole;
            voice.blockAt += int(whole);
            voice.position += voice.pitch;
            if (voice.loop && length > 0 && voice.position >= double(length)) {
                voice.position = std::fmod(voice.position, double(length));
            }
        } else {
            if (voice.position >= double(length)) {
                if (!voice.loop) {
                    voice.ended = true;
                    return;
                }
                voice.position = std::fmod(voice.position, double(length));
            }
            const int64_t at = int64_t(voice.position);
            const float t = float(voice.position - double(at));
            // The sample after the last is the first again when looping, else silence.
            const int64_t next = at + 1 < length ? at + 1 : (voice.loop ? 0 : -1);
            const float* samples = clip.samples().data();
            const int channels = clip.channels();
            const auto sample = [&](int64_t frame, int channel) {
                return frame < 0 ? 0.0f : samples[frame * channels + std::min(channel, channels - 1)];
            };
            left = sample(at, 0) + (sample(next, 0) - sample(at, 0)) * t;
            right = sample(at, 1) + (sample(next, 1) - sample(at, 1)) * t;
            voice.position += voice.pitch;
        }
        if (!voice.loop && voice.position >= double(length)) voice.ended = true;
        out[i * 2] += left * voice.gain;
        out[i * 2 + 1] += right * voice.gain;
        voice.Ramp();
        if (voice.stopping && voice.gain <= 0) voice.ended = true;
        if (voice.ended) return;
    }
}
