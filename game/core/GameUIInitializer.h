#pragma once
// In each level scene: hands the scene's experience bar and level label to the persistent
// crystal manager on the first frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/HudLabel.h"
#include "game/core/HudSlider.h"

namespace game {

class GameUIInitializer : public engine::Component {
public:
    void Start() override;

    engine::Ref<HudSlider> crystalSlider;
    engine::Ref<HudLabel> levelText;
};

}  // namespace game
