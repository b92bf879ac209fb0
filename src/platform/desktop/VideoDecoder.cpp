#include "platform/desktop/VideoDecoder.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>
#include <type_traits>
#include <utility>

#include <dlfcn.h>
#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// The libraries are opened at the first video rather than linked: with all that they pull in, they would add some
// 40 ms to every start of the game, which seldom shows one. Their headers still give the types, so the versions
// opened are the ones that the headers describe.
#define BRIMO_VIDEO_FUNCTIONS(X)      \
    X(av_channel_layout_default);     \
    X(av_dict_free);                  \
    X(av_dict_set);                   \
    X(av_frame_alloc);                \
    X(av_frame_free);                 \
    X(av_log_set_level);              \
    X(av_packet_alloc);               \
    X(av_packet_free);                \
    X(av_read_frame);                 \
    X(av_strerror);                   \
    X(avcodec_alloc_context3);        \
    X(avcodec_find_decoder);          \
    X(avcodec_free_context);          \
    X(avcodec_open2);                 \
    X(avcodec_parameters_to_context); \
    X(avcodec_receive_frame);         \
    X(avcodec_send_packet);           \
    X(avformat_close_input);          \
    X(avformat_open_input);           \
    X(sws_freeContext);               \
    X(sws_getCachedContext);          \
    X(sws_scale_frame);               \
    X(swr_alloc);                     \
    X(swr_close);                     \
    X(swr_convert_frame);             \
    X(swr_free);

struct Library {
// NOLINTNEXTLINE(bugprone-macro-parentheses): it names a member, which parentheses would not.
#define BRIMO_DECLARE(name) decltype(&::name) name = nullptr
    BRIMO_VIDEO_FUNCTIONS(BRIMO_DECLARE)
#undef BRIMO_DECLARE
};

/// Throws VideoError where the libraries are missing; the player then logs that the video does not play.
const Library& Av() {
    static const auto library = [] {
        const std::array files{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                               "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
                               "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
                               "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                               "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
        std::vector<void*> opened;
        for (const auto* file : files) {
            void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
            if (!handle) throw VideoError(std::string("Cannot open ") + file);
            opened.push_back(handle);
        }

        Library found;
        const auto find = [&](auto& function, const char* name) {
            for (void* handle : opened) {
                if (void* symbol = dlsym(handle, name)) {
                    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
                    return;
                }
            }
            throw VideoError(std::string("The video libraries lack ") + name);
        };
#define BRIMO_FIND(name) find(found.name, #name)
        BRIMO_VIDEO_FUNCTIONS(BRIMO_FIND)
#undef BRIMO_FIND
        return found;
    }();
    return library;
}

#undef BRIMO_VIDEO_FUNCTIONS

/// Sound is handed on this far ahead of the picture, so that the output never runs dry between frames.
constexpr double SoundLeadSeconds = 0.25;
constexpr std::size_t MaxWaitingPictures = 64;
/// A file whose audio lies far behind its pictures must not have them all decoded into memory to reach it.
constexpr std::size_t MaxWaitingBytes = 32 << 20;
/// Of the pictures handed on; a popup shows no more.
constexpr int MaxLength = 960;
/// Of the pictures decoded: twice as many on a side as are handed on, in either orientation. Larger ones would only
/// cost memory and time in every frame.
constexpr int MaxPixels = 1920 * 1088;

/// `Free` takes the object, or where it empties the owner's pointer too, its address.
template <class T, auto Library::*Free>
struct Freer {
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(Av().*Free), T**>) {
            (Av().*Free)(&object);
        } else {
            (Av().*Free)(object);
        }
    }
};

template <class T, auto Library::*Free>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using Container = Owned<AVFormatContext, &Library::avformat_close_input>;
using Frame = Owned<AVFrame, &Library::av_frame_free>;

void Check(int code) {
    if (code >= 0) return;

    char text[AV_ERROR_MAX_STRING_SIZE] = "";
    Av().av_strerror(code, text, sizeof(text));
    throw VideoError(text);
}

Container OpenContainer(const std::string& path) {
    Av().av_log_set_level(AV_LOG_QUIET);

    // The file came from a server. Were it taken for a playlist, it could name other files and addresses to read.
    AVDictionary* options = nullptr;
    Av().av_dict_set(&options, "protocol_whitelist", "file", 0);
    Av().av_dict_set(&options, "format_whitelist", "mp4,matroska", 0);
    AVFormatContext* opened = nullptr;
    const int code = Av().avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
    Av().av_dict_free(&options);
    Check(code);
    return Container(opened);
}

class Track {
public:
    /// None when the file has no such track that can be decoded.
    static std::optional<Track> Open(AVFormatContext& container, AVMediaType type) {
        for (const auto* stream : std::span(container.streams, container.nb_streams)) {
            const auto* codec = Av().avcodec_find_decoder(stream->codecpar->codec_id);
            if (stream->codecpar->codec_type != type || !codec) continue;
            if (std::int64_t{stream->codecpar->width} * stream->codecpar->height > MaxPixels) {
                throw VideoError(fmt::format("its pictures are {} × {} pixels, more than the player takes",
                                             stream->codecpar->width, stream->codecpar->height));
            }

            Track track;
            track.stream = stream;
            track.decoder.reset(Av().avcodec_alloc_context3(codec));
            Check(Av().avcodec_parameters_to_context(track.decoder.get(), stream->codecpar));
            track.decoder->max_pixels = MaxPixels;
            track.decoder->pkt_timebase = stream->time_base;
            if (Av().avcodec_open2(track.decoder.get(), codec, nullptr) >= 0) return track;
        }
        return std::nullopt;
    }

    /// Null drains the decoder. Packets of other tracks and damaged ones give nothing.
    std::vector<Frame> Decode(const AVPacket* packet) const {
        std::vector<Frame> frames;
        if (packet && packet->stream_index != stream->index) return frames;

        Av().avcodec_send_packet(decoder.get(), packet);
        for (Frame frame;
             frame.reset(Av().av_frame_alloc()), Av().avcodec_receive_frame(decoder.get(), frame.get()) >= 0;) {
            frames.push_back(std::move(frame));
        }
        return frames;
    }

    double SecondsOf(std::int64_t timestamp) const {
        return timestamp == AV_NOPTS_VALUE ? 0 : timestamp * av_q2d(stream->time_base);
    }

private:
    const AVStream* stream = nullptr;
    Owned<AVCodecContext, &Library::avcodec_free_context> decoder;
};

}  // namespace

class VideoDecoder::Streams {
public:
    explicit Streams(const std::string& path)
        : container(OpenContainer(path)),
          video(Track::Open(*container, AVMEDIA_TYPE_VIDEO)),
          audio(Track::Open(*container, AVMEDIA_TYPE_AUDIO)) {
        while (video && waiting.empty() && !isExhausted) ReadPacket();
        if (waiting.empty()) throw VideoError("It has no picture");

        start = video->SecondsOf(waiting.front()->best_effort_timestamp);
        AdvanceTo(0);
    }

    void AdvanceTo(double seconds) {
        for (;;) {
            while (!waiting.empty() && TimeOf(*waiting.front()) <= seconds) {
                waitingBytes -= BytesOf(*waiting.front());
                due = std::move(waiting.front());
                waiting.pop_front();
                pictureEnd = TimeOf(*due) + video->SecondsOf(due->pkt_duration);
            }
            const bool needsSound = audio && soundEnd < seconds + SoundLeadSeconds;
            const bool isFull = waiting.size() >= MaxWaitingPictures || waitingBytes >= MaxWaitingBytes;
            if (isExhausted || (!waiting.empty() && !needsSound) || isFull) return;
            ReadPacket();
        }
    }

    std::optional<engine::Texture> TakePicture() {
        const Frame frame = std::move(due);
        if (!frame) return std::nullopt;

        const float scale = std::min(1.0f, float(MaxLength) / std::max(frame->width, frame->height));
        const auto size = glm::max(engine::Vector2Int(engine::Vector2(frame->width, frame->height) * scale), 1);
        scaler.reset(Av().sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                               AVPixelFormat(frame->format), size.x, size.y, AV_PIX_FMT_RGBA,
                                               SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes past the end of its rows, so it gets a padded frame of its own.
        const Frame scaled(Av().av_frame_alloc());
        if (!scaler || Av().sws_scale_frame(scaler.get(), scaled.get(), frame.get()) < 0) return std::nullopt;

        engine::Texture picture(size);
        for (int y = 0; y < size.y; ++y) {
            const auto* row =
                reinterpret_cast<const engine::Color32*>(scaled->data[0] + std::ptrdiff_t{y} * scaled->linesize[0]);
            std::copy_n(row, size.x, &picture.At(0, size.y - 1 - y));
        }
        return picture;
    }

    std::vector<std::int16_t> TakeSound() { return std::exchange(sound, {}); }
    bool HasSound() const { return audio.has_value(); }

    bool HasEndedAt(double seconds) const {
        return isExhausted && waiting.empty() && seconds >= std::max(pictureEnd, soundEnd);
    }

private:
    double TimeOf(const AVFrame& picture) const { return video->SecondsOf(picture.best_effort_timestamp) - start; }

    static std::size_t BytesOf(const AVFrame& picture) {
        std::size_t bytes = 0;
        for (const auto* buffer : picture.buf) bytes += buffer ? buffer->size : 0;
        return bytes;
    }

    void ReadPacket() {
        Owned<AVPacket, &Library::av_packet_free> packet(Av().av_packet_alloc());
        isExhausted = Av().av_read_frame(container.get(), packet.get()) < 0;
        if (isExhausted) packet.reset();

        for (auto& frame : video->Decode(packet.get())) {
            waitingBytes += BytesOf(*frame);
            waiting.push_back(std::move(frame));
        }
        if (!audio) return;
        for (const auto& frame : audio->Decode(packet.get())) AppendSound(*frame);
    }

    void AppendSound(AVFrame& frame) {
        if (frame.ch_layout.order != AV_CHANNEL_ORDER_NATIVE) {
            Av().av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        }
        const Frame converted(Av().av_frame_alloc());
        Av().av_channel_layout_default(&converted->ch_layout, Channels);
        converted->sample_rate = SampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        // The sound's form may change on the way. Once closed, the resampler takes it from the next frame.
        if (Av().swr_convert_frame(resampler.get(), converted.get(), &frame) < 0)
            return Av().swr_close(resampler.get());

        const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        sound.insert(sound.end(), samples, samples + std::ptrdiff_t{converted->nb_samples} * Channels);
        soundEnd += double(converted->nb_samples) / SampleRate;
    }

    Container container;
    std::optional<Track> video;
    std::optional<Track> audio;
    Owned<SwsContext, &Library::sws_freeContext> scaler;
    Owned<SwrContext, &Library::swr_free> resampler{Av().swr_alloc()};

    std::deque<Frame> waiting;
    std::size_t waitingBytes = 0;
    Frame due;
    std::vector<std::int16_t> sound;
    double start = 0;
    double pictureEnd = 0;
    double soundEnd = 0;
    bool isExhausted = false;
};

bool VideoDecoder::HasLibraries() {
    try {
        Av();
    } catch (const VideoError&) {
        return false;
    }
    return true;
}

VideoDecoder::VideoDecoder(const std::string& path) : streams(std::make_unique<Streams>(path)) {}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::AdvanceTo(double seconds) {
    position = seconds;
    streams->AdvanceTo(seconds);
}

std::optional<engine::Texture> VideoDecoder::TakePicture() {
    return streams->TakePicture();
}

std::vector<std::int16_t> VideoDecoder::TakeSound() {
    return streams->TakeSound();
}

bool VideoDecoder::HasSound() const {
    return streams->HasSound();
}

bool VideoDecoder::HasEnded() const {
    return streams->HasEndedAt(position);
}

}  // namespace platform
