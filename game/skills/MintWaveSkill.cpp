/*
 * Supplies the id, the event and the card's texts; the three-second rhythm is only named here, so
 * editing the description does not change it.
 */
#include "game/skills/MintWaveSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

MintWaveSkill::MintWaveSkill() : EventSkill(SkillId::MintWave, UpgradeCost::Free, &PlayerStatsSingleton::InvokeMintWaveAttackChanged) {}

std::string_view MintWaveSkill::GetDescription() const { return "Mint Wave Attack every 3 seconds"; }

std::string_view MintWaveSkill::GetIcon() const { return "MintWaveIcon"; }

}  // namespace game
