#pragma once
// On the hero: watches the four dog skills and summons their dogs beside the hero. Taking a
// dog skill brings a dog 3 seconds later (the appear effect 0.6 s before it) and starts the
// recurring summons, one every summonCooldown seconds; the teen, dog and gemini skills
// restart that count, the puppy keeps a running one. Every summon brings the strongest kind
// the run has: the adult and spirit pair (gemini), else the adult dog, the teen dog, the
// puppy. Older dogs stay until their lifetime ends.
//
// Entering a level with a dog skill already taken brings one dog 1 second after the level
// starts and goes on with the recurring summons from there.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class DogSummoner : public engine::Component {
public:
    engine::ObjectTemplate puppyPrefab, teenDogPrefab, dogPrefab, spiritDogPrefab;
    engine::ObjectTemplate appearEffectPrefab;  // removed after kAppearEffectLifetime
    engine::Ref<engine::SceneObject> playerTransform;  // the hero; none: the summoner's object
    float summonCooldown = 60;  // seconds of game time between recurring summons

    static constexpr float kSkillTakenDelay = 3;     // seconds from taking a skill to its dog
    static constexpr float kLevelEntryDelay = 1;     // seconds from entering a level to its dog
    static constexpr float kRecurringDelay = 0.3f;   // seconds from a recurring call to its dog
    static constexpr float kAppearLead = 0.6f;       // seconds the appear effect shows before the dog
    static constexpr float kAppearEffectLifetime = 0.8f;
    static constexpr float kSpawnOffset = 0.1f;      // world units from the hero

    void OnPuppySummonChangedHandler();
    void OnTeenDogChangedHandler();
    void OnDogSummonChangedHandler();
    void OnGeminiChangedHandler();

    void SummonDog(engine::Vec3 position);
    bool RecurringSummonsRunning() const { return recurring_.IsRunning(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayedSummon(float delay);
    engine::Routine RecurringSummons();
    void RestartRecurringSummons();

    engine::RoutineHandle recurring_;
    engine::Connection puppy_, teen_, dog_, gemini_;
};

}  // namespace game
