#pragma once
// "CharacterSelection": the shop and wardrobe (characters, their skins, the treasure tab).
namespace engine {
class Engine;
}

namespace game::scenes {

void BuildCharacterSelectionScene(engine::Engine& engine);

}  // namespace game::scenes
