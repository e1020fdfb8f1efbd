/*
 * Keeps the web's look and the hero's slowdown apart: Update runs the fade and the removal from
 * one age, while the trigger events count the hero's colliders and hold or free him. Release is
 * the one place that takes the slow away, both when he walks out and when the web is disabled.
 */
#include "game/bosses/RidorereWeb.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossController.h"
#include "game/player/PlayerMovement.h"

namespace game {

void RidorereWeb::Awake() {
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    if (auto* sr = sprite_.Get()) colour_ = sr->GetColor();
}

void RidorereWeb::Start() {
    age_ = 0;
    if (auto* sr = sprite_.Get()) sr->SetColor({colour_.r, colour_.g, colour_.b, 0});
    // A hero standing still is not left out of a web that lands under him.
    if (auto* zone = GetComponent<engine::Collider2D>()) BossController::WakeWhatItCovers(*zone, covered_);
}

void RidorereWeb::OnReuse() {
    heroColliders_ = 0;
    heldHero_.Reset();
}

// With the defaults alpha rises to 1 in the first second, stays there until second 5, is 0.5 at
// second 6 and reaches 0 at second 7, when Update removes the web.
float RidorereWeb::AlphaAt(float age) const {
    if (age < fadeInDuration) return fadeInDuration > 0 ? age / fadeInDuration : 1;
    const float fadeFrom = fadeInDuration + std::max(0.0f, lifetime - fadeDuration);
    if (age < fadeFrom) return 1;
    return fadeDuration > 0 ? std::clamp(1 - (age - fadeFrom) / fadeDuration, 0.0f, 1.0f) : 0;
}

void RidorereWeb::Update() {
    age_ += engine::Time::deltaTime();
    if (auto* sr = sprite_.Get()) sr->SetColor({colour_.r, colour_.g, colour_.b, colour_.a * AlphaAt(age_)});
    if (age_ >= TotalSeconds()) engine::Destroy(&Object());
}

void RidorereWeb::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (++heroColliders_ > 1) return;
    PlayerMovement* move = other.Object().GetComponentInParent<PlayerMovement>();
    if (!move) return;
    heldHero_ = move;
    move->ApplyWebSlow(*this);
}

void RidorereWeb::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player") || heroColliders_ == 0) return;
    if (--heroColliders_ == 0) Release();
}

void RidorereWeb::OnDisable() {
    // With the count at zero, an exit event that arrives afterwards is ignored.
    heroColliders_ = 0;
    Release();
}

void RidorereWeb::Release() {
    if (PlayerMovement* move = heldHero_.Get()) move->RemoveWebSlow(*this);
    heldHero_.Reset();
}

}  // namespace game
