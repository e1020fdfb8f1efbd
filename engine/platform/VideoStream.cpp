/*
 * Decodes a clip on a worker thread into a fixed ring of frames, from which the caller takes the
 * newest one due. A slot normally goes from Free to Filling, Ready, Shown and back to Free; pixels
 * are written outside the mutex, into a Filling slot that Take passes over. Take frees slots and
 * wakes the worker, which waits while the ring is full. Frame times run on across loops, so one
 * rising clock serves them all.
 */
#include "engine/platform/VideoStream.h"

#include <algorithm>
#include <limits>

#include "engine/platform/VideoDecoder.h"

namespace engine::detail {
namespace {

std::mutex gHookMutex;
std::function<void()> gBeforeDecode;

}  // namespace

void VideoStream::SetBeforeDecodeForTests(std::function<void()> hook) {
    std::lock_guard lock(gHookMutex);
    gBeforeDecode = std::move(hook);
}

VideoStream::VideoStream(std::filesystem::path path, bool loop) : path_(std::move(path)), loop_(loop) {
    {
        // Copied before the thread starts, so the worker calls its own copy without this lock, and
        // a hook set later affects only streams built after it.
        std::lock_guard lock(gHookMutex);
        beforeDecode_ = gBeforeDecode;
    }
    worker_ = std::thread([this] { Run(); });
}

VideoStream::~VideoStream() {
    {
        // Set under the mutex so the worker cannot test the flag, miss the change and then sleep
        // through the notification.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    slotFreed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::string VideoStream::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void VideoStream::Fail(std::string why) {
    std::lock_guard lock(mutex_);
    error_ = std::move(why);
    state_ = State::Failed;
}

double VideoStream::DecodedUntil() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Ended ? std::numeric_limits<double>::infinity() : decodedUntil_;
}

bool VideoStream::PlayedOut() const {
    std::lock_guard lock(mutex_);
    if (state_ != State::Ended) return false;
    // A slot still Shown does not count: the last picture stays up after the clip has played out.
    return std::none_of(std::begin(slots_), std::end(slots_), [](Slot s) { return s == Slot::Ready; });
}

// The returned frame stays valid until a later call picks another, as the worker fills only Free
// slots. With one frame shown, Ready frames at 0.04, 0.08 and 0.12 and a clock of 0.1, it picks
// 0.08, frees 0.04 and keeps 0.12.
const VideoStream::Frame* VideoStream::Take(double clock) {
    bool freed = false;
    {
        std::lock_guard lock(mutex_);
        clock_ = clock;
        int pick = -1;
        for (int i = 0; i < kRingFrames; ++i) {
            if (slots_[i] != Slot::Ready) continue;
            const double t = frames_[i].time;
            if (shown_ < 0) {
                // Nothing on screen yet: the earliest frame, so the clip opens on its first.
                if (pick < 0 || t < frames_[pick].time) pick = i;
            } else if (t <= clock && (pick < 0 || t > frames_[pick].time)) {
                pick = i;
            }
        }
        if (pick >= 0) {
            const double t = frames_[pick].time;
            if (shown_ >= 0) slots_[shown_] = Slot::Free;
            for (int i = 0; i < kRingFrames; ++i)
                if (slots_[i] == Slot::Ready && frames_[i].time < t) slots_[i] = Slot::Free;  // passed by
            slots_[pick] = Slot::Shown;
            shown_ = pick;
            freed = true;
        }
    }
    if (freed) slotFreed_.notify_one();
    return shown_ >= 0 ? &frames_[shown_] : nullptr;
}

void VideoStream::Run() {
    VideoDecoder decoder;
    std::string error;
    if (!decoder.Open(path_, error, &stop_)) {
        // An open cut short by the destructor is not reported as a failure.
        if (!stop_) Fail(std::move(error));
        return;
    }
    const double frameSeconds = decoder.FrameDuration();
    const size_t bytes = static_cast<size_t>(decoder.Width()) * static_cast<size_t>(decoder.Height()) * 4;
    // Sized once, before any slot is Ready, so the pixel pointers seen through Take do not move
    // afterwards.
    for (Frame& f : frames_) {
        f.rgba.assign(bytes, 0);
        f.width = decoder.Width();
        f.height = decoder.Height();
    }

    double loopStart = 0;  // clock time of this loop's first frame
    double clipEnd = 0;    // length of the clip as far as it has been read
    // With frames of 0.04 seconds, one expected at 1.00 counts as late once the clock reaches
    // 1.04, when its successor is due.
    double expected = 0;   // when the next frame should fall, to skip converting late ones
    long index = 0, serial = 0, loop = 0;
    // After eight skipped frames the next one is converted even if it is late.
    int skipped = 0;  // late frames in a row; a decoder slower than the clip still shows some
    while (!stop_) {
        if (beforeDecode_) beforeDecode_();
        int slot = -1;
        double clock = 0;
        {
            std::unique_lock lock(mutex_);
            auto freeSlot = [this] {
                for (int i = 0; i < kRingFrames; ++i)
                    if (slots_[i] == Slot::Free) return i;
                return -1;
            };
            slotFreed_.wait(lock, [&] { return stop_ || freeSlot() >= 0; });
            if (stop_) break;
            slot = freeSlot();
            slots_[slot] = Slot::Filling;
            // Copied under the lock because Take changes it from the calling thread.
            clock = clock_;
        }
        Frame& f = frames_[slot];
        // A frame whose successor is due already would be passed by unseen: decode it (later
        // frames build on it) but skip converting it. Never the first frame of all.
        const bool late = serial > 0 && expected + frameSeconds <= clock && skipped < 8;
        double t = 0;
        const VideoDecoder::Result r = decoder.Next(late ? nullptr : f.rgba.data(), t, error);
        if (r == VideoDecoder::Result::Frame) {
            expected = loopStart + t + frameSeconds;
            clipEnd = std::max(clipEnd, t + frameSeconds);
            std::lock_guard lock(mutex_);
            // Skipped frames count too, and the first frame gets 1, which differs from the 0 a
            // player starts with.
            ++serial;
            skipped = late ? skipped + 1 : 0;
            if (late) {
                slots_[slot] = Slot::Free;
            } else {
                f.time = loopStart + t;
                f.clipTime = t;
                f.index = index;
                f.loop = loop;
                f.serial = serial;
                slots_[slot] = Slot::Ready;
                decodedUntil_ = f.time;
            }
            // Also counts skipped frames, so the index stays the true position in the clip.
            ++index;
            if (state_ == State::Opening) state_ = State::Playing;
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            // The claimed slot got no picture. Left as Filling, one slot would be lost per loop
            // until the worker waited for ever.
            slots_[slot] = Slot::Free;
        }
        if (r == VideoDecoder::Result::Error) {
            Fail(std::move(error));
            break;
        }
        if (index == 0) {  // read to the end without one picture: looping it would spin
            Fail("holds no pictures");
            break;
        }
        if (!loop_) {
            state_ = State::Ended;
            break;
        }
        if (!decoder.Rewind(error)) {
            Fail(std::move(error));
            break;
        }
        // clipEnd includes the last frame's own duration: 25 frames of 0.04 seconds end at 1.00,
        // so the next loop opens there and not at 0.96 on top of the last frame.
        loopStart += clipEnd;
        expected = loopStart;
        clipEnd = 0;
        index = 0;
        ++loop;
    }
}

}  // namespace engine::detail
