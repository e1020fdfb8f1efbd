#include "engine/platform/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine::detail {
namespace {

// A damaged stream shows up as packets the decoder refuses; this many in a row and the file
// is given up on rather than skipped through for ever.
constexpr int kMaxBadPacketsInARow = 64;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg prints its own complaints about damaged files to stderr; the player logs one line
// of its own naming the file instead.
void QuietFfmpegLogs() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

int Interrupted(void* flag) { return flag && static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

}  // namespace

struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int width = 0, height = 0;
    double timeBase = 0;
    double frameDuration = 1.0 / 30;
    std::int64_t startPts = AV_NOPTS_VALUE;
    long decodedSinceRewind = 0;
    bool draining = false;  // the file is read to its end; the decoder gives back what it holds

    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // The next decoded picture into `frame`: 0, AVERROR_EOF at the end, or another error.
    int Receive() {
        int bad = 0;
        for (;;) {
            int r = avcodec_receive_frame(codec, frame);
            if (r == 0 || r == AVERROR_EOF) return r;
            if (r != AVERROR(EAGAIN)) return r;
            if (draining) return AVERROR_EOF;
            r = av_read_frame(format, packet);
            if (r == AVERROR_EOF) {
                draining = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (r < 0) return r;
            if (packet->stream_index != stream) {
                av_packet_unref(packet);
                continue;
            }
            r = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            if (r < 0 && r != AVERROR(EAGAIN)) {
                if (++bad >= kMaxBadPacketsInARow) return r;
            } else {
                bad = 0;
            }
        }
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return impl_ ? impl_->width : 0; }
int VideoDecoder::Height() const { return impl_ ? impl_->height : 0; }
double VideoDecoder::FrameDuration() const { return impl_ ? impl_->frameDuration : 1.0 / 30; }

bool VideoDecoder::Open(const std::filesystem::path& path, std::string& error, const std::atomic<bool>* cancelled) {
    QuietFfmpegLogs();
    impl_.reset();
    auto d = std::make_unique<Impl>();
    d->format = avformat_alloc_context();
    if (!d->format) {
        error = "out of memory";
        return false;
    }
    d->format->interrupt_callback.callback = &Interrupted;
    d->format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(cancelled);
    if (int r = avformat_open_input(&d->format, path.string().c_str(), nullptr, nullptr); r < 0) {
        error = "cannot be read as a video (" + AvError(r) + ")";
        return false;  // avformat_open_input frees the context on failure
    }
    if (int r = avformat_find_stream_info(d->format, nullptr); r < 0) {
        error = "holds no readable streams (" + AvError(r) + ")";
        return false;
    }
    const AVCodec* decoder = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d->stream < 0 || !decoder) {
        error = "holds no video this build can decode";
        return false;
    }
    AVStream* st = d->format->streams[d->stream];
    d->codec = avcodec_alloc_context3(decoder);
    if (!d->codec || avcodec_parameters_to_context(d->codec, st->codecpar) < 0) {
        error = "has a video stream the decoder does not accept";
        return false;
    }
    d->codec->thread_count = 1;  // this already runs on a worker; one thread keeps it light
    if (int r = avcodec_open2(d->codec, decoder, nullptr); r < 0) {
        error = "has a video stream the decoder cannot open (" + AvError(r) + ")";
        return false;
    }
    const int srcW = d->codec->width, srcH = d->codec->height;
    if (srcW <= 0 || srcH <= 0 || srcW > 16384 || srcH > 16384 || d->codec->pix_fmt == AV_PIX_FMT_NONE) {
        error = "has no usable picture size";
        return false;
    }
    const double fit = std::min({1.0, static_cast<double>(kMaxWidth) / srcW, static_cast<double>(kMaxHeight) / srcH});
    d->width = std::max(2, static_cast<int>(std::lround(srcW * fit)));
    d->height = std::max(2, static_cast<int>(std::lround(srcH * fit)));
    d->scaler = sws_getContext(srcW, srcH, d->codec->pix_fmt, d->width, d->height, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                               nullptr, nullptr, nullptr);
    d->packet = av_packet_alloc();
    d->frame = av_frame_alloc();
    if (!d->scaler || !d->packet || !d->frame) {
        error = "cannot be converted for display";
        return false;
    }
    d->timeBase = av_q2d(st->time_base);
    // The base rate first: the average counts the gaps between frames, one fewer than frames.
    AVRational rate = st->r_frame_rate.num > 0 ? st->r_frame_rate : st->avg_frame_rate;
    if (rate.num > 0 && rate.den > 0) d->frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 240, 1.0);
    impl_ = std::move(d);
    return true;
}

VideoDecoder::Result VideoDecoder::Next(std::uint8_t* rgba, double& seconds, std::string& error) {
    if (!impl_) {
        error = "is not open";
        return Result::Error;
    }
    Impl& d = *impl_;
    const int r = d.Receive();
    if (r == AVERROR_EOF) return Result::End;
    if (r < 0) {
        error = "is damaged (" + AvError(r) + ")";
        return Result::Error;
    }
    // Times count from the clip's first frame; a frame without one follows its predecessor.
    const std::int64_t pts = d.frame->best_effort_timestamp;
    if (pts != AV_NOPTS_VALUE && d.startPts == AV_NOPTS_VALUE) d.startPts = pts;
    seconds = pts != AV_NOPTS_VALUE && d.timeBase > 0 ? static_cast<double>(pts - d.startPts) * d.timeBase
                                                      : static_cast<double>(d.decodedSinceRewind) * d.frameDuration;
    ++d.decodedSinceRewind;
    if (rgba) {
        if (d.frame->width != d.codec->width || d.frame->height != d.codec->height) {
            // A stream that changes size mid-way is not worth a second scaler in a menu clip.
            av_frame_unref(d.frame);
            error = "changes its picture size";
            return Result::Error;
        }
        std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
        int pitches[4] = {d.width * 4, 0, 0, 0};
        sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, pitches);
    }
    av_frame_unref(d.frame);
    return Result::Frame;
}

bool VideoDecoder::Rewind(std::string& error) {
    if (!impl_) {
        error = "is not open";
        return false;
    }
    Impl& d = *impl_;
    const int r = av_seek_frame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD);
    if (r < 0 && avformat_seek_file(d.format, -1, INT64_MIN, 0, 0, 0) < 0) {
        error = "cannot seek back to its start (" + AvError(r) + ")";
        return false;
    }
    avcodec_flush_buffers(d.codec);
    d.draining = false;
    d.decodedSinceRewind = 0;
    return true;
}

}  // namespace engine::detail
