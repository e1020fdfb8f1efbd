#pragma once
// A brief tint over a level's screen, raised when the hero breathes in a spore: the image
// fades in to a faint veil, stays for the given time and fades out again. A new hit during
// the veil starts it over from clear. Game time, so a pause holds the veil where it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
}

namespace game {

class ScreenOverlay : public engine::Component {
public:
    static constexpr float kVeilAlpha = 0.05f;  // alpha of the image at its strongest

    engine::Ref<engine::ui::Image> overlayImage;
    float fadeDuration = 1;  // seconds of game time for each of the fade in and out

    // Shows the veil for `duration` seconds of game time between its fades.
    void ActivateOverlay(float duration);
    bool IsShowing() const;

    void Start() override;

private:
    engine::Routine OverlayRoutine(float duration);
    engine::Routine FadeAlpha(float from, float to);
    void SetAlpha(float alpha);

    engine::RoutineHandle running_;
};

}  // namespace game
