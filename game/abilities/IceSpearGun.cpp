/*
 * Turns an attack into one or more spears around the weapon. SpawnSpear takes the aim from the
 * spawn point to the target, adds spears for the active shot skills and plays one sound for the
 * whole volley.
 */
#include "game/abilities/IceSpearGun.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/IceSpearController.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
engine::Ref<IceSpearGun> gInstance;
}

IceSpearGun* IceSpearGun::Instance() { return gInstance.Get(); }
void IceSpearGun::Awake() { gInstance = this; }
void IceSpearGun::OnDestroy() {
    // A newer gun may have taken the slot; an older one leaving must not empty it.
    if (gInstance.Get() == this) gInstance.Reset();
}

void IceSpearGun::SpawnSpear(engine::SceneObject& target) {
    const engine::Vec2 d = (target.GetTransform().Position() - SpawnPosition()).xy().Normalized();
    SpawnSpearWithDirection(d);
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    const bool quadro = stats && stats->IsQuadroShotSkillActive();
    if (quadro) {
        // For an aim of (0.6, 0.8) the sides are (-0.8, 0.6) and (0.8, -0.6). Quadro shot takes
        // precedence, so double shot adds nothing to it.
        for (engine::Vec2 dir : {d, -d, engine::Vec2{-d.y, d.x}, engine::Vec2{d.y, -d.x}}) SpawnSpearWithDirection(dir);
    } else if (stats && stats->IsDoubleShotSkillActive()) {
        SpawnSpearWithDirection(-d);
    }
    PlaySound();
}

engine::SceneObject* IceSpearGun::SpawnSpearWithDirection(engine::Vec2 direction) {
    if (!spearPrefab) return nullptr;
    const engine::Vec3 from = SpawnPosition();
    // The offset is scaled by the direction, so a unit vector puts the spear exactly spearOffset
    // away; depth stays that of the weapon.
    const engine::Vec3 at{from.x + direction.x * spearOffset, from.y + direction.y * spearOffset, from.z};
    engine::SceneObject* spear = engine::Instantiate(spearPrefab, at, 0);
    if (!spear) return nullptr;
    if (auto* c = spear->GetComponent<IceSpearController>()) c->Initialize(direction);
    return spear;
}

}  // namespace game
