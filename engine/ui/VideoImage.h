#pragma once
// Shows the frame a VideoPlayer has on show, filling its rectangle: the picture keeps its
// shape and is cropped to fit (or fitted whole, with bars of nothing, when `cover` is off).
// The frame is copied into a texture on the main thread only when another one is shown.
// Until the player has a frame (still opening, missing or damaged file) nothing is drawn.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class VideoPlayer;
}

namespace engine::ui {

class VideoImage : public Graphic {
public:
    ~VideoImage() override;

    Ref<VideoPlayer> player;  // the player on the same object when left empty
    bool cover = true;

    void Awake() override;
    void Draw(UiPainter& painter, const DrawContext& context) override;

    long UploadedSerial() const { return uploadedSerial_; }  // the frame last copied, 0 for none

private:
    void ReleaseTexture();

    UiPainter* painter_ = nullptr;
    int slot_ = -1;
    std::uint32_t epoch_ = 0;
    long uploadedSerial_ = 0;
};

}  // namespace engine::ui
