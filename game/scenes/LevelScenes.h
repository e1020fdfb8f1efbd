#pragma once
// The story's scenes: "Level1" ... "Level13", each built from its description file
// (assets/levels/levelNN.json) by the level builder.
#include <string_view>

#include "engine/core/SceneManager.h"

namespace game::scenes {

// The builder of a "Level<n>" scene that has a description file, else null.
engine::SceneManager::Builder LevelSceneBuilder(std::string_view sceneName);

}  // namespace game::scenes
