#pragma once
// The glow around the story map's selected level marker: shown while the marker holds the
// keyboard or gamepad focus, hidden otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

class LevelMarkerHighlight : public engine::Component,
                             public engine::ui::ISelectHandler,
                             public engine::ui::IDeselectHandler {
public:
    engine::Ref<engine::SceneObject> selectedFX;

    void Awake() override { Show(false); }
    void OnEnable() override;
    void OnSelect(engine::ui::BaseEventData&) override { Show(true); }
    void OnDeselect(engine::ui::BaseEventData&) override { Show(false); }

private:
    void Show(bool on);
};

}  // namespace game
