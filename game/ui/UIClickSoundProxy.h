#pragma once
// Click and hover sounds for one control that is not a plain button (a toggle, a slider, a
// tab), with optional clips and volumes of its own. A press that turns into a drag (a
// slider's handle, a scrolled list) makes no click.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::audio {
class AudioClip;
}

namespace game {

class UIClickSoundProxy : public engine::Component,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::ISelectHandler,
                          public engine::ui::ISubmitHandler,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    const engine::audio::AudioClip* clickOverride = nullptr;
    const engine::audio::AudioClip* hoverOverride = nullptr;
    float clickVolumeOverride = -1;  // < 0: the manager's volume
    float hoverVolumeOverride = -1;
    float dragThresholdOverride = -1;  // pixels; <= 0: the event system's threshold

    void PlayClick();
    void PlayHover();
    void TriggerClickSfx() { PlayClick(); }
    float DragThreshold() const;

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnSelect(engine::ui::BaseEventData& e) override;
    void OnSubmit(engine::ui::BaseEventData& e) override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    bool pressed_ = false;
    int pressedPointerId_ = -999;
    engine::Vec2 pressPos_;
    bool dragged_ = false;
};

}  // namespace game
