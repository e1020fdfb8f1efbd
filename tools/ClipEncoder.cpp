/*
 * Converts RGBA pictures to YUV 4:2:0, encodes them and writes the packets into a container file
 * through FFmpeg. Open builds the whole pipeline in a local Impl and hands it to impl_ only once
 * each step has succeeded, so a non-null impl_ means Add may be called. Add converts one picture,
 * sends it and drains the packets that are ready. Finish flushes the encoder, writes the trailer
 * and releases the pipeline.
 */
#include "tools/ClipEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace tools {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns the FFmpeg objects of one clip. The pointers start null and the free calls accept null, so
// an Open that stops halfway still cleans up what it had made.
struct ClipEncoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    Settings settings;
    // Time stamp of the next picture, in units of one frame: at 24 frames per second, 48 means two
    // seconds.
    std::int64_t next = 0;
    bool headerWritten = false;

    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            // Freeing the format context does not close its file, so this comes first. The stream
            // belongs to the context and goes with it.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Writes every packet the encoder has ready.
    bool Drain(std::string& error) {
        for (;;) {
            int r = avcodec_receive_packet(codec, packet);
            // Both codes are normal ends: the encoder wants another picture, or it has been
            // flushed completely.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) {
                error = "encoding failed: " + AvError(r);
                return false;
            }
            // Every picture lasts one frame; without it the container's length would end at the
            // last picture's start and players would drop that picture.
            if (packet->duration == 0) packet->duration = 1;
            // The muxer may have replaced the stream's time base when the header was written. With
            // a base of 1/12288, for example, time stamp 1 at 24 frames per second becomes 512.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves the packet blank, ready for the
            // next round.
            r = av_interleaved_write_frame(format, packet);
            if (r < 0) {
                error = "writing failed: " + AvError(r);
                return false;
            }
        }
    }
};

ClipEncoder::ClipEncoder() = default;
// Defined here because unique_ptr needs the complete Impl to destroy it.
ClipEncoder::~ClipEncoder() = default;

// Empty before a successful Open and again after a successful Finish, so read the name in between.
const char* ClipEncoder::CodecName() const { return impl_ && impl_->codec ? impl_->codec->codec->name : ""; }

bool ClipEncoder::Open(const std::filesystem::path& path, const Settings& settings, std::string& error) {
    // Drops any clip still open; if this Open then fails, the encoder stays closed.
    impl_.reset();
    if (av_log_get_level() > AV_LOG_ERROR) av_log_set_level(AV_LOG_ERROR);  // its statistics are not worth a screenful
    auto d = std::make_unique<Impl>();
    d->settings = settings;
    const std::string file = path.string();
    if (avformat_alloc_output_context2(&d->format, nullptr, nullptr, file.c_str()) < 0 || !d->format) {
        error = "no container for " + file;
        return false;
    }
    const AVCodec* encoder = settings.preferH264 ? avcodec_find_encoder(AV_CODEC_ID_H264) : nullptr;
    if (!encoder) encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) {
        error = "no video encoder";
        return false;
    }
    d->stream = avformat_new_stream(d->format, nullptr);
    d->codec = avcodec_alloc_context3(encoder);
    if (!d->stream || !d->codec) {
        error = "out of memory";
        return false;
    }
    AVCodecContext* c = d->codec;
    c->width = settings.width;
    c->height = settings.height;
    c->time_base = AVRational{1, settings.framesPerSecond};
    c->framerate = AVRational{settings.framesPerSecond, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames, 48 pictures at 24 frames per second.
    c->gop_size = settings.framesPerSecond * 2;
    c->max_b_frames = 0;  // no reordering: the container's first frame is the clip's first
    c->thread_count = 1;  // the same bytes every time
    if (encoder->id == AV_CODEC_ID_H264) {
        av_opt_set(c->priv_data, "preset", "slow", 0);
        av_opt_set(c->priv_data, "crf", std::to_string(settings.quality).c_str(), 0);
    } else {
        // A fixed quantiser of 4, given in FFmpeg's lambda units; settings.quality plays no part
        // on this path.
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * 4;
    }
    // Such containers keep the codec's headers once, in the file's own header. The flag has to be
    // set before the encoder is opened.
    if (d->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int r = avcodec_open2(c, encoder, nullptr); r < 0) {
        error = std::string("cannot open the ") + encoder->name + " encoder: " + AvError(r);
        return false;
    }
    // Copied after opening, since that is when the encoder fills in its extra data, and before the
    // container header, which needs it.
    avcodec_parameters_from_context(d->stream->codecpar, c);
    d->stream->time_base = c->time_base;
    if (int r = avio_open(&d->format->pb, file.c_str(), AVIO_FLAG_WRITE); r < 0) {
        error = "cannot write " + file + ": " + AvError(r);
        return false;
    }
    // The index at the front: a player can start before it has read the whole file.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int r = avformat_write_header(d->format, &options);
    av_dict_free(&options);
    if (r < 0) {
        error = "cannot write the header: " + AvError(r);
        return false;
    }
    d->headerWritten = true;
    // Both sizes are equal, so this only changes the pixel format.
    d->scaler = sws_getContext(c->width, c->height, AV_PIX_FMT_RGBA, c->width, c->height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC, nullptr, nullptr, nullptr);
    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
    if (!d->scaler || !d->frame || !d->packet) {
        error = "out of memory";
        return false;
    }
    d->frame->format = c->pix_fmt;
    d->frame->width = c->width;
    d->frame->height = c->height;
    // The buffer's size follows from the format, width and height set just above.
    if (av_frame_get_buffer(d->frame, 0) < 0) {
        error = "out of memory";
        return false;
    }
    impl_ = std::move(d);
    return true;
}

bool ClipEncoder::Add(const std::uint8_t* rgba, std::string& error) {
    if (!impl_) {
        error = "not open";
        return false;
    }
    Impl& d = *impl_;
    // The encoder may still hold the previous picture's buffer; in that case this gives the frame
    // a new one, so the conversion below cannot overwrite it.
    if (av_frame_make_writable(d.frame) < 0) {
        error = "out of memory";
        return false;
    }
    const std::uint8_t* planes[1] = {rgba};
    // Rows are packed without padding: 960 pixels take 3840 bytes.
    const int pitches[1] = {d.settings.width * 4};
    sws_scale(d.scaler, planes, pitches, 0, d.settings.height, d.frame->data, d.frame->linesize);
    d.frame->pts = d.next++;
    if (int r = avcodec_send_frame(d.codec, d.frame); r < 0) {
        error = "encoding failed: " + AvError(r);
        return false;
    }
    return d.Drain(error);
}

bool ClipEncoder::Finish(std::string& error) {
    if (!impl_) {
        error = "not open";
        return false;
    }
    Impl& d = *impl_;
    // A null frame tells the encoder that no more pictures come, so Drain now runs to the end of
    // the stream.
    avcodec_send_frame(d.codec, nullptr);
    if (!d.Drain(error)) return false;
    if (int r = av_write_trailer(d.format); r < 0) {
        error = "cannot finish the file: " + AvError(r);
        return false;
    }
    // Destroying the Impl closes the file. After a failure above it stays until the next Open or
    // the destructor.
    impl_.reset();
    return true;
}

}  // namespace tools
