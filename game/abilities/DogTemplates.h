#pragma once
// The dog templates, registered by name:
//   "Puppy", "TeenDog", "AdultDog", "SpiritDog"   the four the dog skills summon
//   "BigDog", "DemonDog"                          dogs a level may place
//   "DogShot"                                     the adult and demon dogs' shot
// and their effects "DogAppearEffect", "DogDisappearEffect", "DogBiteEffect",
// "TeenBlastEffect", "DogShotExplosion", "DemonMuzzleEffect".
// AttachDogSummoner puts the summoner on the hero.
namespace engine {
class SceneObject;
}

namespace game {

// Safe to call more than once.
void RegisterDogTemplates();

void AttachDogSummoner(engine::SceneObject& hero);

}  // namespace game
