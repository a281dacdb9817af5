/*
 * Plays a video from a file, a network stream or a clip in memory, with the work split over three
 * threads. A reader thread opens the container, decodes sound into a ring and queues the picture's
 * packets; a second thread turns those packets into RGBA pictures; the main thread shows them in
 * OnUpdate and raises the events. The mixer empties the ring, and the count of frames it has taken
 * is the clock that picks the picture. All of them meet in one Pipeline, under its lock and single
 * condition variable. Each OpenMedia makes a new Pipeline, and CloseMedia only flags the old one
 * to stop and drops it.
 */
#include "engine/video/media_stream_player.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"
#include "engine/online/online_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip_player.h"

namespace {

constexpr int kRate = AudioClip::kRate;
// Four seconds of sound. A full ring holds the reader back, and with it the whole download.
constexpr size_t kSoundAhead = size_t(kRate) * 4;  // frames of sound decoded ahead of the ear
// Pictures are kept few because they are large: at 1280 by 720 each takes 3,686,400 bytes, so
// eight take about 29 MB.
constexpr size_t kPicturesAhead = 8;
// A full packet queue stops the reader, which also feeds the sound, so the limit is generous: at
// 30 packets a second it is 100 seconds of picture. Packets are still compressed and cost far less
// than pictures.
constexpr size_t kPacketsAhead = 3000;
/// Pictures wider than this are scaled down as they are decoded; a child's screen needs no more.
constexpr int kMaxWidth = 1280;

struct Picture {
    // Counted from the start of the media, with the container's own start time already taken off.
    double seconds = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA rows from the top
};

// Lets FFmpeg read a clip in memory as if it were a file. It shares ownership of the clip, so the
// bytes outlive the reading, and `at` stays between 0 and the size.
struct MemorySource {
    Shared<VideoAsset> clip;
    int64_t at = 0;

    static int Read(void* opaque, uint8_t* into, int size) {
        auto& source = *static_cast<MemorySource*>(opaque);
        const auto& bytes = source.clip->bytes;
        const int64_t left = int64_t(bytes.size()) - source.at;
        // The end must be told by this code, since FFmpeg does not take a count of 0 from a read
        // callback as the end.
        if (left <= 0) return AVERROR_EOF;
        const int count = int(std::min<int64_t>(left, size));
        std::memcpy(into, bytes.data() + source.at, size_t(count));
        source.at += count;
        return count;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& source = *static_cast<MemorySource*>(opaque);
        const auto size = int64_t(source.clip->bytes.size());
        // FFmpeg asks for the length through the same callback; this request moves nothing.
        if (whence == AVSEEK_SIZE) return size;
        // FFmpeg may add a flag to `whence` in its higher bits; the mask leaves just the three
        // standard values, 0 to 2.
        const int64_t base = (whence & 3) == SEEK_CUR ? source.at : (whence & 3) == SEEK_END ? size : 0;
        const int64_t target = base + offset;
        // A target equal to the size is allowed, and the next read then reports the end. A refused
        // seek leaves the position as it was.
        if (target < 0 || target > size) return -1;
        source.at = target;
        return target;
    }
};

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Searching backwards from position 0 can match nowhere but at the start, so a long text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

/// What the threads share with the player. The player may let go of it at any time; the threads then finish on
/// their own, and the last of them to hold it frees it.
struct MediaStreamPlayer::Pipeline {
    // The url, clip, network flag and timeout are written before the reader thread starts and only
    // read after that, so they need no lock.
    std::string url;           // for the network or a file; empty for a clip in memory
    Shared<VideoAsset> clip;   // for a clip in memory
    bool network = false;
    int64_t timeoutMicroseconds = 10'000'000;

    std::mutex lock;
    // One condition serves several waits: the reader for room in the ring or the packet queue, the
    // picture thread for packets or for room among the pictures. Hence notify_all, as a single
    // wake-up could reach the wrong waiter.
    std::condition_variable changed;
    // Goes to true once and never back. It is atomic because FFmpeg's interrupt callback reads it
    // without the lock.
    std::atomic<bool> stopping = false;

    // Known once opened.
    bool opened = false, hasSound = false;
    // The size that the container states. Pictures may come out smaller: 1920 by 1080 is stated,
    // 1280 by 720 arrives, and Show then reports the change.
    int width = 0, height = 0;
    double duration = 0;

    // The queue owns its packets. Whoever pops one must free it.
    std::deque<AVPacket*> packets;  // of the picture, waiting for its decoder
    bool readingDone = false;
    std::deque<Picture> pictures;
    bool picturesDone = false;
    // Interleaved stereo, two floats to a frame. Frame i of the waiting sound lies at slot
    // (soundHead + i) % kSoundAhead, so its left sample is at twice that index.
    std::vector<float> sound = std::vector<float>(kSoundAhead * 2);
    size_t soundHead = 0, soundCount = 0;  // frames
    // Stays at -1 until the first sound is decoded, which tells OnUpdate that there is no sound
    // clock yet.
    double soundStart = -1;                // seconds of the first sound frame
    bool soundDone = false;
    // Grows for as long as the pipeline lives. Divided by kRate and added to soundStart, it gives
    // the playing time.
    std::atomic<int64_t> soundPlayed = 0;  // frames taken by the mixer

    bool failed = false;
    std::string problem;

    ~Pipeline() {
        // Packets are left here when playing stops before the picture thread has taken them all.
        for (AVPacket* packet : packets) av_packet_free(&packet);
    }

    void Fail(std::string why) {
        {
            std::scoped_lock hold(lock);
            // The first problem stands. A failure on one thread often leads to another on the
            // other thread, and that one would hide the cause.
            if (!failed) problem = std::move(why);
            failed = true;
        }
        changed.notify_all();
    }

    // FFmpeg calls this while it waits on input or output, and a 1 makes it give up. That is how a
    // reader stuck on a slow network notices that the player has closed.
    static int Interrupt(void* opaque) { return static_cast<Pipeline*>(opaque)->stopping ? 1 : 0; }

    // Gives what the ring holds, which may be fewer frames than asked for, or none. Just the
    // frames given count as played, so when the stream falls behind, the clock stands still and
    // the pictures wait with it.
    int ReadSound(float* out, int frames) {
        std::scoped_lock hold(lock);
        const int count = int(std::min<size_t>(size_t(frames), soundCount));
        for (int i = 0; i < count; ++i) {
            const size_t at = (soundHead + size_t(i)) % kSoundAhead;
            out[i * 2] = sound[at * 2];
            out[i * 2 + 1] = sound[at * 2 + 1];
        }
        soundHead = (soundHead + size_t(count)) % kSoundAhead;
        soundCount -= size_t(count);
        soundPlayed += count;
        // There is room in the ring again, for which the reader may be waiting.
        if (count > 0) changed.notify_all();
        return count;
    }

    /// Reads the container, decodes the sound into the ring and hands the picture's packets on.
    static void Read(std::shared_ptr<Pipeline> self) { self->RunReader(); }
    // Takes ownership of `parameters` and frees them once the pictures are done. The shared
    // pointer held as an argument keeps the pipeline alive for the whole run.
    static void Decode(std::shared_ptr<Pipeline> self, AVCodecParameters* parameters, AVRational base, double offset) {
        self->RunPictures(parameters, base, offset);
        avcodec_parameters_free(&parameters);
    }

    // Runs on the reader thread from opening to the end of the stream. Each way out goes through
    // `cleanup`, which marks the reading as done; without that mark the picture thread would wait
    // for packets for ever.
    void RunReader() {
        AVFormatContext* format = avformat_alloc_context();
        // Set before the open, so that connecting can be interrupted as well as reading.
        format->interrupt_callback = {&Pipeline::Interrupt, this};
        AVIOContext* io = nullptr;
        // Lives on this thread's stack, and FFmpeg keeps a pointer to it through `io`; both are
        // used only within this method.
        MemorySource memory{clip, 0};
        AVDictionary* options = nullptr;
        if (clip) {
            constexpr int kBuffer = 1 << 16;
            auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
            io = avio_alloc_context(buffer, kBuffer, 0, &memory, &MemorySource::Read, nullptr, &MemorySource::Seek);
            format->pb = io;
            format->flags |= AVFMT_FLAG_CUSTOM_IO;
        } else if (network) {
            av_dict_set(&options, "protocol_whitelist", NetworkProtocols(url), 0);
            av_dict_set_int(&options, "rw_timeout", timeoutMicroseconds, 0);
            av_dict_set_int(&options, "timeout", timeoutMicroseconds, 0);
            av_dict_set(&options, "reconnect", "0", 0);
        } else {
            av_dict_set(&options, "protocol_whitelist", "file", 0);
        }
        AVCodecContext* audio = nullptr;
        SwrContext* resampler = nullptr;
        AVPacket* packet = av_packet_alloc();
        AVFrame* decoded = av_frame_alloc();
        const auto cleanup = [&] {
            av_frame_free(&decoded);
            av_packet_free(&packet);
            swr_free(&resampler);
            avcodec_free_context(&audio);
            // The container is closed before `io` is freed, since it reads through it. With the
            // custom flag set, closing leaves `io` to its owner, here.
            avformat_close_input(&format);
            if (io) {
                // Freed through `io` and not through the first pointer, because FFmpeg may have
                // put another buffer in its place.
                av_freep(&io->buffer);
                avio_context_free(&io);
            }
            av_dict_free(&options);
            {
                std::scoped_lock hold(lock);
                readingDone = true;
                // Without sound nothing else would mark it as done, also when the opening failed
                // before any stream was found.
                if (!hasSound) soundDone = true;
            }
            changed.notify_all();
        };
        int code = avformat_open_input(&format, clip ? nullptr : url.c_str(), nullptr, &options);
        if (code < 0) {
            format = nullptr;  // freed by the failed open
            Fail("it cannot be opened: " + AvError(code));
            return cleanup();
        }
        if ((code = avformat_find_stream_info(format, nullptr)) < 0) {
            Fail("it is not a video: " + AvError(code));
            return cleanup();
        }
        const int pictureStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (pictureStream < 0) {
            Fail("it holds no picture");
            return cleanup();
        }
        const int soundStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, pictureStream, nullptr, 0);
        // Some containers do not start at 0. With a start time of 1,400,000 microseconds the
        // offset is 1.4, and a stamp of 1.4 s becomes 0 for picture and sound alike.
        const double offset = format->start_time != AV_NOPTS_VALUE ? double(format->start_time) / AV_TIME_BASE : 0;
        AVRational soundBase{1, 1};
        if (soundStream >= 0) {
            const AVCodecParameters* parameters = format->streams[soundStream]->codecpar;
            const AVCodec* found = avcodec_find_decoder(parameters->codec_id);
            audio = found ? avcodec_alloc_context3(found) : nullptr;
            if (audio && avcodec_parameters_to_context(audio, parameters) >= 0 &&
                avcodec_open2(audio, found, nullptr) >= 0) {
                AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
                if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, kRate, &audio->ch_layout,
                                        audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0 ||
                    swr_init(resampler) < 0) {
                    swr_free(&resampler);
                }
            }
            // The resampler exists only if every step before it succeeded, so it stands for the
            // whole chain. Sound that cannot be decoded does not fail the video; it then runs on
            // game time.
            if (!resampler) {
                Log::Warning("[MediaStreamPlayer] Its sound cannot be decoded; it plays without");
                avcodec_free_context(&audio);
            }
            soundBase = format->streams[soundStream]->time_base;
        }
        {
            // Size, duration and sound are set under the same lock as `opened`, so OnUpdate sees
            // them all or none.
            std::scoped_lock hold(lock);
            const AVCodecParameters* picture = format->streams[pictureStream]->codecpar;
            width = picture->width;
            height = picture->height;
            duration = format->duration != AV_NOPTS_VALUE ? double(format->duration) / AV_TIME_BASE : 0;
            hasSound = audio != nullptr;
            soundDone = !hasSound;
            opened = true;
        }
        changed.notify_all();
        // The picture thread gets its own copy, because the reader may close the container while
        // pictures are still being decoded.
        AVCodecParameters* copy = avcodec_parameters_alloc();
        avcodec_parameters_copy(copy, format->streams[pictureStream]->codecpar);
        std::thread(&Pipeline::Decode, shared_from(), copy, format->streams[pictureStream]->time_base, offset).detach();

        std::vector<float> block;
        // Resamples one decoded frame and puts it in the ring, waiting while the ring is full. A
        // null frame draws out what the resampler still holds. False means only that the player is
        // stopping.
        const auto takeSound = [&](AVFrame* frame) -> bool {
            // An upper bound, counting samples held back from earlier calls; `made` below is the
            // true number.
            const int most = swr_get_out_samples(resampler, frame ? frame->nb_samples : 0);
            if (most <= 0) return true;
            block.resize(size_t(most) * 2);
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(block.data())};
            const int made = swr_convert(resampler, out, most, frame ? const_cast<const uint8_t**>(frame->extended_data)
                                                                     : nullptr,
                                         frame ? frame->nb_samples : 0);
            if (made <= 0) return true;
            std::unique_lock hold(lock);
            if (soundStart < 0) {
                const int64_t stamp = frame ? frame->best_effort_timestamp : AV_NOPTS_VALUE;
                // Taken once, from the first frame that yields sound. A stamp of 72,000 in units
                // of 1/48,000 s with an offset of 1.0 gives 0.5, so the clock starts half a second
                // in. A missing stamp counts as 0.
                soundStart = stamp == AV_NOPTS_VALUE ? 0 : std::max(0.0, double(stamp) * av_q2d(soundBase) - offset);
            }
            for (int i = 0; i < made;) {
                changed.wait(hold, [&] { return soundCount < kSoundAhead || stopping; });
                if (stopping) return false;
                // A block may go in by pieces. With 100 frames free and 1,024 made, 100 go in,
                // then the wait lets go of the lock so that the mixer can take some, and the rest
                // follows.
                const size_t room = std::min<size_t>(kSoundAhead - soundCount, size_t(made - i));
                for (size_t k = 0; k < room; ++k, ++i) {
                    const size_t at = (soundHead + soundCount) % kSoundAhead;
                    sound[at * 2] = block[size_t(i) * 2];
                    sound[at * 2 + 1] = block[size_t(i) * 2 + 1];
                    ++soundCount;
                }
            }
            return true;
        };
        double lastStamp = 0;
        bool going = true;
        while (going && !stopping) {
            code = av_read_frame(format, packet);
            if (code < 0) break;
            if (packet->pts != AV_NOPTS_VALUE) {
                // The furthest stamp, not the latest one, because packets come in decoding order
                // and their display stamps can step back.
                lastStamp = std::max(
                    lastStamp, double(packet->pts) * av_q2d(format->streams[packet->stream_index]->time_base) - offset);
            }
            if (packet->stream_index == pictureStream) {
                std::unique_lock hold(lock);
                // A failed picture thread takes no more packets, so waiting for room would have no
                // end without the check on `failed`.
                changed.wait(hold, [&] { return packets.size() < kPacketsAhead || stopping || failed; });
                if (stopping || failed) break;
                // The queue gets a reference of its own, since the reader uses `packet` again for
                // the next read.
                packets.push_back(av_packet_clone(packet));
                changed.notify_all();
            } else if (audio && packet->stream_index == soundStream) {
                if (avcodec_send_packet(audio, packet) >= 0) {
                    while (going && avcodec_receive_frame(audio, decoded) == 0) going = takeSound(decoded);
                }
            }
            av_packet_unref(packet);
        }
        if (stopping) return cleanup();
        if (code < 0 && code != AVERROR_EOF) {
            Fail("the stream broke off: " + AvError(code));
            return cleanup();
        }
        // A broken connection can look like a normal end to av_read_frame; the error kept by the
        // input tells them apart.
        if (format->pb && format->pb->error < 0) {
            Fail("the stream broke off: " + AvError(format->pb->error));
            return cleanup();
        }
        // A stream that ends well before its stated length was cut.
        if (duration > 2 && lastStamp < duration - 1.5) {
            // Of a stated 60 s, a last stamp of 58.4 s fails and 58.5 s passes. The margin allows
            // for rounded durations, and media of 2 s or less is not checked.
            Fail(fmt::format("the stream ended at {:.1f} s of {:.1f} s", lastStamp, duration));
            return cleanup();
        }
        if (audio && going) {
            // An empty packet tells the decoder that no more will come, so it hands out the frames
            // it has held back. The resampler is emptied after it, as it still takes in those
            // frames.
            avcodec_send_packet(audio, nullptr);
            while (avcodec_receive_frame(audio, decoded) == 0 && takeSound(decoded)) {
            }
            takeSound(nullptr);
        }
        {
            std::scoped_lock hold(lock);
            soundDone = true;
        }
        cleanup();
    }

    // Runs on the picture thread: takes packets in order, decodes, scales and queues the pictures.
    // It waits when enough pictures are ready, which in turn lets the packet queue fill.
    void RunPictures(AVCodecParameters* parameters, AVRational base, double offset) {
        const AVCodec* found = avcodec_find_decoder(parameters->codec_id);
        AVCodecContext* codec = found ? avcodec_alloc_context3(found) : nullptr;
        SwsContext* scaler = nullptr;
        AVFrame* decoded = av_frame_alloc();
        // Marks the pictures as done on each way out; OnUpdate needs that mark to see that the
        // video is over.
        const auto finish = [&] {
            av_frame_free(&decoded);
            sws_freeContext(scaler);
            avcodec_free_context(&codec);
            {
                std::scoped_lock hold(lock);
                picturesDone = true;
            }
            changed.notify_all();
        };
        if (!codec || avcodec_parameters_to_context(codec, parameters) < 0 || avcodec_open2(codec, found, nullptr) < 0) {
            Fail("its pictures cannot be decoded");
            return finish();
        }
        double last = -1;
        // Takes every picture the decoder has ready, as one packet may give none or several. True
        // means that it wants more packets, false that the player is stopping or the pictures
        // failed.
        const auto deliver = [&]() -> bool {
            while (avcodec_receive_frame(codec, decoded) == 0) {
                if (decoded->width <= 0 || decoded->height <= 0 || decoded->width > 8192 || decoded->height > 8192) {
                    Fail("its pictures have no sensible size");
                    return false;
                }
                // Both sides are rounded down to even numbers and the shape is kept: 1920 by 1080
                // becomes 1280 by 720, and 853 by 480 becomes 852 by 478.
                const int outWidth = std::min(decoded->width, kMaxWidth) / 2 * 2;
                const int outHeight =
                    std::max(2, int(std::lround(double(decoded->height) * outWidth / decoded->width)) / 2 * 2);
                // Gives back the same scaler while sizes and format stay the same and makes
                // another when the stream changes them midway.
                scaler = sws_getCachedContext(scaler, decoded->width, decoded->height, AVPixelFormat(decoded->format),
                                              outWidth, outHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                              nullptr);
                if (!scaler) {
                    Fail("its pictures cannot be converted");
                    return false;
                }
                Picture picture;
                picture.width = outWidth;
                picture.height = outHeight;
                const int64_t stamp = decoded->best_effort_timestamp;
                const double stamped = stamp == AV_NOPTS_VALUE ? -1 : double(stamp) * av_q2d(base) - offset;
                // Keeps the times strictly rising, which OnUpdate relies on as it looks only at
                // the front of the queue. After 2.0 s, a picture that is stamped 1.9 s or has no
                // stamp is given 2.033 s.
                picture.seconds = stamped > last ? stamped : last + 1.0 / 30;
                last = picture.seconds;
                picture.pixels.resize(size_t(outWidth) * size_t(outHeight) * 4);
                uint8_t* planes[4] = {picture.pixels.data(), nullptr, nullptr, nullptr};
                int strides[4] = {outWidth * 4, 0, 0, 0};
                sws_scale(scaler, decoded->data, decoded->linesize, 0, decoded->height, planes, strides);
                // Locked only after the conversion, so the mixer and the main thread are not held
                // up by the slow work.
                std::unique_lock hold(lock);
                changed.wait(hold, [&] { return pictures.size() < kPicturesAhead || stopping; });
                if (stopping) return false;
                pictures.push_back(std::move(picture));
                changed.notify_all();
            }
            return true;
        };
        for (;;) {
            AVPacket* packet = nullptr;
            {
                std::unique_lock hold(lock);
                changed.wait(hold, [&] { return !packets.empty() || readingDone || stopping; });
                if (stopping) break;
                // The wait also ends when reading is done, but packets still queued are worked off
                // first.
                if (packets.empty()) break;  // reading is done
                packet = packets.front();
                packets.pop_front();
            }
            changed.notify_all();
            const bool sent = avcodec_send_packet(codec, packet) >= 0;
            av_packet_free(&packet);
            if (!sent) continue;  // a damaged packet: the next key frame mends the picture
            if (!deliver()) return finish();
        }
        if (!stopping) {
            // The decoder holds pictures back to put them in display order; the empty packet
            // brings out the last of them.
            avcodec_send_packet(codec, nullptr);
            deliver();
        }
        finish();
    }

    std::shared_ptr<Pipeline> shared_from() { return self.lock(); }
    // Weak, because a strong pointer to itself would keep the pipeline from ever being freed. The
    // lock above succeeds in the reader, whose thread holds a strong one.
    std::weak_ptr<Pipeline> self;
};

namespace {

// Joins the mixer to the ring. It shares ownership, so the mixer can go on reading from a pipeline
// that the player has already dropped.
struct PipelineFeed : AudioFeed {
    std::shared_ptr<MediaStreamPlayer::Pipeline> pipeline;
    int ReadStereo(float* out, int frames) override { return pipeline->ReadSound(out, frames); }
    bool ended() const override {
        std::scoped_lock hold(pipeline->lock);
        // An empty ring alone is not the end: the stream may just be late, and the voice has to
        // live on until more sound comes.
        return (pipeline->soundDone && pipeline->soundCount == 0) || pipeline->stopping || pipeline->failed;
    }
};

}  // namespace

MediaStreamPlayer::MediaStreamPlayer() = default;
MediaStreamPlayer::~MediaStreamPlayer() { CloseMedia(); }

void MediaStreamPlayer::Bind(Fields& fields) { FIELDS(m_display, m_networkTimeout, m_volume); }

bool MediaStreamPlayer::IsNetworkAddress(const std::string& address) {
    return StartsWith(address, "https://") || StartsWith(address, "http://");
}

const char* MediaStreamPlayer::NetworkProtocols(const std::string& address) {
    // Never a file on the device; and plain http only where the address itself was plain http to this machine, so
    // that neither a redirect nor a playlist can take an https stream to plain http elsewhere.
    const bool secure = address.size() > 8 && std::equal(address.begin(), address.begin() + 8, "https://",
                                                         [](char a, char b) { return std::tolower(a) == b; });
    return secure ? "https,tls,tcp,crypto" : "http,https,tcp,tls,crypto";
}

// What was playing is closed first, even when the new address is then refused. A pack clip that
// does not exist still returns true, and its Error event is raised before the call returns.
bool MediaStreamPlayer::OpenMedia(const std::string& address, bool autoPlay) {
    // The player says in the game's own log what went wrong; the decoders' chatter stays out of it.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)quiet;
    CloseMedia();
    auto pipeline = std::make_shared<Pipeline>();
    pipeline->self = pipeline;
    // Half a second at the least: a timeout of 0 gives 500,000 microseconds, the usual 10 s gives
    // 10,000,000.
    pipeline->timeoutMicroseconds = int64_t(std::max(0.5f, m_networkTimeout) * 1e6);
    if (IsNetworkAddress(address)) {
        if (const std::string problem = Online::AddressProblem(address); !problem.empty()) {
            Log::Error("[MediaStreamPlayer] It does not open '{}': the address {}", address, problem);
            return false;
        }
        pipeline->network = true;
        pipeline->url = address;
    } else if (StartsWith(address, "pack:")) {
        // Opened below, once the pack has given the clip.
    } else if (address.find("://") == std::string::npos && !address.empty()) {
        pipeline->url = StartsWith(address, "file:") ? address.substr(5) : address;
        std::error_code error;
        if (!std::filesystem::is_regular_file(pipeline->url, error)) {
            Log::Error("[MediaStreamPlayer] There is no file {}", pipeline->url);
            return false;
        }
        // With the prefix, FFmpeg does not take a colon in the path for the end of a protocol's
        // name.
        pipeline->url = "file:" + pipeline->url;
    } else {
        Log::Error("[MediaStreamPlayer] It plays no address of that kind: {}", address);
        return false;
    }
    // The player's own state changes only from here on, so a refused address leaves it closed.
    m_address = address;
    m_autoPlay = autoPlay;
    m_playing = autoPlay;
    m_problem.clear();
    m_pipeline = pipeline;
    if (StartsWith(address, "pack:")) {
        const std::string key = address.substr(5);
        if (!Content::Exists(key)) {
            Log::Error("[MediaStreamPlayer] There is no clip '{}'", key);
            Fail("there is no such clip");
            return true;
        }
        std::weak_ptr<Pipeline> weak = pipeline;
        Content::Load<VideoAsset>(AssetReference(key)).Then(this, [this, weak](const Shared<VideoAsset>& clip) {
            auto waiting = weak.lock();
            // The clip may arrive after the media was closed or another one opened. Comparing with
            // the current pipeline keeps a late clip from starting the wrong video.
            if (!waiting || waiting != m_pipeline) return;
            if (!clip || clip->bytes.empty()) return Fail("the clip cannot be loaded");
            // Must be set before the start, as the reader looks at it to choose between memory and
            // url.
            waiting->clip = clip;
            Start(waiting);
        });
        return true;
    }
    Start(pipeline);
    return true;
}

void MediaStreamPlayer::Start(std::shared_ptr<Pipeline> pipeline) {
    // Detached, so nobody waits for it to end; the pointer moved into the thread keeps the
    // pipeline alive until then.
    std::thread(&Pipeline::Read, std::move(pipeline)).detach();
}

// Also runs when nothing is open. The last picture stays on its texture, and m_problem stays too,
// so that a listener can read it after a failure.
void MediaStreamPlayer::CloseMedia() {
    StopSound();
    if (m_pipeline) {
        m_pipeline->stopping = true;
        m_pipeline->changed.notify_all();
        m_pipeline.reset();  // the threads let go of it as they finish
    }
    m_address.clear();
    m_playing = m_ready = m_firstFrame = m_started = false;
    m_clock = m_pictureTime = 0;
    m_width = m_height = 0;
}

void MediaStreamPlayer::Play() {
    if (!m_pipeline) return;
    m_playing = true;
    // Before the first picture is shown the voice stays paused; OnUpdate lets it go when the video
    // starts.
    if (m_voice && m_started) Mixer::Instance().SetPaused(m_voice, false);
}

void MediaStreamPlayer::Pause() {
    m_playing = false;
    if (m_voice) Mixer::Instance().SetPaused(m_voice, true);
}

bool MediaStreamPlayer::isPlaying() const { return m_pipeline && m_playing; }

double MediaStreamPlayer::soundTime() const {
    if (!m_pipeline) return 0;
    std::scoped_lock hold(m_pipeline->lock);
    // Counts the frames handed to the mixer, and gives 0 while no sound has been decoded.
    return std::max(0.0, m_pipeline->soundStart) + double(m_pipeline->soundPlayed) / kRate;
}

double MediaStreamPlayer::duration() const {
    if (!m_pipeline) return 0;
    std::scoped_lock hold(m_pipeline->lock);
    return m_pipeline->duration;
}

void MediaStreamPlayer::StartSound() {
    if (m_voice || !m_pipeline) return;
    auto feed = std::make_shared<PipelineFeed>();
    feed->pipeline = m_pipeline;
    // Begins paused, so that the sound does not run ahead of the first picture. The volume is read
    // here, so a later change to m_volume counts from the next time the sound starts.
    m_voice = Mixer::Instance().PlayFeed(feed, {.volume = m_volume, .paused = true});
}

void MediaStreamPlayer::StopSound() {
    if (m_voice) Mixer::Instance().Stop(m_voice);
    m_voice = 0;
}

void MediaStreamPlayer::Fail(std::string why) {
    m_problem = std::move(why);
    // Logged before closing, which clears the address. The event comes last, so a listener finds
    // the player closed and may open something else.
    Log::Warning("[MediaStreamPlayer] {} cannot be played: {}", m_address, m_problem);
    CloseMedia();
    Event_Media(MediaEvent::Error);
}

// Copies what it needs under the lock, then shows the picture and raises events without it.
// Listeners may call soundTime or duration, which take the same lock and would otherwise block for
// ever.
void MediaStreamPlayer::OnUpdate() {
    if (!m_pipeline) return;
    Pipeline& pipe = *m_pipeline;
    bool justOpened = false, failed = false, over = false, hasSound = false;
    std::string problem;
    Picture shown;
    bool took = false;
    {
        std::unique_lock hold(pipe.lock);
        if (pipe.failed) {
            failed = true;
            problem = pipe.problem;
        } else {
            if (pipe.opened && !m_ready) {
                justOpened = true;
                m_width = pipe.width;
                m_height = pipe.height;
            }
            hasSound = pipe.hasSound;
            if (m_ready && m_playing) {
                // The sound's clock leads; without sound, or once it is over, game time does.
                const bool soundLeads = hasSound && !(pipe.soundDone && pipe.soundCount == 0);
                if (soundLeads) {
                    // Set anew from the frames played, not added up, so the picture cannot drift
                    // from the sound.
                    if (pipe.soundStart >= 0) m_clock = pipe.soundStart + double(pipe.soundPlayed) / kRate;
                } else {
                    // Goes on from wherever the sound's clock ended, so pictures that outlast the
                    // sound keep their pace.
                    m_clock += Time::delta();
                }
            }
            // Before it plays, the first picture shows at once.
            const double until = m_started ? m_clock : -1e9;
            // Takes every picture that is due and shows the last. With the clock at 1.00 and
            // pictures at 0.93, 0.97 and 1.03, the second is shown, the first is skipped and the
            // third waits.
            while (!pipe.pictures.empty() && (pipe.pictures.front().seconds <= until || !m_firstFrame)) {
                shown = std::move(pipe.pictures.front());
                pipe.pictures.pop_front();
                took = true;
                if (!m_firstFrame) break;
            }
            // The picture thread may be waiting for the room just made.
            if (took) pipe.changed.notify_all();
            // Each stage must be both finished and empty, since a done thread can leave work in
            // its queue.
            over = pipe.readingDone && pipe.picturesDone && pipe.pictures.empty() && pipe.packets.empty() &&
                   pipe.soundDone && pipe.soundCount == 0 && m_started;
        }
    }
    if (failed) return Fail(problem);
    // Something stopped every sound in the game: the video's own comes back at once, so that its clock goes on.
    if (m_voice && !Mixer::Instance().Exists(m_voice) && hasSound) {
        m_voice = 0;
        StartSound();
        if (m_started && m_playing) Mixer::Instance().SetPaused(m_voice, false);
    }
    if (justOpened) {
        m_ready = true;
        if (hasSound) StartSound();
        Event_Media(MediaEvent::ReadyToPlay);
        // A listener may have closed the media during the event, so this is checked before going
        // on.
        if (!m_pipeline) return;
        Event_Media(MediaEvent::ResolutionChanged);
        if (!m_pipeline) return;
    }
    if (took) {
        m_pictureTime = shown.seconds;
        Show(shown.width, shown.height, shown.pixels);
        if (!m_firstFrame) {
            m_firstFrame = true;
            Event_Media(MediaEvent::FirstFrameReady);
            if (!m_pipeline) return;
        }
    }
    // Waits for both a first picture and the wish to play, so a video opened without automatic
    // start shows its first picture and holds there until Play.
    if (m_firstFrame && m_playing && !m_started) {
        m_started = true;
        if (m_voice) Mixer::Instance().SetPaused(m_voice, false);
        Event_Media(MediaEvent::Started);
        return;
    }
    if (over && m_playing) {
        // Closed before the event, so a listener can open the next video from its handler without
        // having it closed again here.
        CloseMedia();
        Event_Media(MediaEvent::FinishedPlaying);
    }
}

void MediaStreamPlayer::Show(int width, int height, std::vector<uint8_t>& pixels) {
    // Counts pictures even when there is no screen to put them on.
    ++m_frameNumber;
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        Event_Media(MediaEvent::ResolutionChanged);
    }
    Ref<RawImage> screen = m_display ? m_display : Get<RawImage>();
    if (!screen || width <= 0 || height <= 0) return;
    // Textures take their rows from the bottom up; the decoder gives them from the top.
    std::vector<uint8_t> rows(pixels.size());
    const size_t stride = size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        // In a picture 720 rows high, row 0 goes to row 719 and row 719 to row 0.
        std::memcpy(rows.data() + size_t(height - 1 - y) * stride, pixels.data() + size_t(y) * stride, stride);
    }
    if (!m_texture || m_texture->width() != width || m_texture->height() != height) {
        m_texture = Texture::FromPixels(width, height, std::move(rows));
        m_texture->SetOpaque(true);  // the scaler writes full alpha
    } else {
        m_texture->SetPixels(std::move(rows));
    }
    // Set with each picture, so a display that was exchanged while playing gets the texture with
    // the next one.
    screen->texture = m_texture;
}

// Closing forgets the address, so turning the object on again does not resume the video; it takes
// another OpenMedia.
void MediaStreamPlayer::OnDisable() { CloseMedia(); }
void MediaStreamPlayer::OnDestroy() { CloseMedia(); }
