#pragma once
// The hint window a level opens with: shown on the level's first frame with the game paused,
// until the player closes it (its close button calls CloseHint).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelHint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hintWindow;

    void Start() override;
    void CloseHint();
    bool IsShowing() const;

    bool Call(std::string_view op) override { return CallByName(this, op, {{"CloseHint", &LevelHint::CloseHint}}); }
};

}  // namespace game
