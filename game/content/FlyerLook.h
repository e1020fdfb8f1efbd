#pragma once
// The flying insects, seen from above and facing right (+x): two pairs of see-through wings
// that beat, a striped or plain abdomen, thorax and head with eyes, and a shadow cast far
// below the body, so a flyer reads as airborne at a glance. Their animator has "Idle",
// "Run" and "Attack" (the body bobs as it hovers), the parameters "IsRunning" and
// "AttackTrigger", and an attack clip whose event calls Shoot.
//
//   Wasp  yellow with black bands, a stinger; hovers slowly and deeply; slow stingers
//   Gnat  small, dusky olive with big wings and red eyes; quick, jittery hover; pellets
//
// Their shots are red-orange with a white core, like every enemy projectile.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"

namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

struct FlyerStyle {
    std::string name;          // sprite names start with it
    float length = 0.7f;       // world units, tail to head
    float width = 0.45f;       // world units across the body
    float wingSpan = 1.0f;     // of the body length, one wing
    engine::Color body, bodyShade, bands, head, eyes, wings;
    int bandCount = 0;         // dark stripes across the abdomen
    bool stinger = false;
    float flapSeconds = 0.08f; // one wing beat
    float hoverLift = 0.08f;   // world units of the hovering bob
    float hoverSeconds = 0.9f; // one hover cycle
    float attackSeconds = 0.45f;
    float shotTime = 0.25f;    // seconds into the attack: the Shoot event
};

const FlyerStyle& WaspStyle();
const FlyerStyle& GnatStyle();

std::shared_ptr<const engine::render::AnimatorController> FlyerAnimator(const FlyerStyle& style);

// The shots (no behaviour, no physics): the wasp's long stinger and the gnat's pellet.
engine::SceneObject* BuildStingerLook(engine::Engine& e);
engine::SceneObject* BuildPelletLook(engine::Engine& e);

const engine::audio::AudioClip* StingerShotClip();

}  // namespace game::content
