#include "game/enemies/DamagePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/DamageNumbers.h"

namespace game {

void DamagePopup::Awake() {
    renderer_ = GetComponent<engine::render::SpriteRenderer>();
    if (!renderer_) renderer_ = Object().AddComponent<engine::render::SpriteRenderer>();
    renderer_->SetSortingOrder(content::kDamageNumberSortingOrder);
}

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
        c.a = engine::math::Clamp01(1 - age_ / lifetime);
        sr->SetColor(c);
    }
    if (age_ >= lifetime) engine::Destroy(&Object());
}

}  // namespace game
