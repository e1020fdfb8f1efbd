#pragma once
// The ground enemy templates and their effects, registered by name. The kinds, their parts
// and numbers come from assets/enemies/EnemyKinds.json (see EnemyKinds):
//   "Mite"    tiny red beetle, quick legs: health 10, speed 3.6, damage 4, reach 1.0 (swarms)
//   "Beetle"  round green beetle: the class defaults (50, 3.0, 10, 1.5)
//   "Stag"    big brown stag beetle with horns: 160, 1.8, 20, 1.8 (a slow wall of health)
// and "EnemySpawnEffect", "EnemyDeathEffect", "StenchBangEffect", "BurnEffect",
// "FullFreezeEffect", "MintFreezeEffect", "HoneySlowEffect", "PanicEffect", "DamagePopup".
// An enemy leaves a "Crystal" when a template of that name is registered.
namespace game {

// Safe to call more than once.
void RegisterEnemyTemplates();

}  // namespace game
