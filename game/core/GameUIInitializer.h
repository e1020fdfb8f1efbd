#pragma once
// In each level scene: hands the scene's experience bar and level label to the persistent
// crystal manager on the first frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class GameUIInitializer : public engine::Component {
public:
    void Start() override;

    engine::Ref<engine::ui::Slider> crystalSlider;
    engine::Ref<engine::ui::Text> levelText;
};

}  // namespace game
