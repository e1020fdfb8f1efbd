#include "game/ui/SliderHandleScaler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

void SliderHandleScaler::Start() {
    if (!slider) slider = GetComponent<engine::ui::Slider>();
    if (engine::ui::Slider* s = slider.Get()) handleRect = s->handleRect;
    if (engine::ui::RectTransform* handle = handleRect.Get()) {
        originalScale = handle->GetTransform().LocalScale();
    } else {
        engine::Log::Warning("Slider handle not found!");
    }
    started_ = true;
    // Selected before it started (the menu opened with the focus on this slider).
    if (slider && slider->IsSelected()) ScaleTo(selectedScale);
}

void SliderHandleScaler::OnDestroy() {
    if (engine::ui::RectTransform* handle = handleRect.Get()) handle->GetTransform().SetLocalScale(originalScale);
}

// Select and deselect both take over from a change still running, from the scale it reached:
// a selection that passes over a slider and comes straight back ends grown, not shrunk.
void SliderHandleScaler::OnSelect(engine::ui::BaseEventData&) {
    if (started_) ScaleTo(selectedScale);
}

void SliderHandleScaler::OnDeselect(engine::ui::BaseEventData&) {
    if (started_) ScaleTo(1);
}

void SliderHandleScaler::ScaleTo(float factor) {
    if (!handleRect || !IsActiveAndEnabled()) return;
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = StartRoutine(Scale(originalScale * factor));
}

engine::Routine SliderHandleScaler::Scale(engine::Vec3 to) {
    isScaling = true;
    const engine::Vec3 from = handleRect ? handleRect->GetTransform().LocalScale() : to;
    const float span = std::max(scaleDuration, 0.0001f);
    for (float t = 0; t < span; t += engine::Time::unscaledDeltaTime()) {
        if (engine::ui::RectTransform* handle = handleRect.Get())
            handle->GetTransform().SetLocalScale(from + (to - from) * (t / span));
        co_await engine::NextFrame();
    }
    if (engine::ui::RectTransform* handle = handleRect.Get()) handle->GetTransform().SetLocalScale(to);
    isScaling = false;
}

}  // namespace game
