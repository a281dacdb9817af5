/*
 * Encodes float samples to Ogg Opus in memory through libopusenc, whose callbacks append to a
 * string. Both public functions share one encoding path; the loop variant first puts a copy of the
 * sound's end before its start and records the length of that copy in a tag. Any error from
 * creating, writing or draining the encoder becomes an exception.
 */
#include "bake/sound/opus_encoder.h"

#include <opusenc.h>

#include <memory>
#include <stdexcept>

namespace {

// The library passes back the string given at creation. Returning 0 reports success.
int Write(void* user, const unsigned char* data, opus_int32 length) {
    static_cast<std::string*>(user)->append(reinterpret_cast<const char*>(data), size_t(length));
    return 0;
}
int Close(void*) { return 0; }

std::string Encode(const Sound& sound, int bitrate, bool speech, int64_t leadIn) {
    std::string bytes;
    OpusEncCallbacks callbacks{Write, Close};
    const std::unique_ptr<OggOpusComments, decltype(&ope_comments_destroy)> comments(ope_comments_create(),
                                                                                     ope_comments_destroy);
    // Tells the player at which frame the loop proper starts. Plain sounds carry no such tag.
    if (leadIn > 0) ope_comments_add(comments.get(), "LOOP_START", std::to_string(leadIn).c_str());
    int error = 0;
    const std::unique_ptr<OggOpusEnc, decltype(&ope_encoder_destroy)> encoder(
        ope_encoder_create_callbacks(&callbacks, &bytes, comments.get(), sound.rate, sound.channels, 0, &error),
        ope_encoder_destroy);
    if (!encoder) throw std::runtime_error(std::string("opus encoder: ") + ope_strerror(error));
    ope_encoder_ctl(encoder.get(), OPE_SET_SERIALNO(1));  // the same sound gives the same bytes
    ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(bitrate));
    ope_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(speech ? OPUS_SIGNAL_VOICE : OPUS_SIGNAL_MUSIC));
    ope_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(10));
    if (sound.frames() > 0) {
        error = ope_encoder_write_float(encoder.get(), sound.samples.data(), int(sound.frames()));
        if (error != OPE_OK) throw std::runtime_error(std::string("opus encoder: ") + ope_strerror(error));
    }
    // The encoder holds audio back until it is drained, so `bytes` is complete only after this.
    error = ope_encoder_drain(encoder.get());
    if (error != OPE_OK) throw std::runtime_error(std::string("opus encoder: ") + ope_strerror(error));
    return bytes;
}

}  // namespace

std::string EncodeOpus(const Sound& sound, int bitrate, bool speech) { return Encode(sound, bitrate, speech, 0); }

std::string EncodeOpusLoop(const Sound& sound, int bitrate) {
    // Opus counts positions at 48 kHz, so at this rate the lead-in's frame count can go into the
    // tag unconverted.
    if (sound.rate != 48000) throw std::runtime_error("a loop must be at 48 kHz");
    // 80 ms: as much as the decoder itself wants before a point that it seeks to.
    const int64_t leadIn = std::min<int64_t>(3840, sound.frames());
    Sound withLeadIn = sound;
    // The samples come from `sound`, since inserting into a vector invalidates its own iterators.
    // A loop of 100000 frames becomes 103840, with LOOP_START at 3840; a loop shorter than the
    // lead-in is repeated whole.
    withLeadIn.samples.insert(withLeadIn.samples.begin(), sound.samples.end() - leadIn * sound.channels,
                              sound.samples.end());
    return Encode(withLeadIn, bitrate, false, leadIn);
}
