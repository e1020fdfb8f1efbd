#include "game/abilities/DogMovementPuppy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"

namespace game {

void DogMovementPuppy::Awake() {
    BiteDog::Awake();
    if (!animator_) engine::Log::Error("Animator component is missing.");
}

void DogMovementPuppy::OnTargetSearched() {
    // Said when the hunt changes rather than every frame: the same news 60 times a second
    // only buries the log.
    const engine::Collider2D* t = target.Get();
    if (t) {
        if (t == reported_) return;
        reported_ = t;
        reportedNone_ = false;
        if (engine::Log::Wants(engine::LogLevel::Info)) engine::Log::Info("Nearest enemy found: " + t->Object().Name());
    } else if (!reportedNone_) {
        reported_ = nullptr;
        reportedNone_ = true;
        engine::Log::Info("No enemy found.");
    }
}

}  // namespace game
