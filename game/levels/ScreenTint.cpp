/*
 * Fades a full-screen overlay in, holds it and fades it out in one routine, which ActivateOverlay
 * stops and starts anew if it is still running.
 */
#include "game/levels/ScreenTint.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ScreenOverlay.h"

namespace game {

void ScreenTint::Start() {
    if (auto* o = overlayImage.Get()) {
        SetAlpha(0);
        o->SetEnabled(false);
    }
}

float ScreenTint::Alpha() const {
    const auto* o = overlayImage.Get();
    return o && o->Enabled() ? o->GetColor().a : 0.0f;
}

void ScreenTint::SetAlpha(float a) {
    if (auto* o = overlayImage.Get()) {
        engine::Color c = o->GetColor();
        c.a = a;
        o->SetColor(c);
    }
}

void ScreenTint::ActivateOverlay(float duration) {
    if (!overlayImage.Get()) return;
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = StartRoutine(Course(duration));
}

engine::Routine ScreenTint::Course(float duration) {
    overlayImage.Get()->SetEnabled(true);
    for (int leg = 0; leg < 2; ++leg) {
        const float from = leg == 0 ? 0.0f : peakAlpha, to = leg == 0 ? peakAlpha : 0.0f;
        for (float t = 0; t < fadeDuration; t += engine::Time::deltaTime()) {
            // With fadeDuration 1 and peakAlpha 0.18, t = 0.5 gives an alpha of 0.09 on either
            // leg.
            SetAlpha(from + (to - from) * std::clamp(t / fadeDuration, 0.0f, 1.0f));
            co_await engine::NextFrame();
        }
        // The loop ends before the blend reaches 1, so the exact end value is set here. A
        // fadeDuration of 0 skips the loop and jumps straight to it.
        SetAlpha(to);
        if (leg == 0) co_await engine::Wait(duration);
    }
    if (auto* o = overlayImage.Get()) o->SetEnabled(false);
}

}  // namespace game
