#include "game/scenes/LevelScenes.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "game/levels/LevelBuilder.h"
#include "game/scenes/BuildList.h"

namespace game::scenes {

engine::SceneManager::Builder LevelSceneBuilder(std::string_view sceneName) {
    constexpr std::string_view prefix = "Level";
    if (sceneName.substr(0, prefix.size()) != prefix) return nullptr;
    int n = 0;
    const char* first = sceneName.data() + prefix.size();
    const char* last = sceneName.data() + sceneName.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last || n < 1 || n > kStoryLevelCount) return nullptr;
    // Also without a description file: the builder then says why the level cannot start,
    // rather than the scene loading empty without a word.
    return [n](engine::Engine& engine) { LevelBuilder::BuildLevel(engine, n); };
}

}  // namespace game::scenes
