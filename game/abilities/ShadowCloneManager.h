#pragma once
// Brings the hero's yogurt clones while the clone skill is held: initialSpawnDelay seconds after
// the skill is taken a sequence begins (the appear effect beside the hero; the clone itself
// cloneAppearDelay seconds later, where the effect showed), and then one sequence every
// spawnInterval seconds. Dropping the skill resets the count.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class ShadowCloneManager : public engine::Component {
public:
    engine::ObjectTemplate shadowClonePrefab;   // carries a ShadowClone, tagged "ShadowClone"
    engine::ObjectTemplate appearEffectPrefab;  // shown while a clone is about to appear
    engine::Ref<engine::SceneObject> playerTransform;  // the hero
    float spawnRadius = 0.3f;          // world units of horizontal scatter
    float spawnInterval = 20;          // seconds between sequences after the first
    float initialSpawnDelay = 2;       // seconds from taking the skill to the first sequence
    float appearEffectYOffset = 1.2f;  // world units above the spawn point
    float cloneAppearDelay = 5;        // seconds between the appear effect and the clone
    float spawnTimer = 0;              // seconds since the last sequence began
    bool firstCloneSpawned = false;

    static constexpr float kEffectLinger = 0.2f;  // seconds the effect stays after the clone

    engine::Routine SpawnShadowCloneSequence();

    void Update() override;

private:
    bool warned_ = false;
};

}  // namespace game
