#pragma once
// A small world for the boss suites: the stats store, the hero from its template, and a
// Rividi built like its template but without its look: the dormant object with its trigger
// zone, the phase machine and the controller, and three plain phase templates that carry the
// real phase controllers.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/abilities/FireBall.h"
#include "game/bosses/BossRividiController.h"
#include "game/bosses/RividiPhase03Controller.h"
#include "game/bosses/RividiPhase1Controller.h"
#include "game/bosses/RividiPhase2Controller.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/bosses/BossTestPhases.h"
#include "tests/support/TestWorld.h"

namespace bosses_test {

inline constexpr float kZoneRadius = 3;

class RividiWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        InstallGame();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        RegisterTestPhase<game::RividiPhase1Controller>("TestRividiPhase0", 1, 200);
        RegisterTestPhase<game::RividiPhase2Controller>("TestRividiPhase1", 1, 200);
        RegisterTestPhase<game::RividiPhase03Controller>("TestRividiPhase2", 1, 200);
    }

    engine::SceneObject* MakeHero(engine::Vec2 at) {
        hero = engine::Instantiate(engine::ObjectTemplate::Find(game::kHeroTemplate), engine::Vec3(at));
        health = hero->GetComponent<game::PlayerHealth>();
        // The hero's gun would shoot the boss; here only the test deals damage.
        // (The character's weapon object is switched on by the hero's skin manager; the gun itself
        // stays off.)
        for (game::FireBall* gun : hero->GetComponentsInChildren<game::FireBall>(true)) gun->SetEnabled(false);
        return hero;
    }

    game::BossRividiController* MakeBoss(engine::Vec2 at, const std::function<void(game::BossRividiController&)>& setup = {}) {
        engine::Engine::ConstructionScope scope(engine());
        engine::SceneObject* o = Create("Rividi");
        o->GetTransform().SetPosition(engine::Vec3(at));
        o->AddComponent<engine::CircleCollider2D>(kZoneRadius)->SetIsTrigger(true);
        o->AddComponent<game::BossPhaseMachine>();
        boss = o->AddComponent<game::BossRividiController>();
        boss->phases = {engine::ObjectTemplate::Find("TestRividiPhase0"), engine::ObjectTemplate::Find("TestRividiPhase1"),
                        engine::ObjectTemplate::Find("TestRividiPhase2")};
        if (setup) setup(*boss);
        return boss;
    }

    // Wakes the boss at once: arming without delay and the hero inside the zone.
    game::BossRividiController* AwakeBoss(engine::Vec2 heroAt = {0, -2}) {
        MakeHero(heroAt);
        MakeBoss({0, 0}, [](game::BossRividiController& b) { b.triggerActivationDelay = 0; });
        StepFrames(3);
        return boss;
    }

    // The name of the live phase object, or "" without one.
    std::string LivePhase() const {
        engine::SceneObject* p = boss ? boss->activePhase.Get() : nullptr;
        return p ? p->Name() : std::string();
    }

    game::PlayerStatsSingleton* store = nullptr;
    engine::SceneObject* hero = nullptr;
    game::PlayerHealth* health = nullptr;
    game::BossRividiController* boss = nullptr;
};

}  // namespace bosses_test
