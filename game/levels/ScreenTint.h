#pragma once
// A brief full-screen tint of the level (a spore on the hero): ActivateOverlay(duration)
// fades the tint in over fadeDuration, holds it for duration seconds, fades it out over
// fadeDuration and hides it. A second call restarts the course from clear. It drives an engine
// overlay (set by the level; nothing happens without one), hidden on its first frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::render {
class ScreenOverlay;
}

namespace game {

class ScreenTint : public engine::Component {
public:
    engine::Ref<engine::render::ScreenOverlay> overlayImage;
    float fadeDuration = 1;  // seconds of game time
    // Alpha at the height of the tint: enough to read as "something is wrong", never enough to
    // hide the swarm.
    float peakAlpha = 0.18f;

    void Start() override;
    void ActivateOverlay(float duration);

    // The tint's alpha now (0 when hidden).
    float Alpha() const;

private:
    engine::Routine Course(float duration);
    void SetAlpha(float a);
    engine::RoutineHandle routine_;
};

}  // namespace game
