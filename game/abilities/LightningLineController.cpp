/*
 * Stretches a two-point line between two objects and steps its sprite by elapsed time.
 * AssignTarget sets both ends and runs Update at once; later Updates reread the positions, so
 * moving ends are followed. When either end is empty the point count drops to 0, which hides the
 * line until both are present again.
 */
#include "game/abilities/LightningLineController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LightningLineController::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::render::LineRenderer>();
}

void LightningLineController::OnReuse() {
    lineRenderer = GetComponent<engine::render::LineRenderer>();  // parked, its own reference read empty
    start.Reset();
    target.Reset();
    animationStep = 0;
    fpsCounter = 0;
    if (engine::render::LineRenderer* line = lineRenderer.Get(); line && !textures.empty()) line->SetSprite(textures.front());
}

void LightningLineController::AssignTarget(engine::SceneObject* newStart, engine::SceneObject* newTarget) {
    start = newStart;
    target = newTarget;
    Update();  // placed at once: the first frame already shows the bolt where it belongs
}

void LightningLineController::Update() {
    engine::render::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (!start || !target) {
        line->SetPositionCount(0);
        return;
    }
    line->SetPositionCount(2);
    line->SetPosition(0, start->GetTransform().Position().xy() + lightningOffset);
    line->SetPosition(1, target->GetTransform().Position().xy());
    // The line is already placed, so a bolt without frames still follows its ends. This test also
    // keeps a zero out of the division and the remainder below.
    if (textures.empty() || fps <= 0) return;
    fpsCounter += engine::Time::deltaTime();
    if (fpsCounter >= 1 / fps) {
        // With 4 textures the step runs 0, 1, 2, 3 and back to 0; at 30 fps a step lasts about
        // 0.033 s.
        animationStep = (animationStep + 1) % static_cast<int>(textures.size());
        line->SetSprite(textures[static_cast<size_t>(animationStep)]);
        fpsCounter = 0;
    }
}

}  // namespace game
