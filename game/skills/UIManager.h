#pragma once
// The experience bar of the level HUD: once the crystal and level manager exists it follows
// every collected crystal, showing the store's progress toward the next level.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
}

namespace game {

class UIManager : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> crystalSlider;

    // The count is not used: the bar shows the store's experience progress.
    void UpdateCrystalSlider(int crystalCount);

    void Start() override;
    void OnDestroy() override { crystalConnection_.Disconnect(); }

private:
    engine::Routine SubscribeWhenManagerExists();
    engine::Connection crystalConnection_;
};

}  // namespace game
