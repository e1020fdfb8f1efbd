/*
 * Taking the skill sets the base class's flags and logs it, while a call on an already active
 * skill returns before either step; no healing is done here.
 */
#include "game/skills/VampirismSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

VampirismSkill::VampirismSkill() : Skill(SkillId::Vampirism, UpgradeCost::Free) {}

void VampirismSkill::ApplyEffect() {
    if (IsActive()) return;
    MarkTaken();
    engine::Log::Info("VampirismSkill applied.");
}

void VampirismSkill::Reset() {
    ClearFlags();
    engine::Log::Info("VampirismSkill reset.");
}

std::string_view VampirismSkill::GetDescription() const { return "+1 HP per bullet hit"; }

std::string_view VampirismSkill::GetIcon() const { return "VampirismIcon"; }

}  // namespace game
