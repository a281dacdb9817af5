/*
 * Makes the media that tests play or decode. `TestMedia` encodes a synthetic video through FFmpeg:
 * it opens the encoders, writes the header, feeds sound and pictures in step, flushes both
 * encoders and writes the trailer, and that order must be kept. The free functions draw a figure's
 * picture in memory and pass small YAML scenes to `EncodeClip`, giving clips whose colours show
 * what was drawn.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}
#include <webp/encode.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/clips.h"

/// Small videos for the players' tests: dark pictures and silence, except a white flash with a 1 kHz tone at `flashAt`
/// for a fifth of a second, so that a test can see whether sound and picture arrive together.
struct TestMedia {
    double seconds = 3;
    double flashAt = 1.0;
    // Width and height must be even, since the colour planes are half the size each way: 32 by 18
    // for 64 by 36.
    int width = 64, height = 36, fps = 30;
    bool sound = true;

    // The one test for both the tone and the white picture, so the two share their start. The end
    // is left out: at 30 pictures a second, a flash at 1.0 covers pictures 30 to 35.
    bool Flash(double t) const { return t >= flashAt && t < flashAt + 0.2; }

    /// "mp4", "matroska" or "hls" (a playlist beside its segments).
    void Write(const std::filesystem::path& file, const char* container = "mp4") const {
        AVFormatContext* format = nullptr;
        if (avformat_alloc_output_context2(&format, nullptr, container, file.c_str()) < 0) {
            throw std::runtime_error("no container");
        }
        AVDictionary* options = nullptr;
        // Segments carry their own headers in band.
        const bool global = (format->oformat->flags & AVFMT_GLOBALHEADER) && std::string(container) != "hls";
        // Segments aim at one second each, and a list size of 0 keeps all of them in the playlist.
        if (std::string(container) == "hls") {
            av_dict_set(&options, "hls_time", "1", 0);
            av_dict_set(&options, "hls_list_size", "0", 0);
            av_dict_set(&options, "hls_playlist_type", "vod", 0);
        }
        const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        AVCodecContext* picture = avcodec_alloc_context3(mpeg4);
        picture->width = width;
        picture->height = height;
        picture->time_base = {1, fps};
        picture->framerate = {fps, 1};
        picture->pix_fmt = AV_PIX_FMT_YUV420P;
        // A key frame comes at least every half second, so a one-second segment can begin on one.
        picture->gop_size = fps / 2;
        picture->bit_rate = 400000;
        if (global) picture->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        avcodec_open2(picture, mpeg4, nullptr);
        AVStream* video = avformat_new_stream(format, nullptr);
        avcodec_parameters_from_context(video->codecpar, picture);
        video->time_base = picture->time_base;
        AVCodecContext* audio = nullptr;
        AVStream* voice = nullptr;
        if (sound) {
            audio = avcodec_alloc_context3(aac);
            audio->sample_rate = 48000;
            audio->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
            audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
            audio->bit_rate = 96000;
            audio->time_base = {1, 48000};
            if (global) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            avcodec_open2(audio, aac, nullptr);
            voice = avformat_new_stream(format, nullptr);
            avcodec_parameters_from_context(voice->codecpar, audio);
            voice->time_base = audio->time_base;
        }
        // Formats marked `AVFMT_NOFILE` open their own files, so only the others get one here; the
        // close at the end makes the same distinction.
        if (!(format->oformat->flags & AVFMT_NOFILE)) avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE);
        if (avformat_write_header(format, &options) < 0) throw std::runtime_error("no header");
        av_dict_free(&options);
        AVPacket* packet = av_packet_alloc();
        // Writing the header may change a stream's time base, so times are converted for each
        // packet. Picture 30 at 1/30 is one second, which in a stream counting 1/15360 becomes
        // 15360. The interleaved write takes over the packet's data and leaves it blank for reuse.
        const auto drain = [&](AVCodecContext* codec, AVStream* stream) {
            while (avcodec_receive_packet(codec, packet) == 0) {
                av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
                packet->stream_index = stream->index;
                av_interleaved_write_frame(format, packet);
            }
        };
        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        av_frame_get_buffer(frame, 0);
        AVFrame* block = nullptr;
        int blockSize = 1024;
        if (audio) {
            block = av_frame_alloc();
            block->format = AV_SAMPLE_FMT_FLTP;
            block->ch_layout = audio->ch_layout;
            block->sample_rate = 48000;
            // The encoder takes blocks of its own fixed size; 1024 stands in where it names none.
            blockSize = audio->frame_size > 0 ? audio->frame_size : 1024;
            block->nb_samples = blockSize;
            av_frame_get_buffer(block, 0);
        }
        const int frames = int(seconds * fps);
        int64_t samples = 0;
        for (int n = 0; n < frames; ++n) {
            // Picture 0 at 30 a second lasts until sample 1600, so the blocks starting at 0 and
            // 1024 go out before it.
            const double t = double(n) / fps;
            // The sound up to this picture's time goes first, so that the two interleave closely.
            while (audio && double(samples) / 48000 < t + 1.0 / fps && double(samples) / 48000 < seconds) {
                // The encoder may still hold the buffer sent last time, so a writable one is
                // secured before each refill.
                av_frame_make_writable(block);
                // The sample format is planar, with a separate buffer for each channel.
                for (int c = 0; c < 2; ++c) {
                    auto* out = reinterpret_cast<float*>(block->data[c]);
                    for (int i = 0; i < blockSize; ++i) {
                        // Time is counted from the first sample of the whole file, so the tone
                        // runs on without a jump from block to block.
                        const double at = double(samples + i) / 48000;
                        out[i] = Flash(at) ? float(0.5 * std::sin(2 * M_PI * 1000 * at)) : 0.0f;
                    }
                }
                block->pts = samples;
                samples += blockSize;
                avcodec_send_frame(audio, block);
                drain(audio, voice);
            }
            av_frame_make_writable(frame);
            // In limited-range video 235 is white and 16 is black, so 20 is nearly black. The 128
            // in both colour planes below means no colour.
            const int luma = Flash(t) ? 235 : 20;
            // Rows are filled one at a time, because `linesize` may be larger than the width.
            for (int y = 0; y < height; ++y) std::memset(frame->data[0] + y * frame->linesize[0], luma, size_t(width));
            for (int y = 0; y < height / 2; ++y) {
                std::memset(frame->data[1] + y * frame->linesize[1], 128, size_t(width / 2));
                std::memset(frame->data[2] + y * frame->linesize[2], 128, size_t(width / 2));
            }
            frame->pts = n;
            avcodec_send_frame(picture, frame);
            drain(picture, video);
        }
        // A null frame tells the encoder that no more is coming, and draining then yields the
        // packets it held back. This must come before the trailer.
        avcodec_send_frame(picture, nullptr);
        drain(picture, video);
        if (audio) {
            avcodec_send_frame(audio, nullptr);
            drain(audio, voice);
        }
        av_write_trailer(format);
        av_frame_free(&frame);
        // Without sound `block` and `audio` are still null, which these free functions accept.
        av_frame_free(&block);
        av_packet_free(&packet);
        avcodec_free_context(&picture);
        avcodec_free_context(&audio);
        if (format->pb && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
        avformat_free_context(format);
    }

    // Reads the whole file as raw bytes; one that cannot be opened gives an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

/// A picture of a figure as the bake packs it: in its frame, a blue cube standing where the feet go.
inline std::string BlueFigurePicture() {
    const int frame = kFigureFramePixels, cube = kFigurePixelsPerCube;
    // Zeroed pixels are fully transparent, so only the cube shows.
    std::vector<uint8_t> pixels(size_t(frame) * size_t(frame) * 4, 0);
    // The cube's last row is just above the foot margin, and it is centred across: in a frame of
    // 100, a cube of 20 would fill columns 40 to 59.
    for (int y = frame - kFigureFootPixels - cube; y < frame - kFigureFootPixels; ++y) {
        for (int x = (frame - cube) / 2; x < (frame + cube) / 2; ++x) {
            uint8_t* p = &pixels[(size_t(y) * size_t(frame) + size_t(x)) * 4];
            p[2] = p[3] = 255;
        }
    }
    uint8_t* webp = nullptr;
    // Lossless encoding keeps the blue exact.
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), frame, frame, frame * 4, &webp);
    // A line of text goes before the WebP data, and `BakedPicture::Read` finds the image after
    // that first newline. The size is passed because the data can contain zero bytes.
    std::string picture = "sprite 100 0.5 0 0 0 0 0 0\n" + std::string(reinterpret_cast<const char*>(webp), size);
    WebPFree(webp);
    return picture;
}

/// A clip whose one friend is drawn from a picture of its figure, a blue cube in place of its red tower.
inline std::string OneFigureClip(const std::filesystem::path& file) {
    // Picture and tower differ in colour on purpose: blue in the clip shows that the picture was
    // used, red that the tower was drawn.
    const std::string picture = BlueFigurePicture();
    return EncodeClip(Data::ParseYaml(R"(
size: [64, 36]
seconds: 1
fps: 10
cubeSize: 0.5
popAt: 0
figures: true
towers: [{color: "#ff0000", cubes: 1}]
)",
                                      "test.clip.yaml"),
                      file, "", {{1, picture}});
}

/// A clip as the bake makes them: one cube for a second, 64 by 36 at 10 pictures a second: pure red, or when
/// `characterColour` is true, given as blue and drawn in the colour of the character one.
inline std::string OneCubeClip(const std::filesystem::path& file, bool characterColour = false) {
    // `fmt` turns the doubled braces into single ones and prints the flag as true or false, which
    // YAML reads as a boolean.
    return EncodeClip(Data::ParseYaml(fmt::format(R"(
size: [64, 36]
seconds: 1
fps: 10
cubeSize: 0.5
popAt: 0
towers: [{{color: "{}", cubes: 1, characterColour: {}}}]
)",
                                                  characterColour ? "#0000ff" : "#ff0000", characterColour),
                                      "test.clip.yaml"),
                      file);
}
