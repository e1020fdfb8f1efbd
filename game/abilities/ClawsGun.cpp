/*
 * Turns one attack into two timed rakes, run as a routine so the pauses do not hold up the caller.
 * SpawnDoubleClaws fixes the place and direction once, and both rakes use them even if the target
 * moves or disappears in between. SpawnClawsVariants picks the fan and spaces its slashes.
 */
#include "game/abilities/ClawsGun.h"

#include <span>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/ClawsController.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
engine::Ref<ClawsGun> gInstance;
}

ClawsGun* ClawsGun::Instance() { return gInstance.Get(); }
void ClawsGun::Awake() { gInstance = this; }
void ClawsGun::OnDestroy() {
    // Only the current instance clears the reference, so removing an older gun does not unregister
    // a newer one.
    if (gInstance.Get() == this) gInstance.Reset();
}

void ClawsGun::Attack(engine::SceneObject& target) { StartRoutine(SpawnDoubleClaws(&target)); }

engine::Routine ClawsGun::SpawnDoubleClaws(engine::Ref<engine::SceneObject> target) {
    if (!target) co_return;
    const engine::Vec3 from = SpawnPosition();
    const engine::Vec2 d = (target->GetTransform().Position() - from).xy().Normalized();
    const engine::Vec3 p{from.x + d.x * clawsOffset, from.y + d.y * clawsOffset, from.z};
    co_await SpawnClawsVariants(p, d, false);
    PlaySound();
    // Counted from the end of the first fan: a three-slash fan spends 0.14 seconds on its own
    // delays, so the second rake begins about 0.46 seconds after the first.
    co_await engine::Wait(clawsLifetime);
    co_await SpawnClawsVariants(p, d, true);
    PlaySound();
}

engine::Routine ClawsGun::SpawnClawsVariants(engine::Vec3 position, engine::Vec2 baseDirection, bool flippedY) {
    static constexpr float kSingle[] = {0};
    static constexpr float kDouble[] = {0, kFanStep};
    static constexpr float kQuadro[] = {-kFanStep, 0, kFanStep};
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    std::span<const float> angles = kSingle;
    // Tested first, so quadro shot wins when both skills are active.
    if (stats && stats->IsQuadroShotSkillActive()) angles = kQuadro;
    else if (stats && stats->IsDoubleShotSkillActive()) angles = kDouble;
    for (size_t i = 0; i < angles.size(); ++i) {
        if (i > 0) co_await engine::Wait(kFanDelay);
        SpawnSingleClaw(position, RotateVector(baseDirection, angles[i]), flippedY);
    }
}

engine::SceneObject* ClawsGun::SpawnSingleClaw(engine::Vec3 position, engine::Vec2 direction, bool flippedY) {
    if (!clawsPrefab) return nullptr;
    engine::SceneObject* slash = engine::Instantiate(clawsPrefab, position, 0);
    if (!slash) return nullptr;
    if (flippedY) {
        engine::Vec3 s = slash->GetTransform().LocalScale();
        s.y = -s.y;
        slash->GetTransform().SetLocalScale(s);
    }
    // The facing has to be set before the slash starts, as its Start strikes at once along that
    // facing.
    if (auto* c = slash->GetComponent<ClawsController>()) c->Initialize(direction);
    return slash;
}

}  // namespace game
