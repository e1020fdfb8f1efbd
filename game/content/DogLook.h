#pragma once
// The dogs, seen from the side and facing right (+x; a dog faces left by a negative x
// scale): a round body on four legs that trot, a head with a snout, a floppy ear and a tail.
// Each kind reads at a glance by size and colour:
//   Puppy   small, cream, a big head, a red collar
//   Teen    tan with a blue collar
//   Adult   chestnut brown, a gold collar
//   Spirit  see-through violet-blue with a glow
//   Big     large and grey
//   Demon   dark crimson with horns and ember eyes
// Their animator has "Idle", "Run", "Attack" (the bite, whose hit frame calls PerformAttack)
// and "Charge" (the adult's wind-up), driven by "IsRunning", "IsAttacking" and
// "DogRangeAttack". The spirit dog's run clip calls PerformAttack every stride instead.
//
// Also the summons' effects: the appear and disappear puffs (the appear one barks), the bite
// burst, the teen's blast ring (radius 2), the dog shot (a golden bark wave), its explosion
// (radius 3) and the demon's muzzle flash.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game::content {

struct DogStyle {
    std::string name;        // sprite names start with it
    float length = 0.8f;     // world units, rump to nose
    engine::Color coat, coatShade, belly, ear, eyes{0.08f, 0.06f, 0.05f, 1};
    engine::Color collar{0, 0, 0, 0};  // transparent: none
    bool horns = false;
    bool ghost = false;      // see-through, with a glow
    float headScale = 1;     // of a grown dog's head
    float runSeconds = 0.36f;
    float biteSeconds = 0.4f;
    float biteTime = 0.2f;   // seconds into the bite: PerformAttack
};

const DogStyle& PuppyStyle();
const DogStyle& TeenDogStyle();
const DogStyle& AdultDogStyle();
const DogStyle& SpiritDogStyle();
const DogStyle& BigDogStyle();
const DogStyle& DemonDogStyle();

// attackOnRun: the spirit dog strikes from its run clip.
std::shared_ptr<const engine::render::AnimatorController> DogAnimator(const DogStyle& style, bool attackOnRun = false);

engine::SceneObject* BuildDogAppearEffect(engine::Engine& e);
engine::SceneObject* BuildDogDisappearEffect(engine::Engine& e);
engine::SceneObject* BuildDogBiteEffect(engine::Engine& e);
engine::SceneObject* BuildTeenBlastEffect(engine::Engine& e);
engine::SceneObject* BuildDogShotLook(engine::Engine& e);
engine::SceneObject* BuildDogShotExplosion(engine::Engine& e);
engine::SceneObject* BuildDemonMuzzleEffect(engine::Engine& e);

}  // namespace game::content
