/*
 * Moves the store's collection radius level up or down and then raises the skill's event, while
 * NotifyChanged raises the event alone and leaves the level as it is.
 */
#include "game/skills/GlutonSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

GlutonSkill::GlutonSkill() : Skill(SkillId::Gluton, UpgradeCost::Free) {}

void GlutonSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->IncreaseCollectRadiusLevel(collectRadiusIncrement);
    s->InvokeGlutonSkillChanged();
    engine::Log::Info("GlutonSkill applied.");
}

void GlutonSkill::Reset() {
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    // The negated increment takes back one level, so a level of 3 returns to 2, before the event
    // tells listeners to look again.
    s->IncreaseCollectRadiusLevel(-collectRadiusIncrement);
    s->InvokeGlutonSkillChanged();
    engine::Log::Info("GlutonSkill reset.");
}

std::string_view GlutonSkill::GetDescription() const { return "COLLECTION RADIUS +50%, 1 HP ON CRYSTAL"; }

std::string_view GlutonSkill::GetIcon() const { return "GlutonIcon"; }

void GlutonSkill::NotifyChanged() {
    if (PlayerStatsSingleton* s = Store()) s->InvokeGlutonSkillChanged();
}

}  // namespace game
