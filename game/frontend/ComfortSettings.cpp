/*
 * Reads and writes two comfort settings directly in the preference store, with no cached copy, so
 * a getter reflects the latest write even when it was not saved.
 */
#include "game/frontend/ComfortSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Prefs.h"
#include "game/levels/PrefsKeys.h"

namespace game::comfort {

float ShakeStrength() {
    const float s = engine::Prefs::GetFloat(keys::ScreenShake, keys::ScreenShakeDefault);
    // The stored number is checked again on reading, because clamp would pass NaN through to the
    // camera.
    return std::isfinite(s) ? std::clamp(s, 0.0f, 1.0f) : keys::ScreenShakeDefault;
}

void SetShakeStrength(float strength, bool save) {
    // A non-finite strength leaves the stored setting as it was.
    if (!std::isfinite(strength)) return;
    engine::Prefs::SetFloat(keys::ScreenShake, std::clamp(strength, 0.0f, 1.0f));
    if (save) engine::Prefs::Save();
}

bool ReduceFlashes() { return engine::Prefs::GetInt(keys::ReduceFlashes, 0) == 1; }

void SetReduceFlashes(bool reduce, bool save) {
    engine::Prefs::SetInt(keys::ReduceFlashes, reduce ? 1 : 0);
    if (save) engine::Prefs::Save();
}

float FlashStrength() { return ReduceFlashes() ? kReducedFlashStrength : 1.0f; }

}  // namespace game::comfort
