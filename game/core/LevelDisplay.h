#pragma once
// A second level label ("LVL 3") that refreshes after every collected crystal.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class LevelDisplay : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override { crystalConnection_.Disconnect(); }

    void Refresh();

    engine::Ref<engine::ui::Text> levelText;

private:
    engine::Connection crystalConnection_;
};

}  // namespace game
