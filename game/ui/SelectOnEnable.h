#pragma once
// Gives keyboard and gamepad focus to a control whenever its panel appears, so Enter or the
// gamepad's south button answers a window without reaching for the pointer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SelectOnEnable : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    void OnEnable() override;
};

}  // namespace game
