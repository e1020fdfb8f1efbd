/*
 * Moves the store's collect-radius level up by one step when taken and down by the same step on
 * reset. The skill sets no distance itself: crystals listen for the level and work out their own
 * radius and speed from it.
 */
#include "game/skills/CollectRadiusSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

CollectRadiusSkill::CollectRadiusSkill() : Skill(SkillId::CollectRadius, UpgradeCost::Free) {}

void CollectRadiusSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->IncreaseCollectRadiusLevel(collectRadiusIncrement);
    engine::Log::Info("CollectRadiusSkill applied.");
}

void CollectRadiusSkill::Reset() {
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    s->IncreaseCollectRadiusLevel(-collectRadiusIncrement);
    engine::Log::Info("CollectRadiusSkill reset.");
}

std::string_view CollectRadiusSkill::GetDescription() const { return "COLLECTION RADIUS +50%"; }

std::string_view CollectRadiusSkill::GetIcon() const { return "CollectRadiusIcon"; }

}  // namespace game
