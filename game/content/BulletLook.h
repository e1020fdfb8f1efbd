#pragma once
// The looks of the hero's shots: Ember's fireball (an orange flame ball with a white-hot core
// and a trailing tongue of fire), the smaller ricochet ember, the hit burst and the crit
// burst (yellow and bigger, so a critical hit reads at once), and the shot and hit sounds.
// Sprites face +x: a bullet turned to its flight direction trails its flame behind it.
namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
namespace render {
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

}  // namespace game::content
