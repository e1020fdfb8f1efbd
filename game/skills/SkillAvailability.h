#pragma once
// Which skills the level-up menu may offer: the prerequisites of each skill tree and the
// mutual exclusions between branches (DogSummon / Gemini, MintShield / FireShield,
// ChiliCreature / Twister; HoneyFlow and HoneyTurret close each other by switching the honey
// pot off).
namespace game {

class PlayerStatsSingleton;
class Skill;

// The availability test for a skill not yet taken. A missing skill counts as available;
// refusals of the exclusive branches are logged. Callers skip taken skills first.
bool IsSkillAvailable(const Skill* skill, const PlayerStatsSingleton& store);

// Not taken and available: what the level-up menu may put on a card.
bool CanOfferSkill(const Skill* skill, const PlayerStatsSingleton& store);

}  // namespace game
