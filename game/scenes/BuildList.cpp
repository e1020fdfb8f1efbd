#include "game/scenes/BuildList.h"

#include <string>

namespace game::scenes {

void RegisterBuildList(engine::SceneManager& scenes) {
    // Scenes whose builders have not been written yet load empty.
    for (std::string_view name : kBuildList) scenes.Register(std::string(name), nullptr);
}

}  // namespace game::scenes
