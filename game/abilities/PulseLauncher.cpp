/*
 * Counts down while the skill is active and creates the effect at zero. The skill is read afresh
 * in each Update, and its change event refills the count.
 */
#include "game/abilities/PulseLauncher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/Skill.h"

namespace game {

void PulseLauncher::Start() {
    timeBtwShots = startTimeBtwShots;
    if (PlayerStatsSingleton* store = PlayerStatsSingleton::Instance())
        skillConnection_ = PulseSkillChanged(*store).Connect([this] { ResetCooldown(); });
}

void PulseLauncher::Update() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    const Skill* skill = store ? PulseSkill(*store) : nullptr;
    // An inactive skill freezes the count where it stands; it does not refill it.
    if (!skill || !skill->IsActive()) return;
    timeBtwShots -= engine::Time::deltaTime();
    if (timeBtwShots > 0) return;
    Pulse();
    timeBtwShots = startTimeBtwShots;
}

void PulseLauncher::Pulse() {
    if (!effectPrefab) return;
    // Position and rotation are copied at creation, with no parent passed.
    const engine::Transform& at = shotPoint ? shotPoint->GetTransform() : GetTransform();
    engine::Instantiate(effectPrefab, at.Position(), at.Rotation());
}

}  // namespace game
