#pragma once
// Grows a slider's handle while the slider is selected, so a player steering by keyboard or
// gamepad sees which value the arrows change, and shrinks it back when the selection leaves.
// The change eases over scaleDuration. It runs on real time: sliders live in menus, and a
// paused game must not leave a handle half grown.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace game {

class SliderHandleScaler : public engine::Component,
                           public engine::ui::ISelectHandler,
                           public engine::ui::IDeselectHandler {
public:
    float selectedScale = 1.25f;  // times the designed scale while selected
    float scaleDuration = 0.1f;   // real seconds
    engine::Ref<engine::ui::Slider> slider;           // the slider on this object when not set
    engine::Ref<engine::ui::RectTransform> handleRect;  // taken from the slider when started
    engine::Vec3 originalScale{1, 1, 1};
    bool isScaling = false;

    void Start() override;
    void OnDestroy() override;
    void OnSelect(engine::ui::BaseEventData& e) override;
    void OnDeselect(engine::ui::BaseEventData& e) override;

private:
    void ScaleTo(float factor);
    engine::Routine Scale(engine::Vec3 to);

    bool started_ = false;
    engine::RoutineHandle routine_;
};

}  // namespace game
