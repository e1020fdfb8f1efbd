#pragma once
// Reads the frames of one video file in order as RGBA pixels, on whatever thread calls it.
// The FFmpeg types stay inside VideoDecoder.cpp; VideoPlayer runs one of these on its worker.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::detail {

class VideoDecoder {
public:
    // Frames are never larger than this (a bigger source is scaled down, keeping its shape):
    // the picture fills a phone's screen and a ring of a few frames stays a few megabytes.
    static constexpr int kMaxWidth = 1280, kMaxHeight = 720;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with `error` in words fit for a log line, when the file is missing or is no video
    // this build can decode. `cancelled` (optional) is polled while the file is read, so a slow
    // source gives up as soon as it turns true.
    bool Open(const std::filesystem::path& path, std::string& error, const std::atomic<bool>* cancelled = nullptr);

    int Width() const;   // of the frames Next writes, pixels
    int Height() const;
    double FrameDuration() const;  // seconds per frame (1/30 when the file does not say)

    enum class Result { Frame, End, Error };
    // Decodes the next frame into rgba (Width() * Height() * 4 bytes, rows top to bottom, no
    // padding) and gives its time in seconds from the start of the clip. A null rgba decodes
    // the frame without converting it (catching up costs less). Error fills `error`.
    Result Next(std::uint8_t* rgba, double& seconds, std::string& error);
    // Back to the first frame, for the next loop.
    bool Rewind(std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail
