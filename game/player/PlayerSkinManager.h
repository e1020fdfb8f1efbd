#pragma once
// Dresses the hero as the character and skin the player chose: on its first frame it reads the
// two choices from the preference store, swaps the hero's "Idle" and "Run" clips through an
// override layer, and switches on exactly that character's weapon object under the hero.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/meta/CharacterData.h"

namespace engine::render {
class Animator;
class AnimatorOverrideController;
class SpriteRenderer;
}  // namespace engine::render

namespace game {

class PlayerSkinManager : public engine::Component {
public:
    CharacterList availableCharacters;  // catalogue order; the first is the default
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::render::Animator> animator;
    std::shared_ptr<engine::render::AnimatorOverrideController> overrideController;
    engine::Ref<engine::SceneObject> fireball, iceSword, claws;

    void Start() override;

    // The stored character, or null (none stored matches, or no list).
    std::shared_ptr<CharacterData> GetSelectedCharacter() const;
    void LoadCharacter();
    void LoadSkin();

private:
    void ApplyClips(const engine::render::ClipPtr& idle, const engine::render::ClipPtr& run);
};

}  // namespace game
