#pragma once
// The pieces every boss's look is made of: animation clips, state machines the engine keeps
// once built, effects heard as they appear, and the short synthesized sounds of the fights.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
}

namespace game::content {

using BossMachine = std::shared_ptr<const engine::render::AnimatorController>;

std::shared_ptr<engine::render::AnimationClip> MakeClip(const char* name, float length, bool loop,
                                                        std::vector<engine::render::Sprite> frames,
                                                        std::vector<engine::render::ProceduralPose> poses = {},
                                                        std::vector<engine::render::AnimationEvent> events = {});
// The engine keeps each machine next to the frames it shows, built on first use and found by
// its name afterwards; without an engine it is built every time.
BossMachine CachedMachine(std::string_view name, BossMachine (*build)());
// The effect is heard as it appears (nothing without a clip).
void AddVoice(engine::SceneObject* o, const engine::audio::AudioClip* clip, float pitch = 1);
// A short sound with a quick attack and the envelope of the bosses' effects; null without
// an audio system.
const engine::audio::AudioClip* BossSound(const char* name, engine::audio::Waveform wave, float frequency,
                                          float frequencyEnd, float duration, float volume, float sustain = 0.6f);

}  // namespace game::content
