/*
 * Keeps the turret's taken flag and leaves the actual switch to and from the turret to the store's
 * apply and remove calls.
 */
#include "game/skills/HoneyTurretSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

HoneyTurretSkill::HoneyTurretSkill() : Skill(SkillId::HoneyTurret, UpgradeCost::Free) {}

void HoneyTurretSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->ApplyHoneyTurretSkill();
    engine::Log::Info("HoneyTurretSkill applied.");
}

void HoneyTurretSkill::Reset() {
    // The flag drops before the store removes the turret, so code run by that call no longer sees
    // the skill as taken.
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    s->RemoveHoneyTurretSkill();
    engine::Log::Info("HoneyTurretSkill reset.");
}

std::string_view HoneyTurretSkill::GetDescription() const { return "SUMMON A HONEY TURRET"; }

std::string_view HoneyTurretSkill::GetIcon() const { return "HoneyTurretIcon"; }

}  // namespace game
