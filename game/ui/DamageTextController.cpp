/*
 * An enemy that has not been set yet leaves the text waiting in place; only after following one
 * does finding none destroy the text.
 */
#include "game/ui/DamageTextController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace game {

void DamageTextController::Update() {
    const engine::SceneObject* enemy = enemyTransform.Get();
    if (!enemy) {
        if (following_) engine::Destroy(&Object());
        return;
    }
    following_ = true;
    GetTransform().SetPosition(enemy->GetTransform().Position() + offset);
}

}  // namespace game
