#pragma once
// Puts the quick-game scene into a session while it exists: on creation the game mode becomes
// QuickGame and the stats store sets the story run aside for a fresh character; when the
// scene closes (by any route: the finish, the pause menu, the death screen, a scene load) the
// story run comes back. Ending twice is harmless, so the finish may end first.
#include "engine/core/Component.h"

namespace game {

class QuickGameBootstrap : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
