/*
 * Counts the timer down each frame and requests the object's destruction once it reaches zero,
 * then stops counting.
 */
#include "game/ui/SelfDestruct.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

void SelfDestruct::Update() {
    if (Object().IsDestroyRequested()) return;
    timer -= engine::Time::deltaTime();
    if (timer <= 0) engine::Destroy(&Object());
}

}  // namespace game
