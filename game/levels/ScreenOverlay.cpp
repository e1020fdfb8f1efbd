/*
 * Plays one tint at a time on overlayImage: ActivateOverlay replaces the routine in running_, and
 * OverlayRoutine switches the image's object on, fades, waits, fades back and switches it off.
 * That active state is also what IsShowing reports.
 */
#include "game/levels/ScreenOverlay.h"

#include "game/frontend/ComfortSettings.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void ScreenOverlay::Start() {
    if (engine::ui::Image* image = overlayImage.Get()) image->Object().SetActive(false);
}

bool ScreenOverlay::IsShowing() const {
    const engine::ui::Image* image = overlayImage.Get();
    return image && image->Object().ActiveSelf();
}

void ScreenOverlay::ActivateOverlay(float duration) {
    if (!overlayImage.Get()) return;
    StopRoutine(running_);
    running_ = StartRoutine(OverlayRoutine(duration));
}

void ScreenOverlay::SetAlpha(float alpha) {
    // The comfort strength is applied at every write, so callers pass unscaled alphas: 0.05 at
    // strength 0.5 is drawn as 0.025.
    if (engine::ui::Image* image = overlayImage.Get()) image->color.a = alpha * comfort::FlashStrength();
}

engine::Routine ScreenOverlay::FadeAlpha(float from, float to) {
    float t = 0;
    // With fadeDuration 0 the loop is skipped, and SetAlpha below applies the end value directly.
    while (t < fadeDuration) {
        SetAlpha(from + std::clamp(t / fadeDuration, 0.0f, 1.0f) * (to - from));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    SetAlpha(to);
}

engine::Routine ScreenOverlay::OverlayRoutine(float duration) {
    if (engine::ui::Image* image = overlayImage.Get()) image->Object().SetActive(true);
    co_await FadeAlpha(0, kVeilAlpha);
    co_await engine::Wait(duration);
    co_await FadeAlpha(kVeilAlpha, 0);
    if (engine::ui::Image* image = overlayImage.Get()) image->Object().SetActive(false);
}

}  // namespace game
