/*
 * Ties each name in the build list to the function that builds that scene, trying the fixed scenes
 * first and then the level lookup, and registers the pairs in list order.
 */
#include "game/scenes/BuildList.h"

#include <string>

#include "game/scenes/ArenaScene.h"
#include "game/scenes/CharacterSelectionScene.h"
#include "game/scenes/IntroComicScene.h"
#include "game/scenes/LevelScenes.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/QuickGameScene.h"
#include "game/scenes/StoryMapScene.h"

namespace game::scenes {
namespace {
engine::SceneManager::Builder BuilderFor(std::string_view name) {
    if (name == "MainMenu") return BuildMainMenuScene;
    if (name == "Arena") return BuildArenaScene;
    if (name == "CharacterSelection") return BuildCharacterSelectionScene;
    if (name == "StoryMap") return BuildStoryMapScene;
    if (name == "QuickGame") return BuildQuickGameScene;
    if (name == "IntroComic") return BuildIntroComicScene;
    // An empty result from the level lookup falls through to nullptr. The name is still registered
    // then, only without a builder.
    if (auto level = LevelSceneBuilder(name)) return level;
    return nullptr;
}
}  // namespace

void RegisterBuildList(engine::SceneManager& scenes) {
    // Scenes whose builders have not been written yet load empty.
    for (std::string_view name : kBuildList) scenes.Register(std::string(name), BuilderFor(name));
}

}  // namespace game::scenes
