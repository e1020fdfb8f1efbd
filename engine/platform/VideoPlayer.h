#pragma once
// Plays a video file behind the game's pictures: a worker thread decodes it into a small ring
// of frames while the player, each Update, takes the newest frame that is due on its clock
// (real seconds, so a paused game does not freeze a menu's background). A VideoImage on a
// canvas shows that frame. The main thread never waits for the decoder: a slow one just
// leaves the last frame up a little longer.
//
// A missing or damaged file is logged once as a warning naming it, and the player stays
// stopped with no frame: whatever is drawn under it shows through.
//
//   auto* video = object.AddComponent<engine::VideoPlayer>();
//   video->url = "file://" + engine::files::StreamingAssetsDir().string() + "/Intro.mp4";
//   video->Play();
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

namespace detail {
class VideoStream;
}

// The pixels of the frame on show: rows top to bottom, four bytes R G B A per pixel.
struct VideoFrameView {
    const std::uint8_t* rgba = nullptr;
    int width = 0, height = 0;
    long serial = 0;  // changes whenever another frame is shown
};

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    std::string url;          // "file://" followed by a path, or a plain path
    bool isLooping = true;    // at the end, play again from the first frame
    bool playOnAwake = false;

    void Play();   // from where it was paused, or from the start (opening the file anew if url changed)
    void Pause();  // keeps the frame on show
    void Stop();   // back to the start; the worker stops and the frame goes
    bool IsPlaying() const { return playing_; }
    // A frame has been decoded and is on show.
    bool IsPrepared() const { return frame_.rgba != nullptr; }

    double Time() const { return clipTime_; }  // seconds into the clip of the frame on show
    long Frame() const { return frameIndex_; } // its frame number within the clip, -1 before the first
    long Loops() const { return loops_; }      // how many times the clip has come round again
    VideoFrameView CurrentFrame() const { return frame_; }
    // Seconds of play since the first frame (loops add up), and how far on that clock the
    // decoder has got (-1 before its first frame): the distance between them is the buffer.
    double Clock() const { return clock_; }
    double BufferedUntil() const;

    // Raised when a clip that does not loop shows its last frame (it stops there, keeping it
    // up), and each time a looping one comes round again.
    Event<> loopPointReached;

    // The path the url names ("file://" taken off).
    static std::filesystem::path PathOf(const std::string& url);

    // Off in headless runs, where nobody would see a frame: Play then only checks that the
    // file exists (and logs it when it does not) and no worker starts. On by default.
    static void SetDecodingEnabled(bool enabled);
    static bool DecodingEnabled();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    void Release();
    void Warn(const std::string& why);

    std::unique_ptr<detail::VideoStream> stream_;
    std::string openedUrl_;
    VideoFrameView frame_;
    double clock_ = 0;  // seconds of play since the first frame came
    double clipTime_ = 0;
    long frameIndex_ = -1;
    long loops_ = 0;
    bool playing_ = false;
    bool warned_ = false;
};

}  // namespace engine
