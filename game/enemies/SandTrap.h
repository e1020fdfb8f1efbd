#pragma once
// A sand pit: while the hero stands in its trigger zone it loses damageAmount every
// damageInterval seconds, the first bite one interval after stepping in. Stepping out stops
// the bites; stepping back in starts the rhythm afresh. One bite routine at a time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class SandTrap : public engine::Component {
public:
    int damageAmount = 5;
    float damageInterval = 0.5f;  // seconds

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    bool IsBiting() const { return routine_.IsRunning(); }

private:
    engine::Routine Bite(engine::Ref<engine::SceneObject> hero);
    engine::RoutineHandle routine_;
};

}  // namespace game
