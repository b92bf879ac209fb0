#include "platform/desktop/VideoDecoder.h"

#include <algorithm>
#include <deque>
#include <span>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

/// Sound is handed on this far ahead of the picture, so that the output never runs dry between frames.
constexpr double SoundLeadSeconds = 0.25;
constexpr std::size_t MaxWaitingPictures = 64;
constexpr int MaxPixels = 4096 * 2304;
/// Of the pictures handed on; a popup shows no more.
constexpr int MaxLength = 960;

template <class T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using Container = Owned<AVFormatContext, avformat_close_input>;
using Frame = Owned<AVFrame, av_frame_free>;

void Check(int code) {
    if (code >= 0) return;

    char text[AV_ERROR_MAX_STRING_SIZE];
    throw VideoError(av_make_error_string(text, sizeof(text), code));
}

Container OpenContainer(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);

    // The file came from a server. Were it taken for a playlist, it could name other files and addresses to read.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mp4,matroska", 0);
    AVFormatContext* opened = nullptr;
    const int code = avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    Check(code);
    return Container(opened);
}

class Track {
public:
    /// None when the file has no such track that can be decoded.
    static std::optional<Track> Open(AVFormatContext& container, AVMediaType type) {
        for (const auto* stream : std::span(container.streams, container.nb_streams)) {
            const auto* codec = avcodec_find_decoder(stream->codecpar->codec_id);
            if (stream->codecpar->codec_type != type || !codec) continue;

            Track track;
            track.stream = stream;
            track.decoder.reset(avcodec_alloc_context3(codec));
            Check(avcodec_parameters_to_context(track.decoder.get(), stream->codecpar));
            track.decoder->max_pixels = MaxPixels;
            track.decoder->pkt_timebase = stream->time_base;
            if (avcodec_open2(track.decoder.get(), codec, nullptr) >= 0) return track;
        }
        return std::nullopt;
    }

    /// Null drains the decoder. Packets of other tracks and damaged ones give nothing.
    std::vector<Frame> Decode(const AVPacket* packet) const {
        std::vector<Frame> frames;
        if (packet && packet->stream_index != stream->index) return frames;

        avcodec_send_packet(decoder.get(), packet);
        for (Frame frame; frame.reset(av_frame_alloc()), avcodec_receive_frame(decoder.get(), frame.get()) >= 0;) {
            frames.push_back(std::move(frame));
        }
        return frames;
    }

    double SecondsOf(std::int64_t timestamp) const {
        return timestamp == AV_NOPTS_VALUE ? 0 : timestamp * av_q2d(stream->time_base);
    }

private:
    const AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> decoder;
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
                due = std::move(waiting.front());
                waiting.pop_front();
                pictureEnd = TimeOf(*due) + video->SecondsOf(due->pkt_duration);
            }
            const bool needsSound = audio && soundEnd < seconds + SoundLeadSeconds;
            if (isExhausted || (!waiting.empty() && !needsSound) || waiting.size() >= MaxWaitingPictures) return;
            ReadPacket();
        }
    }

    std::optional<engine::Texture> TakePicture() {
        const Frame frame = std::move(due);
        if (!frame) return std::nullopt;

        const float scale = std::min(1.0f, float(MaxLength) / std::max(frame->width, frame->height));
        const auto size = glm::max(engine::Vector2Int(engine::Vector2(frame->width, frame->height) * scale), 1);
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                          size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes past the end of its rows, so it gets a padded frame of its own.
        const Frame scaled(av_frame_alloc());
        if (!scaler || sws_scale_frame(scaler.get(), scaled.get(), frame.get()) < 0) return std::nullopt;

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

    void ReadPacket() {
        Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        isExhausted = av_read_frame(container.get(), packet.get()) < 0;
        if (isExhausted) packet.reset();

        for (auto& frame : video->Decode(packet.get())) waiting.push_back(std::move(frame));
        if (!audio) return;
        for (const auto& frame : audio->Decode(packet.get())) AppendSound(*frame);
    }

    void AppendSound(AVFrame& frame) {
        if (frame.ch_layout.order != AV_CHANNEL_ORDER_NATIVE) {
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        }
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, Channels);
        converted->sample_rate = SampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        // The sound's form may change on the way. Once closed, the resampler takes it from the next frame.
        if (swr_convert_frame(resampler.get(), converted.get(), &frame) < 0) return swr_close(resampler.get());

        const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        sound.insert(sound.end(), samples, samples + std::ptrdiff_t{converted->nb_samples} * Channels);
        soundEnd += double(converted->nb_samples) / SampleRate;
    }

    Container container;
    std::optional<Track> video;
    std::optional<Track> audio;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler{nullptr, sws_freeContext};
    Owned<SwrContext, swr_free> resampler{swr_alloc()};

    std::deque<Frame> waiting;
    Frame due;
    std::vector<std::int16_t> sound;
    double start = 0;
    double pictureEnd = 0;
    double soundEnd = 0;
    bool isExhausted = false;
};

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
