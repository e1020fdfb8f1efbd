#pragma once
// A small fight for the weapon suites: the stats store, the gun's templates, ground enemies
// that stand still (so only the bullets move them), and helpers to count what flies.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/BulletController.h"
#include "game/abilities/FireBall.h"
#include "game/abilities/RicochetBulletController.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/skills/Skill.h"
#include "tests/support/TestWorld.h"

namespace abilities_test {

class AbilitiesWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        game::RegisterAbilityTemplates();
    }

    // A ground enemy that does not walk (no hero to chase, speed 0).
    game::EnemyController* MakeEnemy(engine::Vec2 at, int health = 1000, const char* tag = "Enemy") {
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create("Enemy");
        o->SetTag(tag);
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        o->GetTransform().SetPosition(at);
        auto* body = o->AddComponent<engine::Body2D>();
        body->SetFreezeRotation(true);
        body->SetLinearDrag(2);  // as the insect templates
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        o->AddComponent<engine::render::SpriteRenderer>();
        auto* enemy = o->AddComponent<game::EnemyController>();
        enemy->health = health;
        enemy->moveSpeed = 0;
        return enemy;
    }

    engine::SceneObject* FireBullet(engine::Vec2 at, float angle = 0) {
        return engine::Instantiate(engine::ObjectTemplate::Find(game::kFireballBulletTemplate), engine::Vec3(at), angle);
    }

    game::FireBall* MakeGun(engine::Vec2 at = {}) {
        engine::SceneObject* weapon = engine::Instantiate(engine::ObjectTemplate::Find(game::kFireballTemplate), engine::Vec3(at));
        auto* gun = weapon->GetComponent<game::FireBall>();
        gun->shotPoint->GetTransform().SetLocalPosition({});  // distances measured from `at`
        return gun;
    }

    static void Activate(game::Skill* skill) {
        skill->SetIsUpgraded(true);
        skill->SetIsActive(true);
    }

    static size_t Bullets() { return engine::FindObjectsOfType<game::BulletController>().size(); }
    static size_t Ricochets() { return engine::FindObjectsOfType<game::RicochetBulletController>().size(); }

    game::PlayerStatsSingleton* store = nullptr;
};

}  // namespace abilities_test
