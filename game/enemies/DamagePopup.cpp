/*
 * Shows a hit's amount as a text label, a floating sprite, or both. Show creates the popup and
 * hands it the amount; Update then raises and fades it until its lifetime ends, and OnReuse
 * readies it for another showing.
 */
#include "game/enemies/DamagePopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/content/DamageNumbers.h"

namespace game {

void DamagePopup::Show(int amount, const engine::ObjectTemplate& popupPrefab, engine::ui::Text* popUpText,
                       engine::Transform& creature) {
    // The text and the popup are independent, and either may be absent; an amount of 25 gives
    // "-25".
    if (popUpText) {
        std::string label(1, '-');
        label += std::to_string(amount);
        popUpText->SetText(label);
    }
    if (!popupPrefab) return;
    if (engine::SceneObject* popup = engine::Instantiate(popupPrefab, creature.Position(), 0, &creature))
        if (auto* p = popup->GetComponent<DamagePopup>()) p->SetAmount(amount);
}

void DamagePopup::Awake() {
    renderer_ = GetComponent<engine::render::SpriteRenderer>();
    if (!renderer_) renderer_ = Object().AddComponent<engine::render::SpriteRenderer>();
    renderer_->SetSortingOrder(content::kDamageNumberSortingOrder);
}

// Fading leaves the sprite transparent, so alpha returns to 1 along with the age; the old sprite
// stays until SetAmount replaces it.
void DamagePopup::OnReuse() {
    age_ = 0;
    amount_ = 0;
    if (auto* sr = renderer_.Get()) {
        engine::Color c = sr->GetColor();
        c.a = 1;
        sr->SetColor(c);
    }
}

void DamagePopup::SetAmount(int amount) {
    amount_ = amount;
    if (auto* sr = renderer_.Get()) sr->SetSprite(content::DamageNumberSprite(amount));
}

void DamagePopup::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + engine::Vec3(0, riseSpeed * dt, 0));
    if (auto* sr = renderer_.Get()) {
        engine::Color c = sr->GetColor();
        // Fades linearly: halfway through the lifetime alpha is 0.5. The clamp covers a last frame
        // that overshoots the lifetime.
        c.a = engine::math::Clamp01(1 - age_ / lifetime);
        sr->SetColor(c);
    }
    if (age_ >= lifetime) engine::Destroy(&Object());
}

}  // namespace game
