#pragma once
#include "engine/core/Engine.h"

namespace game::scenes {

// The first scene: a simple start screen (title, Play, Arena, Quit) until the full main menu
// with its options, shop and intro is built.
void BuildMainMenuScene(engine::Engine& engine);

}  // namespace game::scenes
