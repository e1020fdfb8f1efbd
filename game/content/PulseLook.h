#pragma once
// The looks and sounds of the hero's pulses: the AoE ring (an amber shock ring drawn so that
// a scale of r covers a circle of radius r, as the ring's hits are tested) and the mint wave
// (a mint-green crescent bowed towards +x, one unit across at scale 1), each with its hit
// burst and its sound, played as the effect appears.
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game::content {

engine::SceneObject* BuildAoeRingLook(engine::Engine& e);
engine::SceneObject* BuildMintWaveLook(engine::Engine& e);
engine::SceneObject* BuildRingHitEffect(engine::Engine& e);
engine::SceneObject* BuildMintHitEffect(engine::Engine& e);

}  // namespace game::content
