#pragma once
// The experience crystal: a cyan diamond with a white glint over a soft shadow, bobbing
// gently and twinkling so it reads on every ground; and its pick-up chime.
namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

// The crystal's visible object (sprite, shadow, sparkle), without any behaviour.
engine::SceneObject* BuildCrystalLook(engine::Engine& e);
// A bright rising chime; null without an audio system.
const engine::audio::AudioClip* CrystalPickClip();

}  // namespace game::content
