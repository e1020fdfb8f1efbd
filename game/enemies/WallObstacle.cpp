/*
 * Keeps a wall's collision and its look in step: Awake caches the edge collider, and both switches
 * then change that collider and pass the matching state to Show.
 */
#include "game/enemies/WallObstacle.h"

#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void WallObstacle::Awake() {
    edge_ = GetComponent<engine::EdgeCollider2D>();
    if (!edge_.Get()) engine::Log::Error("WallObstacle '" + Object().Name() + "' has no edge collider.");
}

void WallObstacle::EnableCollider() {
    if (auto* e = edge_.Get()) e->SetEnabled(true);
    Show(true);
}

void WallObstacle::DisableCollider() {
    if (auto* e = edge_.Get()) e->SetEnabled(false);
    Show(false);
}

bool WallObstacle::IsClosed() const {
    const auto* e = edge_.Get();
    // Without a collider the wall counts as open, whatever its sprite shows.
    return e && e->Enabled();
}

void WallObstacle::Show(bool closed) {
    if (auto* sr = look.Get()) {
        engine::Color c = sr->GetColor();
        c.a = closed ? 1.0f : 0.35f;
        sr->SetColor(c);
    }
}

}  // namespace game
