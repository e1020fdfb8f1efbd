#pragma once
#include "engine/core/Engine.h"

namespace game::scenes {

// The first scene: the main menu (Play, Quick Game, Characters, Options, Quit) and its options
// panel (volumes, screen shake, reduce flashes, language).
void BuildMainMenuScene(engine::Engine& engine);

}  // namespace game::scenes
