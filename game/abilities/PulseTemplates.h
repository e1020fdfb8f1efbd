#pragma once
// The hero's pulse templates, registered by name:
//   "AoeRing"       the AoE ring (WaveAttack): radius 11 in 0.5 s, 15 damage, a firm push
//   "MintWave"      the mint wave (MintWave): 13 units/s for 3 s, 3 damage and a mint freeze
//   "RingHitEffect", "MintHitEffect"   their hit bursts
// AttachPulseLaunchers puts both launchers on the hero: the AoE every 5 s (the card's
// promise), the mint wave every 3 s.
namespace engine {
class SceneObject;
}

namespace game {

inline constexpr const char* kAoeRingTemplate = "AoeRing";
inline constexpr const char* kMintWaveTemplate = "MintWave";

// Safe to call more than once.
void RegisterPulseTemplates();

void AttachPulseLaunchers(engine::SceneObject& hero);

}  // namespace game
