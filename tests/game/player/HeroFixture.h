#pragma once
// A headless world with the stats store and the hero built from its template, plus the
// stand-ins that the hero's attacks can reach (enemies and bosses of this suite only).
#include <cmath>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/core/Damageable.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerMovement.h"
#include "game/skills/AbilitySkill.h"
#include "tests/support/TestWorld.h"

namespace hero_test {

// Records the damage the hero's attacks deal to it.
struct StandInTarget : engine::Component, game::Damageable {
    int damageTaken = 0;
    int hits = 0;
    bool TakeHit(const game::Hit& hit) override {
        damageTaken += hit.amount;
        ++hits;
        return true;
    }
};
struct StandInEnemy : StandInTarget {};
struct StandInBossA : StandInTarget {};
struct StandInBossB : StandInTarget {};

class HeroWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        InstallGame();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        hero = engine::Instantiate(engine::ObjectTemplate::Find(game::kHeroTemplate), {0, 0, 0});
        move = hero->GetComponent<game::PlayerMovement>();
        body = hero->GetComponent<engine::Body2D>();
        StepFrames(1);
    }

    engine::input::InputSystem& input() { return engine().GetOrCreateSystem<engine::input::InputSystem>(); }
    void Key(const char* name, bool down) { input().InjectKey(name, down); }

    // A target on a layer and tag, with a collider (and a body when dynamic).
    template <typename T>
    T* MakeTarget(engine::Vec2 at, const char* layer, const char* tag, bool dynamic = false) {
        engine::SceneObject* o = Create("Target");
        o->SetLayer(std::max(0, engine::Layers::NameToLayer(layer)));
        o->SetTag(tag);
        o->GetTransform().SetPosition(engine::Vec3(at));
        if (dynamic) o->AddComponent<engine::Body2D>();
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        return o->AddComponent<T>();
    }

    // Gives the hero a dash: level 1 with this speed and cooldown.
    void GiveDash(float speed, float cooldown, bool hyper = false) {
        store->dashLevel = 1;
        store->SetDashParameters(speed, cooldown);
        store->hyperDashSkill()->SetIsActive(hyper);
        store->NotifyDashChanged();
    }

    game::PlayerStatsSingleton* store = nullptr;
    engine::SceneObject* hero = nullptr;
    game::PlayerMovement* move = nullptr;
    engine::Body2D* body = nullptr;
};

inline bool Near(engine::Vec2 a, engine::Vec2 b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

}  // namespace hero_test
