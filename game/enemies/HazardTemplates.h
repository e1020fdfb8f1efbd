#pragma once
// The level hazard templates, registered by name for the level files' "hazards" list. Each
// is placed at the list's point and carries its zones, spawn points and bounds relative to it:
//   "CaterpillarNest"   a reed nest; walking within 2.5 lets a caterpillar out
//   "LeafFall"          leaves across the whole field from above its top (place at the origin)
//   "JumpingBugAmbush"  a 3 x 3 zone; a hopper leaps across it from the upper right
//   "SandBugNest"       a 4-unit zone with three burrows around it
//   "SandPit"           a sand trap 3 units across
//   "GrabberLair"       a dark hole; stepping on it cracks the ground 4 units across
//   "RockThrower"       two rock piles 8 apart, throwing every 3 seconds
//   "SporeMushroom"     a mushroom letting spores drift within a 16 x 10 box around it
//   "RockWallH", "RockWallV"  a 6-unit wall of stones, across or upright
//   "CrystalRock"       the destructible rock with a hedgehog inside
// and the pieces they make: "Caterpillar", "Leaf", "JumpingBug", "SandBugMound", "SandBug",
// "GrabberCrack", "Grabber", "Rock", "Spore", "RockBreak", "Hedgehog" and their effects.
namespace game {

// Safe to call more than once.
void RegisterHazardTemplates();

}  // namespace game
