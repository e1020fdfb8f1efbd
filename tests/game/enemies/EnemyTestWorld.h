/*
 * Builds the scene in which enemy tests run and offers short ways to read the outcome. SetUp
 * creates the store and the crystal template before a test can add anyone, so kills have a counter
 * and drops have something to create. Heroes and enemies are put together inside a construction
 * scope, which lets a test adjust an enemy before its first frame. Results are read from the live
 * scene: velocity from the body, crystals by tag, kills from the store.
 */
#pragma once
// A small world for the enemy suites: the stats store, a hero with its health, ground enemies
// built like the templates (body, collider, sprite, the Beetle's animator) with their fields
// set before they wake, a stand-in crystal, and a level controller whose flags a test sets.
#include <functional>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Beetle.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/LevelControl.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/TestWorld.h"

namespace enemies_test {

// The template's key, used for both registering and finding it. The objects it makes carry the tag
// "Crystal", and that is what Crystals() counts.
inline constexpr const char* kTestCrystal = "TestCrystal";

// A level controller whose state the test writes.
class FakeLevel : public engine::Component, public game::LevelControl {
public:
    // By default an open story level with 60 on its timer. The overrides read these fields at each
    // call, so a test may change them at any time.
    Kind kind = Kind::StoryLevel;
    bool completed = false;
    float timer = 60;
    int deaths = 0;
    Kind ControlKind() const override { return kind; }
    bool LevelCompleted() const override { return completed; }
    float Timer() const override { return timer; }
    void PlayerDeath() override { ++deaths; }
};

class EnemyWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        // Must come first: the lines below already create objects in the world it prepares.
        TestWorld::SetUp();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        engine::ObjectTemplate::Register(kTestCrystal, [](engine::Engine& e) {
            auto* o = e.CreateObject("Crystal");
            o->SetTag("Crystal");
            return o;
        });
    }

    engine::SceneObject* MakeHero(engine::Vec2 at = {}) {
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create("Hero");
        o->SetTag("Player");
        o->GetTransform().SetPosition(at);
        // Remembers the latest hero; a second call replaces the pointer but leaves the first
        // object in the scene.
        hero = o->AddComponent<game::PlayerHealth>();
        return o;
    }

    game::EnemyController* MakeEnemy(engine::Vec2 at, const std::function<void(game::EnemyController&)>& setup = {}) {
        // Declared before the object is created and alive until the return, so the enemy wakes
        // with its components complete and the test's values in place.
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create("Enemy");
        o->SetTag("Enemy");
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        o->GetTransform().SetPosition(at);
        auto* body = o->AddComponent<engine::Body2D>();
        body->SetFreezeRotation(true);
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        o->AddComponent<engine::render::SpriteRenderer>();
        o->AddComponent<engine::render::Animator>(game::content::InsectAnimator(game::content::BeetleStyle()));
        auto* enemy = o->AddComponent<game::EnemyController>();
        enemy->crystalPrefab = engine::ObjectTemplate::Find(kTestCrystal);
        enemy->effectPoint = o;
        // Runs last, so a test can override anything set above. The check is needed because
        // calling an empty std::function throws.
        if (setup) setup(*enemy);
        return enemy;
    }

    FakeLevel* MakeLevel(game::LevelControl::Kind kind = game::LevelControl::Kind::StoryLevel) {
        auto* level = Create("Level")->AddComponent<FakeLevel>();
        level->kind = kind;
        return level;
    }

    // Relies on the body MakeEnemy adds; there is no null check.
    static engine::Vec2 Velocity(const game::EnemyController& e) { return e.GetComponent<engine::Body2D>()->Velocity(); }
    size_t Crystals() const { return engine::FindGameObjectsWithTag("Crystal").size(); }
    int Kills() const { return store->enemiesDestroyed; }

    game::PlayerStatsSingleton* store = nullptr;
    // Null until MakeHero is called; several tests run without a hero.
    game::PlayerHealth* hero = nullptr;
};

}  // namespace enemies_test
