#pragma once
// The templates of the melee heroes' weapons, the smoke clouds, the sun's effects and the
// yogurt clone, registered by name:
//   "Claws", "ClawSlash", "ClawHitEffect"          Scratch's weapon and its slash
//   "IceSword", "IceSpear", "IceHitEffect"         Frost's weapon and its spear
//   "IceZone"                                      a patch of ice floor the hero slides on
//   "LactoseCloud", "GarlicCloud", "ChiliCreature", "Twister"   the four smoke clouds
//   "SunBurnEffect", "SunHitEffect"                the sun shield's aura and strike effects
//   "ShadowClone", "ShadowAttack", "CloneAppearEffect", "CloneBurstEffect"
// AttachClaws / AttachIceSword put a weapon on the hero (switched off: the skin manager picks
// one); AttachHeroAbilities adds the cloud and clone managers.
namespace engine {
class SceneObject;
}

namespace game {

inline constexpr const char* kClawsTemplate = "Claws";
inline constexpr const char* kClawSlashTemplate = "ClawSlash";
inline constexpr const char* kIceSwordTemplate = "IceSword";
inline constexpr const char* kIceSpearTemplate = "IceSpear";
inline constexpr const char* kIceZoneTemplate = "IceZone";
inline constexpr const char* kLactoseCloudTemplate = "LactoseCloud";
inline constexpr const char* kGarlicCloudTemplate = "GarlicCloud";
inline constexpr const char* kChiliCreatureTemplate = "ChiliCreature";
inline constexpr const char* kTwisterTemplate = "Twister";
inline constexpr const char* kShadowCloneTemplate = "ShadowClone";
inline constexpr const char* kShadowAttackTemplate = "ShadowAttack";

// Safe to call more than once.
void RegisterHeroAbilityTemplates();

engine::SceneObject* AttachClaws(engine::SceneObject& hero);
engine::SceneObject* AttachIceSword(engine::SceneObject& hero);
void AttachHeroAbilities(engine::SceneObject& hero);

}  // namespace game
