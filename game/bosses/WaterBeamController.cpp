/*
 * Shapes a line and a trigger box from the same length and width in Awake, then scrolls the line's
 * texture and damages a player who enters the box. Awake also schedules the object's destruction.
 */
#include "game/bosses/WaterBeamController.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/player/PlayerHealth.h"

namespace game {

void WaterBeamController::Awake() {
    if (playerLayer == 0) playerLayer = engine::Layers::GetMask({"Player"});
    if (!lineRenderer) lineRenderer = GetComponent<engine::render::LineRenderer>();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
    if (auto* line = lineRenderer.Get()) {
        line->useWorldSpace = false;
        line->SetPositionCount(2);
        line->SetPosition(0, {0, 0});
        line->SetPosition(1, {0, -length});
        line->SetWidth(width);
        line->textureMode = engine::render::LineRenderer::TextureMode::Tile;
    }
    if (auto* box = boxCollider.Get()) {
        box->SetIsTrigger(true);
        box->SetSize({width, length});
        // The offset is the box's centre: by default a box 20 long centred at -10 covers y 0 to
        // -20, the same stretch as the line.
        box->SetOffset({0, -length / 2});
    }
    engine::Destroy(&Object(), kLifetime);
}

void WaterBeamController::Update() {
    if (auto* line = lineRenderer.Get()) line->textureOffset -= scrollSpeed * engine::Time::deltaTime();
}

void WaterBeamController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The layer number is turned into a mask bit: layer 3 is tested as 1 << 3 = 8.
    if (((1u << other.Layer()) & playerLayer) == 0) return;
    if (auto* health = other.Object().GetComponent<PlayerHealth>()) health->TakeDamage(damage);
}

}  // namespace game
