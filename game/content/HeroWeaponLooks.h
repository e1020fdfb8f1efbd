#pragma once
// The looks and sounds of the two melee heroes' weapons, the smoke clouds, the sun's strike
// and the yogurt clone. Every one reads at a glance: Scratch's slash is three white-hot claw
// marks, Frost's spear a long pale-blue icicle, the clouds each have their own colour and
// shape (cream puff, green garlic haze, a red chili monster with eyes, a purple funnel), the
// clone a milky, see-through copy of the hero.
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

// Ice spear geometry (world units): the spear's object stands kSpearAhead units short of its
// tip, and the icicle reaches kSpearLength back from there.
inline constexpr float kSpearLength = 5;
inline constexpr float kSpearAhead = 1.5f;
inline constexpr float kSpearWidth = 0.5f;

engine::SceneObject* BuildClawSlashLook(engine::Engine& e);
engine::SceneObject* BuildIceSpearLook(engine::Engine& e);
engine::SceneObject* BuildIceZoneLook(engine::Engine& e, float width, float height);
engine::SceneObject* BuildClawHitEffect(engine::Engine& e);
engine::SceneObject* BuildIceHitEffect(engine::Engine& e);

engine::SceneObject* BuildLactoseCloudLook(engine::Engine& e);
engine::SceneObject* BuildGarlicCloudLook(engine::Engine& e);
engine::SceneObject* BuildChiliCreatureLook(engine::Engine& e);
engine::SceneObject* BuildTwisterLook(engine::Engine& e);
engine::SceneObject* BuildSunBurnEffect(engine::Engine& e);
engine::SceneObject* BuildSunHitEffect(engine::Engine& e);

engine::SceneObject* BuildShadowCloneLook(engine::Engine& e);
engine::SceneObject* BuildCloneAppearEffect(engine::Engine& e);
engine::SceneObject* BuildCloneAuraLook(engine::Engine& e, float radius);
engine::SceneObject* BuildCloneBurstEffect(engine::Engine& e);

// The lightning bolt's crackle: a few jagged tiles the line flips through.
std::vector<engine::render::Sprite> LightningFrames();

const engine::audio::AudioClip* ClawsSlashClip();
const engine::audio::AudioClip* IceSpearClip();

}  // namespace game::content
