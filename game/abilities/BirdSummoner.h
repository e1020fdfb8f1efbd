#pragma once
// Sends the birds across the level once the bird summon skill is taken: series of
// numberOfFlights flights, one at a time (a flight ends when each of its birds has arrived),
// then summonCooldown seconds of rest, for the rest of the level. With the bird couple skill a
// second bird flies birdSeparationDistance to the right of the first, 0.05 s behind it.
//
// The level places summonPoint and targetPosition inside its walls (FitInside): the birds cross
// the level corner to corner, from the lower right to the upper left, over the middle where the
// swarm gathers round the hero.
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

class BirdMovement;

class BirdSummoner : public engine::Component {
public:
    engine::ObjectTemplate birdPrefab;              // carries a BirdMovement
    engine::Vec2 summonPoint{10, -7};               // world position the first bird starts from
    engine::Vec2 targetPosition{-10, 7};            // world position the first bird flies to
    float summonCooldown = 16;                      // seconds of rest after a series
    int numberOfFlights = 3;                        // flights per series
    float birdSeparationDistance = 2.5f;            // the second bird's offset along x
    int flightCount = 0;
    bool isCooldownActive = false;
    engine::Ref<engine::SceneObject> currentBird, currentBird2;

    static constexpr float kSecondBirdDelay = 0.05f;
    static constexpr float kWallMargin = 1;  // world units kept between a bird's path ends and the walls

    // Places both birds' paths inside a level of this half size: the first bird from the
    // lower right corner to the upper left, the second bird's path beside it, all kWallMargin
    // inside the walls.
    void FitInside(engine::Vec2 halfSize);

    void SummonBird();
    void OnBirdSummonChangedHandler();
    bool SeriesRunning() const { return series_.IsRunning(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSeries();
    engine::Routine Series();
    engine::Routine SecondBird();
    engine::SceneObject* Launch(engine::Vec2 from, engine::Vec2 to, engine::Ref<engine::SceneObject>& slot);
    engine::RoutineHandle series_;
    engine::Connection summonChanged_;
};

}  // namespace game
