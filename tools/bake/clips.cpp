#include <cmath>
#include <fstream>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "bake/bakery.h"
#include "bake/clips.h"
#include "bake/steps.h"
#include "engine/content/fields.h"

// A clip is written as a small description (`*.clip.yaml`): its size and length, a background, and cubes that pop in
// one after another and then bob. The frames are drawn here and encoded as MPEG-4 in a Matroska file.
namespace {

constexpr const char* kVersion = "clips 2";

struct ClipCube {
    Color color{1, 1, 1, 1};
    /// Seconds into the clip when it pops in.
    float at = 0;
    /// Across the frame, 0 to 1.
    float x = 0.5f;

    void Bind(Fields& fields) { FIELDS(color, at, x); }
};

struct Clip {
    Vec2 size{640, 360};
    float seconds = 3;
    int fps = 30;
    Color background{1, 0.96f, 0.91f, 1};
    /// Of the frame's height.
    float cubeSize = 0.22f;
    std::vector<ClipCube> cubes;

    void Bind(Fields& fields) { FIELDS(size, seconds, fps, background, cubeSize, cubes); }
};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float Channel(const Color& color, int c) { return c == 0 ? color.r : c == 1 ? color.g : color.b; }

/// A springy scale from 0 to 1 over half a second.
float Pop(float t) {
    if (t <= 0) return 0;
    if (t >= 0.5f) return 1;
    const float u = t / 0.5f;
    return 1 + std::pow(2.0f, -10 * u) * std::sin((u - 0.075f) * 2 * 3.14159f / 0.3f);
}

/// Coverage of a rounded square of half-size `half` and corner `radius` at a point relative to its centre.
float RoundedSquare(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - (half - radius), qy = std::abs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    return Clamp01(0.5f - (outside - radius));
}

void Blend(uint8_t* pixel, Color color, float coverage) {
    for (int c = 0; c < 3; ++c) {
        const float into = pixel[c] / 255.0f;
        pixel[c] = uint8_t(std::lround(255 * (into + (Channel(color, c) - into) * coverage)));
    }
}

/// One frame as RGB rows from the top.
std::vector<uint8_t> Draw(const Clip& clip, int width, int height, float time) {
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        for (int c = 0; c < 3; ++c)
            rgb[i + size_t(c)] = uint8_t(std::lround(255 * Clamp01(Channel(clip.background, c))));
    }
    const float side = clip.cubeSize * float(height);
    for (const ClipCube& cube : clip.cubes) {
        const float scale = Pop(time - cube.at);
        if (scale <= 0.01f) continue;
        const float bob = time > cube.at + 0.5f ? 0.04f * side * std::sin((time - cube.at) * 5) : 0;
        const float half = 0.5f * side * scale;
        const float cx = cube.x * float(width), cy = 0.5f * float(height) + bob;
        const Color shade{cube.color.r * 0.78f, cube.color.g * 0.78f, cube.color.b * 0.78f, 1};
        const int x0 = std::max(0, int(cx - half - 2)), x1 = std::min(width, int(cx + half + 2));
        const int y0 = std::max(0, int(cy - half - 2)), y1 = std::min(height, int(cy + half + side * 0.08f + 2));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                uint8_t* pixel = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
                const float px = float(x) + 0.5f - cx, py = float(y) + 0.5f - cy;
                // A darker lip below, then the face.
                Blend(pixel, shade, RoundedSquare(px, py - side * 0.06f * scale, half, half * 0.28f));
                Blend(pixel, cube.color, RoundedSquare(px, py, half, half * 0.28f));
            }
        }
    }
    return rgb;
}

std::string Encode(const Clip& clip, const std::filesystem::path& file) {
    const int width = std::clamp(int(clip.size.x) / 2 * 2, 16, 1920);
    const int height = std::clamp(int(clip.size.y) / 2 * 2, 16, 1080);
    const int fps = std::clamp(clip.fps, 1, 60);
    const int frames = std::clamp(int(std::lround(clip.seconds * float(fps))), 1, 60 * 60);

    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "matroska", file.c_str()) < 0 || !format) {
        throw std::runtime_error("the clip's container cannot be made");
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    const auto cleanup = [&] {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    };
    if (!encoder || !stream) {
        cleanup();
        throw std::runtime_error("there is no MPEG-4 encoder");
    }
    encoder->width = width;
    encoder->height = height;
    encoder->time_base = AVRational{1, fps};
    encoder->framerate = AVRational{fps, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->gop_size = fps;
    encoder->bit_rate = 1500000;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The muxer may choose its own time base when it writes the header; packets are rescaled to that.
    stream->time_base = encoder->time_base;
    if (avcodec_open2(encoder, codec, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, encoder) < 0 ||
        avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0) {
        cleanup();
        throw std::runtime_error("the clip's encoder cannot start");
    }
    frame->format = encoder->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    const auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            av_packet_rescale_ts(packet, encoder->time_base, format->streams[0]->time_base);
            packet->stream_index = 0;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int n = 0; n < frames; ++n) {
        av_frame_make_writable(frame);
        const auto rgb = Draw(clip, width, height, float(n) / float(fps));
        // RGB to the video's YUV, with the chroma of each 2x2 block averaged.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
                frame->data[0][y * frame->linesize[0] + x] =
                    uint8_t(std::clamp(16 + (66 * p[0] + 129 * p[1] + 25 * p[2] + 128) / 256, 0, 255));
            }
        }
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                int r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const uint8_t* p = &rgb[(size_t(2 * y + dy) * size_t(width) + size_t(2 * x + dx)) * 3];
                        r += p[0];
                        g += p[1];
                        b += p[2];
                    }
                }
                r /= 4;
                g /= 4;
                b /= 4;
                frame->data[1][y * frame->linesize[1] + x] =
                    uint8_t(std::clamp(128 + (-38 * r - 74 * g + 112 * b + 128) / 256, 0, 255));
                frame->data[2][y * frame->linesize[2] + x] =
                    uint8_t(std::clamp(128 + (112 * r - 94 * g - 18 * b + 128) / 256, 0, 255));
            }
        }
        frame->pts = n;
        avcodec_send_frame(encoder, frame);
        drain();
    }
    avcodec_send_frame(encoder, nullptr);
    drain();
    av_write_trailer(format);
    cleanup();
    return ReadFile(file);
}

}  // namespace

std::string EncodeClip(const Data& description, const std::filesystem::path& scratch) {
    Clip clip;
    Fields::Fill(clip, description);
    return Encode(clip, scratch);
}

void BakeClips(Bakery& bakery) {
    std::vector<Job> jobs;
    int count = 0;
    for (const Source* source : bakery.Sources(".clip.yaml")) {
        const std::filesystem::path scratch = bakery.Scratch() / fmt::format("clip{}.mkv", count++);
        jobs.push_back(
            {source->path, std::string(kVersion) + "\n" + source->bytes, [source, scratch] {
                 return std::vector<Pack::Item>{{source->address(), "video", EncodeClip(source->Yaml(), scratch), {}}};
             }});
    }
    bakery.Run("clips", jobs);
}
