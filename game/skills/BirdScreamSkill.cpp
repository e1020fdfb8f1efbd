/*
 * Passes EventSkill the id, a free cost and the store's bird-scream event; the flight and damage
 * are not worked out here.
 */
#include "game/skills/BirdScreamSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

BirdScreamSkill::BirdScreamSkill() : EventSkill(SkillId::BirdScream, UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdScreamChanged) {}

std::string_view BirdScreamSkill::GetDescription() const { return "BIRD SCREAMS - BUGS RUN AWAY AND GET DAMAGED"; }

std::string_view BirdScreamSkill::GetIcon() const { return "BirdScreamIcon"; }

}  // namespace game
