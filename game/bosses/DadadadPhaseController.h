#pragma once
// What Dadadad's three phases share: the boss hands itself over right after it creates the
// phase (AssignBossReference), which keeps the boss's holes, takes the phase's own sprite,
// animator and collider, lets the phase sit in a hole among rocks (it ignores every collider
// tagged "Obstacle"), and starts the phase's cycle. A phase shows and hides by switching its
// sprite and collider together, so a sunken phase cannot be hit; it stays put in its hole,
// whatever pushes it.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossDadadadController.h"
#include "game/bosses/BossPhaseController.h"

namespace engine {
class Body2D;
class Collider2D;
}  // namespace engine

namespace game {

class DadadadPhaseController : public BossPhaseController, public BossDadadadController::IBossPhase {
public:
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;  // the boss's holes
    engine::Ref<engine::Collider2D> bossCollider;             // the phase's own
    int lastSpawnIndex = 0;

    void AssignBossReference(BossDadadadController& boss);
    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }
    bool IsShown() const { return shown_; }

    void Update() override { UpdateFlash(); }
    void FixedUpdate() override;

protected:
    // The phase's cycle, started once the boss has handed itself over.
    virtual engine::Routine Cycle() = 0;

    void SetShown(bool on);
    // Moves to hole `index` and remembers it.
    void MoveTo(int index);
    // A hole other than the last one, drawn uniformly (the only one when there is one).
    int RandomHole() const;
    void Trigger(std::string_view name);
    // Whether a collider on playerLayer lies within `radius` of the phase.
    bool HeroWithin(float radius) const;

private:
    engine::Ref<engine::Body2D> body_;
    engine::RoutineHandle cycle_;
    bool shown_ = true;
};

}  // namespace game
