#pragma once
// The looks of the hero's shots: Ember's fireball (an orange flame ball with a white-hot core
// and a trailing tongue of fire), the smaller ricochet ember, the hit burst and the crit
// burst (yellow and bigger, so a critical hit reads at once), and the shot and hit sounds.
// Sprites face +x: a bullet turned to its flight direction trails its flame behind it.
#include "engine/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
namespace render {
class ParticleSystem;
class Sprite;
}
}  // namespace engine

namespace game::content {

engine::render::Sprite FireballSprite();
engine::render::Sprite RicochetSprite();
// Visible parts of the bullets, without behaviour or physics.
engine::SceneObject* BuildFireballLook(engine::Engine& e);
engine::SceneObject* BuildRicochetLook(engine::Engine& e);
engine::SceneObject* BuildBulletHitEffect(engine::Engine& e);
engine::SceneObject* BuildBulletCritEffect(engine::Engine& e);

const engine::audio::AudioClip* FireballShotClip();

// A one-off spray of `count` fading particles from the object, on the effect layer (hit bursts,
// splashes, puffs).
engine::render::ParticleSystem* ParticleBurst(engine::SceneObject* o, engine::Color colour, int count, float speed,
                                             float size, float life);

}  // namespace game::content
