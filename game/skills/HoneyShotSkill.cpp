/*
 * Delegates the honey shot's effect to a matching pair of store calls, one for taking it and one
 * for undoing it.
 */
#include "game/skills/HoneyShotSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

HoneyShotSkill::HoneyShotSkill() : Skill(SkillId::HoneyShot, UpgradeCost::Free) {}

void HoneyShotSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->ApplyHoneyShotSkill();
    engine::Log::Info("HoneyShotSkill applied.");
}

void HoneyShotSkill::Reset() {
    // Comes before the store check, so the skill is free to be offered again even if there is no
    // store to undo the effect.
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    s->RemoveHoneyShotSkill();
    engine::Log::Info("HoneyShotSkill reset.");
}

std::string_view HoneyShotSkill::GetDescription() const { return "HONEY SHOT WITH RANDOM DIRECTION"; }

std::string_view HoneyShotSkill::GetIcon() const { return "HoneyShotIcon"; }

}  // namespace game
