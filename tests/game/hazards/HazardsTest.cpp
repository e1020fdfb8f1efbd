// The level hazards as a player meets them: what each one costs the hero, when it strikes,
// and what it leaves alone. Hazards are built from their level templates around the real hero.
#include <functional>
#include <string>

#include "engine/physics/EdgeCollider2D.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/FireBall.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FlyEnemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/HazardTemplates.h"
#include "game/enemies/EnemyCatterpillar.h"
#include "game/enemies/HedgeHogCrystal.h"
#include "game/enemies/HedgehogController.h"
#include "game/enemies/JumpingBugTrigger.h"
#include "game/enemies/LeafManager.h"
#include "game/enemies/RockBulletManager.h"
#include "game/enemies/SandBugManager.h"
#include "game/enemies/SandTrap.h"
#include "game/enemies/SporesManager.h"
#include "engine/ui/UI.h"
#include "game/levels/ScreenOverlay.h"
#include "game/skills/Crystal.h"
#include "tests/game/player/HeroFixture.h"

namespace hazards_test {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

class HazardWorld : public hero_test::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        game::RegisterEnemyTemplates();
        game::RegisterCrystalTemplate();
        game::RegisterHazardTemplates();
        // Nothing of the hero's own may change its health or the field: only the hazard acts.
        if (auto* gun = hero->GetComponentInChildren<game::FireBall>()) gun->SetEnabled(false);
    }

public:
    // For the cases of the tables.
    SceneObject* Hero() const { return hero; }
    SceneObject* Make(const char* name, Vec2 at) {
        return engine::Instantiate(engine::ObjectTemplate::Find(name), Vec3(at));
    }
    int Health() const { return store->CurrentHealth(); }
    Vec2 HeroAt() const { return hero->GetTransform().Position().xy(); }
    void MoveHero(Vec2 to) {
        hero->GetTransform().SetPosition(Vec3(to));
        StepFrames(2);
    }
    template <typename T>
    size_t Count() {
        return engine().FindObjectsOfType<T>().size();
    }
};

// ---------------------------------------------------------------- the sand pit

TEST_F(HazardWorld, TheSandPitBitesEveryHalfSecondAndSteppingBackInRestartsTheRhythm) {
    MoveHero({20, 0});
    Make("SandPit", {0, 0});
    StepFrames(2);
    const int full = Health();

    MoveHero({0, 0});
    StepSeconds(0.45f);
    EXPECT_EQ(Health(), full) << "the first bite comes one interval after stepping in";
    StepSeconds(0.1f);
    EXPECT_EQ(Health(), full - 5);
    StepSeconds(0.5f);
    EXPECT_EQ(Health(), full - 10);

    MoveHero({20, 0});  // out at about 1.1 s: no more bites
    StepSeconds(1.0f);
    EXPECT_EQ(Health(), full - 10);

    MoveHero({0, 0});  // back in: a fresh interval, not the old beat
    StepSeconds(0.4f);
    EXPECT_EQ(Health(), full - 10);
    StepSeconds(0.15f);
    EXPECT_EQ(Health(), full - 15);
}

// ---------------------------------------------------------------- strikes on touch

// Hazards that strike once on touching the hero and are gone: each costs its damage once,
// however long it stays on the hero, and leaves nothing behind.
TEST_F(HazardWorld, TouchHazardsStrikeOnceForTheirDamageAndAreGone) {
    struct Case {
        const char* what;
        int damage;
        std::function<void(HazardWorld&)> place;
        std::function<size_t(HazardWorld&)> left;
    };
    const Case cases[] = {
        {"leaf", 10, [](HazardWorld& w) { w.Make("Leaf", w.HeroAt() + Vec2{0, 1}); },
         [](HazardWorld& w) { return w.Count<game::Leaf>(); }},
        {"caterpillar", 10, [](HazardWorld& w) { w.Make("Caterpillar", w.HeroAt() + Vec2{3, 0}); },
         [](HazardWorld& w) { return w.Count<game::EnemyCatterpillar>(); }},
        {"rock in flight", 30,
         [](HazardWorld& w) {
             // Thrown from beside the hero at a point beyond it: the arc passes through the hero.
             SceneObject* rock = w.Make("Rock", w.HeroAt());
             rock->GetComponent<game::RockBullet>()->arcHeight = 0;
             rock->GetComponent<game::RockBullet>()->Initialize(w.HeroAt() + Vec2{-2, 0}, w.HeroAt() + Vec2{2, 0});
         },
         [](HazardWorld& w) { return w.Count<game::RockBullet>(); }},
        {"leaping bug", 30,
         [](HazardWorld& w) {
             auto* bug = w.Make("JumpingBug", w.HeroAt())->GetComponent<game::JumpingBugController>();
             bug->spawnPosition = w.HeroAt() + Vec2{-3, 0};
             bug->targetPosition = w.HeroAt() + Vec2{3, 0};
             bug->arcHeight = 0;
         },
         [](HazardWorld& w) { return w.Count<game::JumpingBugController>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetCurrentHealth(100);
        c.place(*this);
        StepSeconds(2.5f);
        EXPECT_EQ(Health(), 100 - c.damage);
        EXPECT_EQ(c.left(*this), 0u);
    }
}

// ---------------------------------------------------------------- strikes on an area

// Hazards that strike a circle at a moment the player sees coming: inside the circle the hero
// takes the damage, a step outside it takes none.
TEST_F(HazardWorld, AreaStrikesHurtInsideTheirReachAndNotAStepBeyond) {
    struct Case {
        const char* what;
        float distance;  // from the hero to where the strike lands
        int damage;
        std::function<void(HazardWorld&, Vec2 at)> strike;
    };
    const auto grab = [](HazardWorld& w, Vec2 at) { w.Make("Grabber", at); };
    const auto land = [](HazardWorld& w, Vec2 at) {
        // Lobbed flat from the far side, so that only its landing can reach the hero.
        SceneObject* rock = w.Make("Rock", at + Vec2{0, -5});
        rock->GetComponent<game::RockBullet>()->arcHeight = 0;
        rock->GetComponent<game::RockBullet>()->Initialize(at + Vec2{0, -5}, at);
    };
    const auto bite = [](HazardWorld& w, Vec2 at) { w.Make("SandBug", at); };
    const Case cases[] = {
        {"grabber within 2", 1.6f, 40, grab},     {"grabber beyond 2", 2.6f, 0, grab},
        {"rock landing within 1", 0.8f, 20, land}, {"rock landing beyond 1", 1.5f, 0, land},
        {"sand bug within 1.5", 1.2f, 30, bite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetCurrentHealth(100);
        c.strike(*this, HeroAt() + Vec2{0, -c.distance});
        StepSeconds(2.5f);
        EXPECT_EQ(Health(), 100 - c.damage);
    }
}

// ---------------------------------------------------------------- ambush triggers

TEST_F(HazardWorld, ASandBugNestNeedsTwoBurrowsToAmbush) {
    for (int burrows : {1, 2}) {
        SCOPED_TRACE(burrows);
        MoveHero({20, 0});
        SceneObject* nest = Make("SandBugNest", {0, 0});
        auto* manager = nest->GetComponent<game::SandBugManager>();
        manager->spawnPoints.resize(static_cast<size_t>(burrows));
        StepFrames(2);
        MoveHero({0, 0});
        StepSeconds(0.3f);
        EXPECT_EQ(Count<game::SandBugAppear>(), burrows == 1 ? 0u : 1u);
        engine::Destroy(nest);
        StepSeconds(3);
    }
}

TEST_F(HazardWorld, ASecondLeapingBugWaitsThreeSecondsAfterTheFirst) {
    MoveHero({20, 0});
    SceneObject* zone = Make("JumpingBugAmbush", {0, 0});
    zone->GetComponent<game::JumpingBugTrigger>()->jumpFrom = {8, 8};  // leaps well away from the hero
    zone->GetComponent<game::JumpingBugTrigger>()->jumpTo = {9, 8};
    StepFrames(2);
    size_t bugs = 0;
    auto enterAndLeave = [&] {
        MoveHero({0, 0});
        bugs += Count<game::JumpingBugController>();
        MoveHero({20, 0});
    };
    enterAndLeave();
    EXPECT_EQ(bugs, 1u);
    StepSeconds(2.2f);  // the first bug is gone by now, and the cooldown still runs
    enterAndLeave();
    EXPECT_EQ(bugs, 1u);
    StepSeconds(0.9f);
    enterAndLeave();
    EXPECT_EQ(bugs, 2u);
}

// A sand bug that runs into a wall on its way bites there, out of the hero's reach.
TEST_F(HazardWorld, ASandBugThatMeetsAWallBitesThere) {
    SceneObject* wall = Make("RockWallV", HeroAt() + Vec2{2, 0});
    ASSERT_NE(wall, nullptr);
    store->SetCurrentHealth(100);
    engine::Ref<SceneObject> bug = Make("SandBug", HeroAt() + Vec2{5, 0});
    ASSERT_TRUE(StepUntil([&] { return bug.Get() && bug->GetComponent<game::SandBug>()->IsAttacking(); }, 120));
    EXPECT_GT(bug->GetTransform().Position().x, HeroAt().x + 2) << "stopped at the wall";
    StepSeconds(1);
    EXPECT_FALSE(bug.Get());
    EXPECT_EQ(Health(), 100);
}

// ---------------------------------------------------------------- leaves

TEST_F(HazardWorld, LeavesFallThroughEnemiesAndWallsAndLastTenSeconds) {
    MoveHero({20, 0});
    SceneObject* enemy = Make("Beetle", {0, -1});
    enemy->GetComponent<game::EnemyController>()->moveSpeed = 0;
    SceneObject* wall = Create("Wall");
    wall->SetTag("Obstacle");
    wall->AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{-3, -2}, {3, -2}});
    SceneObject* leaf = Make("Leaf", {0, 1});
    leaf->GetComponent<game::Leaf>()->swayAmplitude = 0;
    engine::Ref<SceneObject> held = leaf;

    StepSeconds(3);  // 6 units down: through the beetle and the wall
    ASSERT_TRUE(held.Get());
    EXPECT_LT(held->GetTransform().Position().y, -4.5f);
    StepSeconds(6.8f);
    EXPECT_TRUE(held.Get()) << "still falling just before its ten seconds";
    StepSeconds(0.4f);
    EXPECT_FALSE(held.Get());
}

// ---------------------------------------------------------------- spores

TEST_F(HazardWorld, ASporeOnTheHeroInvertsItsControlsVeilsTheScreenAndFadesAfterItsTime) {
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas("Hud");
    auto* veil = canvas->Object().AddComponent<game::ScreenOverlay>();
    veil->overlayImage = engine::ui::MakeImage(canvas->Object(), "Veil", {0.5f, 0.9f, 0.3f, 0});
    SceneObject* mushroom = Make("SporeMushroom", HeroAt() + Vec2{0, 1.5f});
    auto* spores = mushroom->GetComponent<game::SporesManager>();
    StepFrames(2);
    ASSERT_TRUE(spores->Release());
    auto* spore = engine().FindObjectOfType<game::Spore>();
    ASSERT_NE(spore, nullptr);
    spore->Initialize({0, -1}, spores->movementBounds.Get());  // straight at the hero
    engine::Ref<game::Spore> held = spore;

    ASSERT_TRUE(StepUntil([&] { return held.Get() && held->IsAttachedToPlayer(); }, 120));
    EXPECT_TRUE(move->isControlInverted);
    EXPECT_NEAR(move->invertedControlTimer, move->invertedControlDuration, 0.05f);
    StepSeconds(1.5f);
    EXPECT_TRUE(veil->IsShowing());

    StepSeconds(3.4f);  // 4.9 s on the hero: still there, still inverted
    ASSERT_TRUE(held.Get());
    EXPECT_EQ(held->GetTransform().Position().xy().x, HeroAt().x);
    EXPECT_TRUE(move->isControlInverted);
    StepSeconds(0.5f);  // fading
    ASSERT_TRUE(held.Get());
    EXPECT_FALSE(move->isControlInverted) << "the hero's own five seconds are over";
    StepSeconds(0.8f);
    EXPECT_FALSE(held.Get()) << "gone one second after its five seconds";
}

// ---------------------------------------------------------------- the rock thrower

// A thrower whose hero has gone (the level's end takes it away) skips its throws and picks
// the next hero up again.
TEST_F(HazardWorld, TheRockThrowerSkipsItsTurnWithoutAHeroAndAimsAtTheNextOne) {
    Make("RockThrower", {0, 6});
    StepFrames(2);
    engine::Destroy(hero);
    StepSeconds(3.5f);
    EXPECT_EQ(Count<game::RockBullet>(), 0u);

    SceneObject* next = engine::Instantiate(engine::ObjectTemplate::Find(game::kHeroTemplate), {3, -2, 0});
    ASSERT_NE(next, nullptr);
    StepUntil([&] { return Count<game::RockBullet>() > 0; }, 60 * 4);
    ASSERT_EQ(Count<game::RockBullet>(), 1u);
    EXPECT_TRUE(hero_test::Near(engine().FindObjectOfType<game::RockBullet>()->Target(), {3, -2}, 0.05f));
}

// ---------------------------------------------------------------- the crystal rock and the hedgehog

TEST_F(HazardWorld, TheCrystalRockBreaksOnceIntoFiveCrystalsAndAHedgehog) {
    SceneObject* rockObject = Make("CrystalRock", {5, 0});
    auto* rock = rockObject->GetComponent<game::HedgeHogCrystal>();
    auto* collider = rockObject->GetComponent<engine::Collider2D>();
    StepFrames(1);
    EXPECT_TRUE(rockObject->CompareTag("Destructible"));
    EXPECT_EQ(rockObject->Layer(), engine::Layers::NameToLayer("Destructible"));

    auto hit = [](int amount) {
        game::Hit h;
        h.amount = amount;
        return h;
    };
    ASSERT_TRUE(game::DealHit(*collider, hit(25)));
    ASSERT_TRUE(game::DealHit(*collider, hit(14)));
    EXPECT_FALSE(rock->isDestroyed) << "1 hit point left";
    ASSERT_TRUE(game::DealHit(*collider, hit(1)));
    EXPECT_TRUE(rock->isDestroyed);
    EXPECT_FALSE(game::DealHit(*collider, hit(50))) << "a broken rock takes no more hits";
    EXPECT_EQ(engine().FindObjectsOfType<game::DestructionEffect>().size(), 1u);

    // The crystals come out together, and at once start for the hero (one frame of flight).
    ASSERT_TRUE(StepUntil([&] { return Count<game::Crystal>() > 0; }, 60));
    const auto crystals = engine().FindObjectsOfType<game::Crystal>();
    EXPECT_EQ(crystals.size(), 5u);
    for (const game::Crystal* c : crystals)
        EXPECT_LE(engine::Vec2::Distance(c->GetTransform().Position().xy(), {5, 0}), 2.0f + 0.2f);
    StepSeconds(1);
    EXPECT_EQ(Count<game::DestructionEffect>(), 0u);
    EXPECT_EQ(Count<game::HedgehogController>(), 1u);
}

// The hero's own gun takes the rock for a target and breaks it.
TEST_F(HazardWorld, TheHerosFireballsBreakTheRock) {
    game::RegisterAbilityTemplates();
    hero->GetComponentInChildren<game::FireBall>()->SetEnabled(true);
    engine::Ref<SceneObject> rock = Make("CrystalRock", {2, 1});
    EXPECT_TRUE(StepUntil([&] { return !rock.Get(); }, 60 * 20));
}

// Rolling into a ground enemy, a flying enemy or the hero hurts it for 3, at most once a second however hard
// it presses, and turns the hedgehog back each time; a flyer cannot be pressed (the hedgehog
// rolls through it and away). A resting hedgehog hurts nothing.
TEST_F(HazardWorld, TheRollingHedgehogHurtsEnemiesFlyersAndTheHeroAlikeAndNeverWhileResting) {
    struct Case {
        const char* what;
        std::function<SceneObject*(HazardWorld&)> target;
        std::function<int(SceneObject&)> health;
        int hurtsWhilePressed;  // within the next 1.5 s of pushing into it
    };
    const Case cases[] = {
        {"ground enemy",
         [](HazardWorld& w) {
             SceneObject* e = w.Make("Beetle", {6, 4});
             e->GetComponent<game::EnemyController>()->moveSpeed = 0;
             return e;
         },
         [](SceneObject& e) { return e.GetComponent<game::EnemyController>()->health; }, 1},
        {"flying enemy",
         [](HazardWorld& w) {
             SceneObject* e = w.Make("Wasp", {-6, 4});
             e->GetComponent<game::FlyEnemy>()->SetEnabled(false);  // hovers where it is put
             return e;
         },
         [](SceneObject& e) { return e.GetComponent<game::FlyEnemy>()->health; }, 0},
        {"hero", [](HazardWorld& w) { return w.Hero(); }, [&](SceneObject&) { return store->CurrentHealth(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* target = c.target(*this);
        StepFrames(2);
        const Vec2 at = target->GetTransform().Position().xy();
        const int before = c.health(*target);
        SceneObject* hog = Make("Hedgehog", at + Vec2{-1.2f, 0});
        auto* roller = hog->GetComponent<game::HedgehogController>();

        roller->Roll({1, 0});
        ASSERT_TRUE(StepUntil([&] { return c.health(*target) < before; }, 60));
        EXPECT_EQ(c.health(*target), before - 3);
        EXPECT_LT(roller->RollingDirection().x, 0) << "it bounces back";

        // Pushed into it for 1.5 s: one more hurt (a second after the first) if it stands firm.
        for (int frame = 0; frame < 90; ++frame) {
            if (roller->RollingDirection().x < 0) roller->Roll({1, 0});
            StepFrames(1);
        }
        const int afterPressing = before - 3 * (1 + c.hurtsWhilePressed);
        EXPECT_EQ(c.health(*target), afterPressing);

        roller->Rest();
        hog->GetTransform().SetPosition(Vec3(at + Vec2{-0.7f, 0}));
        StepSeconds(1.5f);
        EXPECT_EQ(c.health(*target), afterPressing) << "resting, it is harmless";
        engine::Destroy(hog);
        StepFrames(1);
    }
}

}  // namespace
}  // namespace hazards_test
