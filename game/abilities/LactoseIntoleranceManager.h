#pragma once
// Releases the hero's smoke clouds: one at once when a smoke skill is first held in a level
// (taken there, or carried into it), then one every abilityCooldown seconds for as long as the
// hero lives in this level. The strongest smoke skill held chooses the kind: twister, else
// chili creature, else garlic, else lactose. Earlier clouds are left to run out.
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

class LactoseIntoleranceManager : public engine::Component {
public:
    engine::ObjectTemplate lactosePrefab, garlicPrefab, chiliPrefab, twisterPrefab;
    engine::Ref<engine::SceneObject> playerTransform;  // the hero; none: the manager's own object
    float abilityCooldown = 15;  // seconds of game time between periodic releases (the card's promise)
    bool hasActivated = false;   // a cloud was released at once in this level

    static constexpr float kReleaseScatter = 0.1f;  // world units from the hero

    void OnSkillChangedHandler();
    engine::Vec3 GetRandomPositionNearPlayer() const;
    engine::SceneObject* ActivateEffect(engine::Vec3 position);
    // The template of the strongest smoke skill held, or null when none is held.
    const engine::ObjectTemplate* ChosenCloud() const;
    bool IsReleasing() const { return periodic_.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine PeriodicRelease();

    engine::RoutineHandle periodic_;
    engine::Connection connections_[4];
};

}  // namespace game
