#pragma once
// A small world for Ridorere's suites: the stats store, the hero from its template (its gun
// off, so only the test hurts the boss) and the queen from her real template.
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/abilities/FireBall.h"
#include "game/bosses/BossRidorereController.h"
#include "game/bosses/RidorerePhase1Controller.h"
#include "game/bosses/RidorerePhase2Controller.h"
#include "game/bosses/RidorerePhase3Controller.h"
#include "game/bosses/RidorereTemplates.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/FieldBuilder.h"
#include "tests/support/TestWorld.h"

namespace bosses_test {

class RidorereWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        InstallGame();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    }

    engine::SceneObject* MakeHero(engine::Vec2 at) {
        hero = engine::Instantiate(engine::ObjectTemplate::Find(game::kHeroTemplate), engine::Vec3(at));
        health = hero->GetComponent<game::PlayerHealth>();
        move = hero->GetComponent<game::PlayerMovement>();
        heroBody = hero->GetComponent<engine::Body2D>();
        for (game::FireBall* gun : hero->GetComponentsInChildren<game::FireBall>(true)) gun->SetEnabled(false);
        return hero;
    }

    game::BossRidorereController* MakeBoss(engine::Vec2 at = {}) {
        engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kBossRidorereTemplate), engine::Vec3(at));
        boss = o->GetComponent<game::BossRidorereController>();
        return boss;
    }

    // Armed at once with the hero inside the zone: the queen wakes and, a second later, fights.
    game::BossRidorereController* AwakeBoss(engine::Vec2 heroAt = {0, -2.5f}) {
        MakeHero(heroAt);
        MakeBoss();
        boss->triggerActivationDelay = 0;
        StepFrames(3);
        return boss;
    }

    std::string LivePhase() const {
        engine::SceneObject* p = boss ? boss->activePhase.Get() : nullptr;
        return p ? p->Name() : std::string();
    }

    // Phase objects anywhere in the scene, live or not.
    std::size_t PhaseObjects() {
        return engine().FindObjectsOfType<game::RidorerePhase1Controller>().size() +
               engine().FindObjectsOfType<game::RidorerePhase2Controller>().size() +
               engine().FindObjectsOfType<game::RidorerePhase3Controller>().size();
    }

    // A rock: tagged "Obstacle" on the walls' layer.
    engine::SceneObject* MakeWall(engine::Vec2 centre, engine::Vec2 size) {
        engine::SceneObject* wall = Create("Rock");
        wall->SetTag("Obstacle");
        wall->SetLayer(game::scenes::WallLayer());
        wall->GetTransform().SetPosition(engine::Vec3(centre));
        wall->AddComponent<engine::BoxCollider2D>(size);
        return wall;
    }

    // Lets every later hit through the hero's short invulnerability after being hurt.
    void KeepHeroHittable() {
        if (health) health->isInvulnerable = false;
    }

    game::PlayerStatsSingleton* store = nullptr;
    engine::SceneObject* hero = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayerMovement* move = nullptr;
    engine::Body2D* heroBody = nullptr;
    game::BossRidorereController* boss = nullptr;
};

}  // namespace bosses_test
