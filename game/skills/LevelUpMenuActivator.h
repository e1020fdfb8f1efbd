#pragma once
// Shows the level-up panel on every level-up and stops game time while it is open; hides it
// and restarts game time at exactly 1 when a skill was taken (unless the hero fell meanwhile:
// the death screen holds the clock then).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelUpMenuActivator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> levelUpMenu;  // the panel

    void ShowLevelUpMenu();
    void HideLevelUpMenu();
    // Whether the panel is open, waiting for a skill to be taken.
    bool IsShowing() const;

    void Start() override;
    void OnDestroy() override { levelUpConnection_.Disconnect(); }
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"ShowLevelUpMenu", &LevelUpMenuActivator::ShowLevelUpMenu},
                           {"HideLevelUpMenu", &LevelUpMenuActivator::HideLevelUpMenu}});
    }

private:
    engine::Connection levelUpConnection_;
};

}  // namespace game
