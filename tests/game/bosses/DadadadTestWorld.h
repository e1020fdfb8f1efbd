#pragma once
// A small world for Dadadad's suites: the stats store, the hero from its template, and a
// Dadadad built like its template but without its look: the sleeping object with its trigger
// zone, four holes, a row of tentacles, the controller, plain phase templates that carry the
// real phase controllers, and a plain water beam.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "game/abilities/FireBall.h"
#include "game/bosses/BossDadadadController.h"
#include "game/bosses/DadadadPhase1Controller.h"
#include "game/bosses/DadadadPhase2Controller.h"
#include "game/bosses/DadadadPhase3Controller.h"
#include "game/bosses/TentacleController.h"
#include "game/bosses/WaterBeamController.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/bosses/BossTestPhases.h"
#include "tests/support/TestWorld.h"

namespace bosses_test {

// The holes, from the boss at the origin, and the tentacles' roots (each lashes straight up
// for 3 units).
inline const engine::Vec2 kHoles[] = {{0, 0}, {-6, 0}, {6, 0}, {0, -5}};
inline const engine::Vec2 kTentacleRoots[] = {{-8, -8}, {-4, -8}, {0, -8}};
inline constexpr float kTentacleLength = 3;

class DadadadWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        InstallGame();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        const auto looks = [](engine::Engine&, engine::SceneObject& o) {
            o.AddComponent<engine::render::SpriteRenderer>();
            o.AddComponent<engine::render::Animator>(StateMachine());
        };
        RegisterTestPhase<game::DadadadPhase1Controller>("TestDadadadPhase0", 0.8f, 5000, looks);
        RegisterTestPhase<game::DadadadPhase2Controller>(
            "TestDadadadPhase1", 0.8f, 5000, looks, [](engine::Engine& e, game::DadadadPhase2Controller& phase) {
                phase.waterBeamPrefab = engine::ObjectTemplate::Find("TestWaterBeam");
                engine::SceneObject* mouth = e.CreateObject("BeamSpawnPoint");
                mouth->GetTransform().SetParent(&phase.GetTransform(), false);
                phase.beamSpawnPoint = mouth;
            });
        RegisterTestPhase<game::DadadadPhase3Controller>("TestDadadadPhase2", 0.8f, 5000, looks);
        engine::ObjectTemplate::Register("TestWaterBeam", [](engine::Engine& e) {
            engine::SceneObject* o = e.CreateObject("TestWaterBeam");
            o->AddComponent<engine::render::LineRenderer>();
            o->AddComponent<engine::BoxCollider2D>();
            o->AddComponent<game::WaterBeamController>();
            return o;
        });
        engine::ObjectTemplate::Register("TestEffect", [](engine::Engine& e) { return e.CreateObject("TestEffect"); });
        deathEffects = 0;
        engine::ObjectTemplate::Register("TestDeath", [](engine::Engine& e) {
            ++deathEffects;
            return e.CreateObject("TestDeath");
        });
    }

    // Every trigger the phases pull enters the state of its name, so a test reads what the
    // phase is doing from the animator's state.
    static std::shared_ptr<const engine::render::AnimatorController> StateMachine() {
        auto c = std::make_shared<engine::render::AnimatorController>();
        for (const char* name : {"Idle", "Appear", "Attack", "Block", "AfterBlock", "Disappear", "Precast"}) {
            auto clip = std::make_shared<engine::render::AnimationClip>();
            clip->name = name;
            c->parameters.push_back({name, engine::render::AnimatorParameterType::Trigger, false});
            c->states.push_back({name, clip, 1});
            c->transitions.push_back({engine::render::AnimatorTransition::kAnyState, name, {{name, true}}, std::nullopt, true});
        }
        return c;
    }

    engine::SceneObject* MakeHero(engine::Vec2 at) {
        hero = engine::Instantiate(engine::ObjectTemplate::Find(game::kHeroTemplate), engine::Vec3(at));
        // Only the test deals damage to the boss.
        for (game::FireBall* gun : hero->GetComponentsInChildren<game::FireBall>(true)) gun->SetEnabled(false);
        return hero;
    }

    void MoveHero(engine::Vec2 to) {
        hero->GetTransform().SetPosition(engine::Vec3(to));
        if (auto* body = hero->GetComponent<engine::Body2D>()) body->SetVelocity({});
    }

    game::BossDadadadController* MakeBoss(float armingDelay = 0, size_t holes = std::size(kHoles)) {
        engine::Engine::ConstructionScope scope(engine());
        engine::SceneObject* o = Create("Dadadad");
        o->AddComponent<engine::CircleCollider2D>(3.0f)->SetIsTrigger(true);
        boss = o->AddComponent<game::BossDadadadController>();
        boss->triggerActivationDelay = armingDelay;
        boss->phases = {engine::ObjectTemplate::Find("TestDadadadPhase0"), engine::ObjectTemplate::Find("TestDadadadPhase1"),
                        engine::ObjectTemplate::Find("TestDadadadPhase2")};
        boss->phase01ChangeEffect = boss->phase02ChangeEffect = engine::ObjectTemplate::Find("TestEffect");
        boss->bossDieEffect = engine::ObjectTemplate::Find("TestDeath");
        for (size_t i = 0; i < holes; ++i) {
            engine::SceneObject* hole = Create(("Hole" + std::to_string(i)).c_str());
            hole->GetTransform().SetParent(&o->GetTransform(), false);
            hole->GetTransform().SetLocalPosition(engine::Vec3(kHoles[i]));
            boss->spawnPoints.emplace_back(hole);
        }
        for (engine::Vec2 root : kTentacleRoots) {
            engine::SceneObject* t = Create("Tentacle");
            t->GetTransform().SetParent(&o->GetTransform(), false);
            t->GetTransform().SetLocalPosition(engine::Vec3(root));
            t->AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{{0, 0}, {0, kTentacleLength}});
            t->AddComponent<game::TentacleController>();
            t->SetActive(false);
            boss->tentacles.emplace_back(t);
        }
        return boss;
    }

    // Wakes the boss at once (arming without delay, the hero inside the zone), then puts the
    // hero where the test wants it.
    game::BossDadadadController* AwakeBoss(engine::Vec2 heroAt = {0, -2}) {
        MakeHero({0, -2});
        MakeBoss();
        StepFrames(3);
        MoveHero(heroAt);
        StepFrames(1);
        return boss;
    }

    // Brings the boss to a health and waits out the transition that follows.
    void HitAndSettle(int damage) {
        boss->TakeDamage(damage);
        StepSeconds(game::BossDadadadController::kTransitionSeconds + 0.1f);
    }

    std::string LivePhase() const {
        engine::SceneObject* p = boss ? boss->activePhase.Get() : nullptr;
        return p ? p->Name() : std::string();
    }

    std::vector<bool> TentaclesAwake() const {
        std::vector<bool> awake;
        for (const auto& t : boss->tentacles) awake.push_back(t && t->ActiveSelf());
        return awake;
    }

    int HeroHealth() const { return store->CurrentHealth(); }

    static inline int deathEffects = 0;  // death effects created so far
    game::PlayerStatsSingleton* store = nullptr;
    engine::SceneObject* hero = nullptr;
    game::BossDadadadController* boss = nullptr;
};

}  // namespace bosses_test
