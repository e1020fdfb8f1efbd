/*
 * Runs the game's registration functions one after another, at most once for each engine. The flag
 * that remembers this belongs to the engine, so a second engine in the same process starts with
 * its own.
 */
#include "game/ContentRegistration.h"

#include "engine/core/Engine.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/DogTemplates.h"
#include "game/abilities/HeroAbilityTemplates.h"
#include "game/abilities/SummonTemplates.h"
#include "game/bosses/BossTemplates.h"
#include "game/bosses/RidorereTemplates.h"
#include "game/content/HeroLook.h"
#include "game/content/LevelUpHud.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/HazardTemplates.h"
#include "game/meta/ChestController.h"
#include "game/player/HeroTemplate.h"
#include "game/player/ShieldTemplates.h"
#include "game/skills/Crystal.h"

namespace game {
namespace {
struct ContentRegistered {
    bool done = false;
};
}  // namespace

void RegisterContent(engine::Engine& engine) {
    // A reference into the engine's own copy, so setting it below is what later calls see.
    bool& done = engine.Owned<ContentRegistered>().done;
    if (done) return;
    // Set before the work starts: a nested call would return at once instead of registering twice.
    done = true;
    content::DefineSortingLayers();
    RegisterHeroTemplates();
    RegisterShieldTemplates();
    RegisterAbilityTemplates();
    RegisterHeroAbilityTemplates();
    RegisterSummonTemplates();
    RegisterEnemyTemplates();
    RegisterHazardTemplates();
    RegisterBossTemplates();
    RegisterRidorereTemplates();
    RegisterDogTemplates();
    RegisterCrystalTemplate();
    RegisterChestTemplate();
    content::RegisterSkillCardTemplate();
}

}  // namespace game
