#pragma once
// The ground enemy templates and their effects, registered by name. The kinds, their parts
// and numbers come from assets/enemies/EnemyKinds.json (see EnemyKinds):
//   "Mite"    tiny red beetle on quick legs, weak and fast (the swarm)
//   "Beetle"  round green beetle, the class defaults
//   "Stag"    big brown stag beetle with horns, slow and tough (a wall of health)
//   "Roach"   flat amber roach, fast, a flanker
//   "IceMite" pale blue mite of the snowfield
// and "EnemySpawnEffect", "EnemyDeathEffect", "StenchBangEffect", "BurnEffect",
// "FullFreezeEffect", "MintFreezeEffect", "HoneySlowEffect", "PanicEffect", "DamagePopup".
// An enemy leaves a "Crystal" when a template of that name is registered.
namespace game {

// Safe to call more than once.
void RegisterEnemyTemplates();

}  // namespace game
