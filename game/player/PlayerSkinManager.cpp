/*
 * Start fills in unset references, lays an override layer over the animator's controller, then
 * applies the character and after it the skin. Both steps ask GetSelectedCharacter for the same
 * choice and write their clips through ApplyClips, so the skin's clips land on top of the
 * character's. When no character is found, both steps leave the hero as it was built.
 */
#include "game/player/PlayerSkinManager.h"

#include "engine/platform/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LaunchOptions.h"
#include "game/levels/PrefsKeys.h"

namespace game {

void PlayerSkinManager::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!animator) animator = GetComponent<engine::render::Animator>();
    // The layer must exist before the two loads, since ApplyClips does nothing without it. With no
    // controller the weapon choice still takes effect.
    if (animator && animator->HasController()) {
        overrideController = std::make_shared<engine::render::AnimatorOverrideController>(animator->Controller());
        animator->SetOverrideController(overrideController);
    }
    LoadCharacter();
    LoadSkin();
}

std::shared_ptr<CharacterData> PlayerSkinManager::GetSelectedCharacter() const {
    // The first entry supplies the default id below, so a null there yields null even if later
    // entries are set.
    if (availableCharacters.empty() || !availableCharacters.front()) return nullptr;
    // A launch that names a character plays it without touching the player's own choice.
    const std::string& forced = Launch().character;
    const std::string id =
        forced.empty() ? engine::Prefs::GetString(keys::SelectedCharacterId, availableCharacters.front()->characterId) : forced;
    for (const auto& c : availableCharacters)
        if (c && c->characterId == id) return c;
    return nullptr;
}

void PlayerSkinManager::ApplyClips(const engine::render::ClipPtr& idle, const engine::render::ClipPtr& run) {
    if (!overrideController) return;
    // A null clip leaves its slot alone: a skin with only a run clip keeps the character's idle.
    if (idle) overrideController->Set("Idle", idle);
    if (run) overrideController->Set("Run", run);
}

void PlayerSkinManager::LoadCharacter() {
    const auto character = GetSelectedCharacter();
    if (!character) return;
    ApplyClips(character->idleClip, character->runClip);
    for (auto* weapon : {&fireball, &iceSword, &claws})
        if (*weapon) (*weapon)->SetActive(false);
    // Fireball is the fallback for every weapon type not tested below.
    engine::Ref<engine::SceneObject>* chosen = &fireball;
    if (character->weaponType == WeaponType::Claws) chosen = &claws;
    else if (character->weaponType == WeaponType::IceSword) chosen = &iceSword;
    if (*chosen) (*chosen)->SetActive(true);
}

void PlayerSkinManager::LoadSkin() {
    const auto character = GetSelectedCharacter();
    if (!character) return;
    // A name that matches none of this character's skins changes nothing, so the character's own
    // clips stay.
    const std::string skinName = engine::Prefs::GetString(keys::SelectedSkin, keys::SelectedSkinDefaultInLevel);
    for (const auto& skin : character->availableSkins) {
        if (skin && skin->skinName == skinName) {
            ApplyClips(skin->idleClip, skin->runClip);
            return;
        }
    }
}

}  // namespace game
