#pragma once
// One video file decoding on a worker thread into a small ring of RGBA frames, for
// VideoPlayer. The worker opens the file, decodes ahead until the ring is full and waits for
// a free slot; the main thread takes the newest frame that is due and gives back the ones it
// passed. The main thread only ever takes a short lock to trade slots: decoding, converting
// and reading the file all happen outside it, so a slow disk or decoder never holds up a frame.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::detail {

class VideoStream {
public:
    static constexpr int kRingFrames = 4;

    struct Frame {
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
        int width = 0, height = 0;
        double time = 0;     // seconds on the playing clock: loops add up, so it only grows
        double clipTime = 0; // seconds into the clip
        long index = 0;      // frame number within the clip, from 0
        long loop = 0;       // how many times the clip had come round before this frame
        long serial = 0;     // counts every frame decoded, across loops
    };

    enum class State { Opening, Playing, Ended, Failed };

    VideoStream(std::filesystem::path path, bool loop);
    ~VideoStream();  // stops the worker and joins it (it checks between frames and while reading)
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    State GetState() const { return state_.load(); }
    std::string Error() const;  // why it failed, once Failed
    void SetLooping(bool loop) { loop_ = loop; }

    // Main thread. The newest decoded frame whose time is at or before `clock` (the first frame
    // of all is due whatever the clock), or the frame taken before when none is newer. Null
    // until a frame has been decoded. The frame stays valid until the next call.
    const Frame* Take(double clock);
    // Whether every frame the file holds has been taken (a clip that does not loop, played out).
    bool PlayedOut() const;
    // The time of the newest frame decoded so far (-1 before the first; infinite once a clip
    // that does not loop has been read to its end).
    double DecodedUntil() const;

    // Test hook: runs on the worker before each frame is decoded (a test makes the decoder
    // slow or stops it there). Set it before the stream is made; empty turns it off.
    static void SetBeforeDecodeForTests(std::function<void()> hook);

private:
    enum class Slot { Free, Filling, Ready, Shown };
    void Run();
    void Fail(std::string why);

    std::filesystem::path path_;
    std::atomic<bool> loop_;
    std::atomic<bool> stop_{false};
    std::atomic<State> state_{State::Opening};
    std::function<void()> beforeDecode_;

    mutable std::mutex mutex_;
    std::condition_variable slotFreed_;
    Frame frames_[kRingFrames];
    Slot slots_[kRingFrames] = {Slot::Free, Slot::Free, Slot::Free, Slot::Free};
    int shown_ = -1;
    double decodedUntil_ = -1;
    double clock_ = 0;  // the main thread's clock at its last Take
    std::string error_;

    std::thread worker_;  // last: it starts once everything above is in place
};

}  // namespace engine::detail
