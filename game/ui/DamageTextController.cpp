#include "game/ui/DamageTextController.h"

#include "engine/core/SceneObject.h"

namespace game {

void DamageTextController::Update() {
    const engine::SceneObject* enemy = enemyTransform.Get();
    if (!enemy) return;
    GetTransform().SetPosition(enemy->GetTransform().Position() + offset);
}

}  // namespace game
