#pragma once
// The looks and sounds of the bird summons: a small blue-grey bird with beating wings and its
// shadow far below (it flies over everything), its hit puff, the mine (a round red-capped
// bomb that pulses), the mine's countdown number, its shrapnel pellet, the explosion, and the
// bird's scream.
namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

engine::SceneObject* BuildBirdLook(engine::Engine& e);
engine::SceneObject* BuildBirdHitPuff(engine::Engine& e);
engine::SceneObject* BuildMineLook(engine::Engine& e);
engine::SceneObject* BuildMineCountdownText(engine::Engine& e);
engine::SceneObject* BuildMinePelletLook(engine::Engine& e);
engine::SceneObject* BuildMineExplosion(engine::Engine& e);
engine::SceneObject* BuildMineFizzle(engine::Engine& e);

const engine::audio::AudioClip* BirdScreamClip();

}  // namespace game::content
