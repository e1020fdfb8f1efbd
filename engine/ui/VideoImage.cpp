/*
 * Copies the player's current frame into a painter texture when its serial changes, then draws it
 * cropped or fitted. The slot is valid only for the painter and epoch it was made under, so Draw
 * checks both before reusing it.
 */
#include "engine/ui/VideoImage.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

VideoImage::~VideoImage() { ReleaseTexture(); }

void VideoImage::ReleaseTexture() {
    if (painter_ && slot_ >= 0) painter_->ReleaseTexture(slot_, epoch_);
    slot_ = -1;
    uploadedSerial_ = 0;
}

void VideoImage::Awake() {
    Graphic::Awake();
    if (!player) player = GetComponent<VideoPlayer>();
}

void VideoImage::Draw(UiPainter& painter, const DrawContext& ctx) {
    VideoPlayer* video = player.Get();
    if (!video || !painter.Renderer()) return;
    const VideoFrameView frame = video->CurrentFrame();
    if (!frame.rgba) return;
    if (slot_ >= 0 && (epoch_ != painter.Epoch() || painter_ != &painter)) {
        slot_ = -1;  // that renderer's textures are gone
        uploadedSerial_ = 0;
    }
    // A paused video keeps its serial and is not copied again, but a lost slot forces a copy even
    // then.
    if (slot_ < 0 || frame.serial != uploadedSerial_) {
        painter_ = &painter;
        slot_ = painter.StreamTexture(slot_, epoch_, frame.width, frame.height, frame.rgba, frame.width * 4);
        epoch_ = painter.Epoch();
        uploadedSerial_ = slot_ >= 0 ? frame.serial : 0;
        if (slot_ < 0) return;
    }
    const Rect& r = ctx.screenRect;
    // Guards the divisions below.
    if (r.w <= 0 || r.h <= 0) return;
    const float fw = static_cast<float>(frame.width), fh = static_cast<float>(frame.height);
    Rect src{0, 0, fw, fh};
    Rect dst = r;
    if (cover) {
        // The largest part of the frame with the rectangle's shape, centred.
        const float s = std::min(fw / r.w, fh / r.h);
        // A 1920 x 1080 frame in a 500 x 500 rectangle gives s = 2.16, so the middle 1080 x 1080
        // is shown, starting at x = 420.
        src = {(fw - r.w * s) * 0.5f, (fh - r.h * s) * 0.5f, r.w * s, r.h * s};
    } else {
        const float s = std::min(r.w / fw, r.h / fh);
        // The same frame fitted whole becomes 500 x 281.25, placed 109.375 below the rectangle's
        // top.
        dst = {r.x + (r.w - fw * s) * 0.5f, r.y + (r.h - fh * s) * 0.5f, fw * s, fh * s};
    }
    painter.DrawTexture(slot_, src, dst, DrawColor(ctx.alpha));
}

}  // namespace engine::ui
