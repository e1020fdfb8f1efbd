#include "engine/platform/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/VideoStream.h"

namespace engine {
namespace {

struct VideoSettings {
    bool decode = true;
};

VideoSettings* Settings() {
    Engine* e = Engine::Instance();
    return e ? &e->Owned<VideoSettings>() : nullptr;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetDecodingEnabled(bool enabled) {
    if (VideoSettings* s = Settings()) s->decode = enabled;
}

bool VideoPlayer::DecodingEnabled() {
    const VideoSettings* s = Settings();
    return !s || s->decode;
}

std::filesystem::path VideoPlayer::PathOf(const std::string& url) {
    constexpr std::string_view kScheme = "file://";
    if (url.starts_with(kScheme)) return std::filesystem::path(url.substr(kScheme.size()));
    return std::filesystem::path(url);
}

double VideoPlayer::BufferedUntil() const { return stream_ ? stream_->DecodedUntil() : -1; }

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

void VideoPlayer::Warn(const std::string& why) {
    if (warned_) return;
    warned_ = true;
    Log::Warning("[Video] Cannot play " + PathOf(url).string() + ": it " + why + "; nothing is shown");
}

void VideoPlayer::Release() {
    stream_.reset();
    frame_ = {};
    clock_ = 0;
    clipTime_ = 0;
    frameIndex_ = -1;
}

void VideoPlayer::Open() {
    Release();
    if (url != openedUrl_) warned_ = false;  // a second Play of the same missing file says nothing new
    openedUrl_ = url;
    loops_ = 0;
    const std::filesystem::path path = PathOf(url);
    if (url.empty() || !files::Exists(path)) {
        Warn(url.empty() ? "has no address" : "is missing");
        return;
    }
    playing_ = true;
    if (!DecodingEnabled()) return;  // headless: nobody would see the frames
    stream_ = std::make_unique<detail::VideoStream>(path, isLooping);
}

void VideoPlayer::Play() {
    const bool playedOut = stream_ && stream_->PlayedOut();
    if (url != openedUrl_ || playedOut || (!stream_ && !playing_)) {
        Open();
        return;
    }
    playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    Release();
    openedUrl_.clear();
}

void VideoPlayer::Update() {
    if (!playing_ || !stream_) return;
    stream_->SetLooping(isLooping);
    if (stream_->GetState() == detail::VideoStream::State::Failed) {
        Warn(stream_->Error());
        Release();
        playing_ = false;
        return;
    }
    // The clock starts with the first frame, so a slow open does not skip the clip's start;
    // a long hitch moves it on by no more than a game frame would.
    if (frame_.rgba) clock_ += std::min(Time::unscaledDeltaTime(), Time::kMaximumDeltaTime);
    // A frame due within a tenth of a millisecond counts as due: frame times are exact
    // fractions, the clock a sum of float steps that may fall just short of one.
    const detail::VideoStream::Frame* f = stream_->Take(clock_ + 1e-4);
    if (f && f->serial != frame_.serial) {
        if (!frame_.rgba) clock_ = f->time;
        const bool cameRound = f->loop > loops_;  // once, even when a slow decoder skipped whole loops
        frame_ = {f->rgba.data(), f->width, f->height, f->serial};
        clipTime_ = f->clipTime;
        frameIndex_ = f->index;
        loops_ = f->loop;
        if (cameRound) loopPointReached();
    }
    if (frame_.rgba && stream_->PlayedOut()) {
        playing_ = false;
        loopPointReached();
    }
}

void VideoPlayer::OnDestroy() {
    playing_ = false;
    Release();
}

}  // namespace engine
