#include "engine/video/video_clip_player.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/video/frame_rows.h"

namespace {

struct Frame {
    double seconds = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Reads the clip's bytes for the demuxer.
struct MemoryReader {
    const std::string* bytes = nullptr;
    int64_t at = 0;

    static int Read(void* opaque, uint8_t* into, int size) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const int64_t left = int64_t(reader.bytes->size()) - reader.at;
        if (left <= 0) return AVERROR_EOF;
        const int count = int(std::min<int64_t>(left, size));
        std::memcpy(into, reader.bytes->data() + reader.at, size_t(count));
        reader.at += count;
        return count;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto size = int64_t(reader.bytes->size());
        if (whence == AVSEEK_SIZE) return size;
        const int64_t base = (whence & 3) == SEEK_CUR ? reader.at : (whence & 3) == SEEK_END ? size : 0;
        const int64_t target = base + offset;
        if (target < 0 || target > size) return -1;
        reader.at = target;
        return target;
    }
};

}  // namespace

/// Decodes on a thread of its own, a frame or two ahead of the clock.
struct VideoClipPlayer::Decoder {
    /// A frame takes a fraction of the time it shows to decode; each waiting one holds the window's size in memory.
    static constexpr size_t kAhead = 2;

    Shared<VideoAsset> clip;
    std::mutex lock;
    std::condition_variable room;
    std::deque<Frame> frames;
    bool ended = false, failed = false;
    std::atomic<bool> stopping = false;
    /// Window pixels the picture covers, 0 when not known: a frame is made no larger than that, so that a clip shown
    /// smaller than it was made is scaled here, off the main thread, rather than sent up whole and shrunk each frame.
    std::atomic<int> shownWidth = 0, shownHeight = 0;
    std::string problem;
    std::thread thread;

    Decoder(Shared<VideoAsset> source, Vec2i shown)
        : clip(std::move(source)), shownWidth(shown.x), shownHeight(shown.y) {
        thread = std::thread([this] { Run(); });
    }
    ~Decoder() {
        stopping = true;
        room.notify_all();
        thread.join();
    }

    // The end and a failure wake a frame that waits for pictures, as each new picture does.
    void Fail(std::string why) {
        std::scoped_lock hold(lock);
        failed = true;
        problem = std::move(why);
        room.notify_all();
    }

    void Run() {
        MemoryReader reader{&clip->bytes, 0};
        constexpr int kBuffer = 1 << 16;
        auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
        AVIOContext* io =
            avio_alloc_context(buffer, kBuffer, 0, &reader, &MemoryReader::Read, nullptr, &MemoryReader::Seek);
        AVFormatContext* format = avformat_alloc_context();
        format->pb = io;
        AVCodecContext* codec = nullptr;
        SwsContext* scaler = nullptr;
        AVPacket* packet = av_packet_alloc();
        AVFrame* decoded = av_frame_alloc();
        const auto cleanup = [&] {
            av_frame_free(&decoded);
            av_packet_free(&packet);
            sws_freeContext(scaler);
            avcodec_free_context(&codec);
            avformat_close_input(&format);
            if (io) av_freep(&io->buffer);
            avio_context_free(&io);
        };
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0 ||
            avformat_find_stream_info(format, nullptr) < 0) {
            Fail("it is not a video");
            return cleanup();
        }
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream < 0) {
            Fail("it holds no picture");
            return cleanup();
        }
        const AVCodecParameters* parameters = format->streams[stream]->codecpar;
        const AVCodec* found = avcodec_find_decoder(parameters->codec_id);
        codec = found ? avcodec_alloc_context3(found) : nullptr;
        if (!codec || avcodec_parameters_to_context(codec, parameters) < 0 ||
            avcodec_open2(codec, found, nullptr) < 0) {
            Fail("its pictures cannot be decoded");
            return cleanup();
        }
        const AVRational base = format->streams[stream]->time_base;
        const AVRational rate = format->streams[stream]->avg_frame_rate;
        const double step = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
        double lastSeconds = -step;
        const auto deliver = [&]() -> bool {
            while (avcodec_receive_frame(codec, decoded) == 0) {
                if (decoded->width <= 0 || decoded->height <= 0 || decoded->width > 4096 || decoded->height > 4096) {
                    Fail("its pictures have no sensible size");
                    return false;
                }
                // Bicubic, as a frame is often made smaller here: it keeps the edges as sharp as the GPU's own
                // sampling of the whole frame did.
                const Vec2i size =
                    FrameSize({decoded->width, decoded->height}, {shownWidth.load(), shownHeight.load()});
                scaler = sws_getCachedContext(scaler, decoded->width, decoded->height, AVPixelFormat(decoded->format),
                                              size.x, size.y, AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr);
                if (!scaler) {
                    Fail("its pictures cannot be converted");
                    return false;
                }
                {
                    // A frame's pixels are made only once there is room for them: a clip of the window's size
                    // takes megabytes a frame.
                    std::unique_lock hold(lock);
                    room.wait(hold, [&] { return frames.size() < kAhead || stopping; });
                    if (stopping) return false;
                }
                Frame frame;
                frame.width = size.x;
                frame.height = size.y;
                // A frame without a usable stamp follows the one before at the stream's own pace.
                const int64_t stamp = decoded->best_effort_timestamp;
                const double stamped = stamp == AV_NOPTS_VALUE ? -1 : double(stamp) * av_q2d(base);
                frame.seconds = stamped > lastSeconds ? stamped : lastSeconds + step;
                lastSeconds = frame.seconds;
                frame.pixels.resize(size_t(frame.width) * size_t(frame.height) * 4);
                ConvertBottomUp(*scaler, *decoded, frame.width, frame.height, frame.pixels.data());
                std::unique_lock hold(lock);
                if (stopping) return false;
                frames.push_back(std::move(frame));
                room.notify_all();
            }
            return true;
        };
        bool going = true;
        while (going && !stopping && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream) going = avcodec_send_packet(codec, packet) >= 0 && deliver();
            av_packet_unref(packet);
        }
        if (going && !stopping) {
            avcodec_send_packet(codec, nullptr);
            deliver();
        }
        {
            std::scoped_lock hold(lock);
            ended = true;
            room.notify_all();
        }
        cleanup();
    }
};

VideoClipPlayer::VideoClipPlayer() = default;
VideoClipPlayer::~VideoClipPlayer() = default;

void VideoClipPlayer::Bind(Fields& fields) { FIELDS(m_clip, m_playOnAwake); }

void VideoClipPlayer::OnEnable() {
    if (m_playOnAwake && !m_playing) Play();
}

void VideoClipPlayer::Play() {
    Stop();
    m_playing = true;
    m_paused = false;
    m_time = 0;
    m_shownAt = 0;
    if (!m_clip) {
        Log::Info("[VideoClipPlayer] {} has no clip to play", name());
        return;  // ends at the next update
    }
    if (!Content::Exists(m_clip.address)) {
        Log::Error("[VideoClipPlayer] There is no clip '{}'; it counts as played", m_clip.address);
        return;
    }
    Content::Load<VideoAsset>(m_clip).Then(this, [this](const Shared<VideoAsset>& clip) {
        if (!m_playing) return;
        if (!clip || clip->bytes.empty()) {
            Log::Error("[VideoClipPlayer] The clip '{}' cannot be loaded; it counts as played", m_clip.address);
            m_decoder.reset();
            Finish();
            return;
        }
        m_decoder = std::make_unique<Decoder>(clip, ShownPixels());
    });
}

void VideoClipPlayer::Stop() {
    m_playing = false;
    m_paused = false;
    m_decoder.reset();
}

void VideoClipPlayer::Pause() {
    if (m_playing) m_paused = true;
}

void VideoClipPlayer::Resume() { m_paused = false; }

void VideoClipPlayer::OnUpdate() {
    if (!m_playing || m_paused) return;
    if (!m_clip || !Content::Exists(m_clip.address)) return Finish();
    if (!m_decoder) return;  // still loading
    const Vec2i shown = ShownPixels();
    m_decoder->shownWidth = shown.x;
    m_decoder->shownHeight = shown.y;
    m_time += Time::delta();
    bool over = false;
    bool took = false;
    std::vector<uint8_t> latest;
    {
        // In lockstep the picture keeps step with game time: when the decoder is behind, the frame waits for it, as a
        // headless run stepping fast needs, and waiting long enough for a busy machine keeps such runs the same from
        // one time to the next. On the clock a frame never waits: the picture shown stays up until the next is
        // decoded, which for the clip's first picture can take longer than a frame.
        std::unique_lock hold(m_decoder->lock);
        Decoder& decoder = *m_decoder;
        const bool wait = Content::lockstep();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            while (!decoder.frames.empty() && decoder.frames.front().seconds <= m_time) {
                Frame& next = decoder.frames.front();
                latest = std::move(next.pixels);
                m_width = next.width;
                m_height = next.height;
                m_shownAt = float(next.seconds);
                decoder.frames.pop_front();
                took = true;
            }
            decoder.room.notify_all();
            if (!wait || decoder.failed || decoder.ended || !decoder.frames.empty()) break;
            if (decoder.room.wait_until(hold, deadline) == std::cv_status::timeout) break;
        }
        if (decoder.failed) {
            Log::Error("[VideoClipPlayer] The clip '{}' cannot be played: {}; it counts as played", m_clip.address,
                       decoder.problem);
            over = true;
        } else {
            // The last picture stays up for a frame of the clip's own pace, taken as 30 a second.
            over = decoder.ended && decoder.frames.empty() && m_time >= m_shownAt + 1.0f / 30;
        }
    }
    if (took) {
        ++m_frameNumber;
        Show(std::move(latest));
    }
    if (over) Finish();
}

void VideoClipPlayer::Show(std::vector<uint8_t> pixels) {
    if (m_width <= 0 || m_height <= 0) return;
    // The texture's pixels are the frame itself: the player keeps no copy of its own.
    PutOnTexture(m_texture, m_width, m_height, std::move(pixels));
    if (const Ref<RawImage> screen = Get<RawImage>()) screen->texture = m_texture;
}

Vec2i VideoClipPlayer::ShownPixels() const {
    const Ref<RectTransform> rect = this->rect();
    if (!Get<RawImage>() || !rect) return Vec2i(0);
    const Rect local = rect->localRect();
    const Mat4 toWorld = transform().localToWorld();
    const Ref<Canvas> canvas = gameObject().GetInParent<Canvas>();
    const auto pixel = [&](Vec2 at) {
        const Vec3 world(toWorld * Vec4(at, 0, 1));
        return canvas ? canvas->WorldToScreen(world) : Vec2(world);
    };
    const Vec2 corner = pixel(local.min);
    const Vec2 size(glm::length(pixel({local.max.x, local.min.y}) - corner),
                    glm::length(pixel({local.min.x, local.max.y}) - corner));
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return Vec2i(0);
    return Vec2i(glm::ceil(size));
}

Vec2i VideoClipPlayer::FrameSize(Vec2i clip, Vec2i shown) {
    if (shown.x <= 0 || shown.y <= 0 || clip.x <= 0 || clip.y <= 0) return clip;
    // The clip's own shape, as large as it needs to be to give each pixel of the picture a texel of its own.
    const double fraction = std::max(double(shown.x) / clip.x, double(shown.y) / clip.y);
    if (fraction >= 1) return clip;
    return glm::max(Vec2i(int(std::ceil(clip.x * fraction)), int(std::ceil(clip.y * fraction))), Vec2i(2));
}

const std::vector<uint8_t>& VideoClipPlayer::framePixels() const {
    static const std::vector<uint8_t> kNone;
    return m_texture ? m_texture->GetPixels() : kNone;
}

void VideoClipPlayer::Finish() {
    Stop();
    Event_Finished(*this);
}

void RegisterVideoKinds() {
    Registry::AddKind("video", [](std::string bytes) -> Shared<Asset> {
        auto clip = std::make_shared<VideoAsset>();
        clip->bytes = std::move(bytes);
        return clip;
    });
}
