#pragma once
#include "engine/core/Engine.h"

namespace game::scenes {

// The story map: the painted land with the 13 level markers along its road, the run's
// coins, the way back to the main menu and the new-run button with its confirmation.
void BuildStoryMapScene(engine::Engine& engine);

}  // namespace game::scenes
