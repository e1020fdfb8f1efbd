#pragma once
// Writes RGBA pictures into a video file (the container from the file's name, ".mp4"): H.264
// when this FFmpeg has an encoder for it, else MPEG-4 Part 2, which every FFmpeg can write.
// Used by the tool that renders the menus' background clip and by tests that need small
// clips of known frames.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tools {

class ClipEncoder {
public:
    struct Settings {
        int width = 640, height = 360;  // even numbers
        int framesPerSecond = 24;
        int quality = 32;          // H.264 constant rate factor: higher is smaller and softer
        bool preferH264 = true;    // false: MPEG-4 Part 2, fast and found everywhere
    };

    ClipEncoder();
    ~ClipEncoder();
    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    bool Open(const std::filesystem::path& path, const Settings& settings, std::string& error);
    // One picture: width * height pixels of R G B A, rows top to bottom.
    bool Add(const std::uint8_t* rgba, std::string& error);
    // Flushes what the encoder holds and closes the file.
    bool Finish(std::string& error);
    const char* CodecName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tools
