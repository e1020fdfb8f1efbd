#pragma once
// The story's scenes: "Level1" ... "Level13", each built from its description file
// (assets/levels/levelNN.json) by the level builder, and the story map.
#include <string_view>

#include "engine/core/SceneManager.h"

namespace game::scenes {

// The builder of a "Level<n>" scene that has a description file, else null.
engine::SceneManager::Builder LevelSceneBuilder(std::string_view sceneName);

// "StoryMap", for now a plain screen that shows the progress and starts the next level.
void BuildStoryMapScene(engine::Engine& engine);

}  // namespace game::scenes
