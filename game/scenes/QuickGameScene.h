#pragma once
// "QuickGame": the 20-minute arena of assets/levels/quickgame.json played by a fresh character
// in a session of its own (the story run is set aside and given back when the scene closes).
#include "engine/core/Engine.h"

namespace game::scenes {

void BuildQuickGameScene(engine::Engine& engine);

}  // namespace game::scenes
