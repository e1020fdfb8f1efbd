/*
 * Puts flying enemies and their shots into a small stepped world and checks what the rest of the
 * game sees of them: who is hit, who is targeted, when they move and what a death leaves. Each
 * test builds its objects through the fixture helpers, steps simulated time by set amounts, then
 * reads positions, health or live objects. Flyers and shots come from registered templates, so the
 * fixture registers those before a test body runs. Tests that loop over cases share one world and
 * destroy what a case made before the next begins.
 */
#include <vector>

#include "engine/physics/EdgeCollider2D.h"
#include "game/core/Damageable.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/FlyEnemy.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace enemies_test {
namespace {

using engine::Vec2;
using game::FlyEnemy;

// A shadow clone's stand-in: records what reaches it.
class CloneStandIn : public engine::Component, public game::Damageable {
public:
    std::vector<int> hits;
    bool TakeHit(const game::Hit& hit) override {
        hits.push_back(hit.amount);
        return true;
    }
};

class FlyEnemyTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        game::RegisterEnemyTemplates();
    }

    // The crystal template is replaced on the new instance, so a flyer that drops one drops
    // kTestCrystal. The kind must name a registered template that carries a FlyEnemy.
    FlyEnemy* MakeFlyer(Vec2 at, const char* kind = "Wasp") {
        engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(kind), engine::Vec3(at));
        auto* flyer = o->GetComponent<FlyEnemy>();
        flyer->crystalPrefab = engine::ObjectTemplate::Find(kTestCrystal);
        return flyer;
    }

    // The hero with a body the bullets can touch.
    engine::SceneObject* MakeSolidHero(Vec2 at) {
        engine::SceneObject* o = MakeHero(at);
        o->AddComponent<engine::Body2D>()->SetFreezeRotation(true);
        o->AddComponent<engine::CircleCollider2D>(0.34f);
        return o;
    }

    game::Bullet* FireStinger(Vec2 at, Vec2 direction) {
        engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find("WaspShot"), engine::Vec3(at));
        auto* bullet = o->GetComponent<game::Bullet>();
        bullet->Initialize(direction);
        return bullet;
    }
};

// Each case puts one thing 2 units along the x axis and fires from the origin towards it. A shot
// that is not spent on the thing must then live out its full 5 seconds.
TEST_F(FlyEnemyTest, ShotsBreakOnObstaclesHurtTheHeroOrACloneAndPassEverythingElse) {
    struct Case {
        const char* what;
        bool spent;  // gone before its 5 seconds
    };
    for (const Case c : {Case{"wall", true}, Case{"hero", true}, Case{"clone", true}, Case{"enemy", false}, Case{"post", false}}) {
        engine::SceneObject* thing = nullptr;
        CloneStandIn* clone = nullptr;
        const std::string what = c.what;
        if (what == "wall") {
            thing = Create("Walls");
            thing->SetTag("Obstacle");
            thing->AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{2, -3}, {2, 3}});
        } else if (what == "hero") {
            thing = MakeSolidHero({2, 0});
        } else if (what == "clone") {
            thing = Create("Clone");
            thing->SetTag("ShadowClone");
            thing->GetTransform().SetPosition(Vec2{2, 0});
            thing->AddComponent<engine::Body2D>();
            thing->AddComponent<engine::CircleCollider2D>(0.3f);
            clone = thing->AddComponent<CloneStandIn>();
        } else if (what == "enemy") {
            thing = &MakeEnemy({2, 0})->Object();
        } else {
            thing = Create("Post");  // untagged scenery
            thing->GetTransform().SetPosition(Vec2{2, 0});
            thing->AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 0.5f});
        }
        game::Bullet* bullet = FireStinger({0, 0}, {3, 0});
        // The reference turns false once the shot is destroyed, so it can be tested afterwards
        // where the raw bullet pointer cannot. The damage is copied for the same reason.
        engine::Ref<engine::SceneObject> shot = &bullet->Object();
        const int damage = bullet->damage;
        StepSeconds(1);
        EXPECT_EQ(!shot, c.spent) << c.what;
        if (what == "hero") {
            EXPECT_EQ(hero->CurrentHealth(), 100 - damage);
        }
        if (what == "clone") {
            EXPECT_EQ(clone->hits, std::vector<int>{damage});
        }
        if (!c.spent) {
            // 1 + 3.95 = 4.95 seconds after the shot it must still exist; 0.1 later, at 5.05, it
            // must be gone.
            StepSeconds(3.95f);
            EXPECT_TRUE(shot) << c.what;
            StepSeconds(0.1f);
            EXPECT_FALSE(shot) << c.what << ": gone 5 s after it was fired";
        }
        // The next case uses the same spot, so the object is destroyed and a frame stepped to let
        // that take effect.
        engine::Destroy(thing);
        StepFrames(1);
    }
}

TEST_F(FlyEnemyTest, InRangeItHoversAndFiresAtMostEveryCooldownAtTheHeroNeverAClone) {
    MakeSolidHero({4, 0});
    engine::SceneObject* clone = Create("Clone");
    clone->SetTag("ShadowClone");
    clone->GetTransform().SetPosition(Vec2{-1, 0});  // nearer, but never chosen
    FlyEnemy* wasp = MakeFlyer({0, 0});
    std::vector<float> shots;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        // A change of lastAttackTime across one frame marks a shot, and the new value is the time
        // it was fired.
        const float before = wasp->lastAttackTime;
        StepFrames(1);
        if (wasp->lastAttackTime != before) shots.push_back(wasp->lastAttackTime);
        EXPECT_NEAR(wasp->GetTransform().Position().x, 0, 1e-4f);  // 4 units off: in range, it stays
    }
    EXPECT_EQ(wasp->target.Get(), engine::FindWithTag("Player"));
    // Three shots give at least two gaps to compare; with fewer than two the loop below would pass
    // without checking anything.
    ASSERT_GE(shots.size(), 3u);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], wasp->attackCooldown - 1e-3f);
    EXPECT_LT(hero->CurrentHealth(), 100);  // the stingers landed
}

// Timed from the first hit, the second comes at 0.5 s, the flyer still hangs at 0.95 s and has
// moved by 1.15 s. That last moment is only 0.65 s after the second hit, so a second hit that
// restarted the one-second stop would fail here.
TEST_F(FlyEnemyTest, TwoHitsWithinASecondLetItFlyOnASecondAfterTheFirst) {
    MakeSolidHero({20, 0});
    FlyEnemy* gnat = MakeFlyer({0, 0}, "Gnat");
    gnat->health = 100;
    StepSeconds(1.1f);  // the start freeze is over
    gnat->TakeDamage(1);
    StepSeconds(0.5f);
    gnat->TakeDamage(1);
    const float x = gnat->GetTransform().Position().x;
    StepSeconds(0.45f);
    EXPECT_NEAR(gnat->GetTransform().Position().x, x, 1e-4f);
    StepSeconds(0.2f);
    EXPECT_GT(gnat->GetTransform().Position().x, x);
}

TEST_F(FlyEnemyTest, AKillCountsNothingAndLeavesACrystalOnlyInARunningStoryLevel) {
    struct Case {
        const char* level;
        bool quick, completed, none;
        size_t crystals;
    };
    for (const Case c : {Case{"story", false, false, false, 1}, Case{"completed story", false, true, false, 0},
                         Case{"quick game", true, false, false, 0}, Case{"no level", false, false, true, 0}}) {
        FakeLevel* level = nullptr;
        if (!c.none) {
            level = MakeLevel(c.quick ? game::LevelControl::Kind::QuickGame : game::LevelControl::Kind::StoryLevel);
            level->completed = c.completed;
        }
        FlyEnemy* wasp = MakeFlyer({0, 0});
        wasp->TakeDamage(wasp->health);
        wasp->TakeDamage(5);  // a second blow on the dying wasp changes nothing
        StepSeconds(0.2f);
        EXPECT_TRUE(engine::FindObjectsOfType<FlyEnemy>().empty()) << c.level;
        EXPECT_EQ(Crystals(), c.crystals) << c.level;
        EXPECT_EQ(Kills(), 0) << c.level;
        // Crystals outlive the flyer, so they are removed here or the next case would count them
        // as its own.
        for (engine::SceneObject* crystal : engine::FindGameObjectsWithTag("Crystal")) engine::Destroy(crystal);
        if (level) engine::Destroy(&level->Object());
        StepFrames(1);
    }
}

TEST_F(FlyEnemyTest, AFlyerTakesTheMintFreezeAndTheStenchBangButNoBurnOrHoney) {
    MakeSolidHero({30, 0});
    FlyEnemy* wasp = MakeFlyer({0, 0});
    const int fullHealth = wasp->health;
    StepSeconds(1.1f);

    // Burns and honey reach it through a hit, or spread from a burning neighbour: none takes.
    game::EnemyController* neighbour = MakeEnemy({0, 0.2f});
    neighbour->Burn();
    // With an amount of 0 the hits themselves take no health, so any loss after the 3 seconds
    // would come from a status that took hold.
    game::DealHit(wasp->Object(), {.amount = 0, .source = {}, .status = game::StatusKind::Burn});
    game::DealHit(wasp->Object(), {.amount = 0, .source = {}, .status = game::StatusKind::HoneySlow});
    StepSeconds(3);
    EXPECT_FALSE(wasp->isBurned || wasp->isSmallBurning || wasp->isHoneySlowed);
    EXPECT_EQ(wasp->health, fullHealth);

    // The mint freeze halves its flight for 5 seconds.
    game::DealHit(wasp->Object(), {.amount = 0, .source = {}, .status = game::StatusKind::MintFreeze});
    ASSERT_TRUE(wasp->isMintFrozen);
    // x is read again before each timed second, so only the distance flown in that second is
    // compared: half of moveSpeed while frozen, the whole of it afterwards.
    float x = wasp->GetTransform().Position().x;
    StepSeconds(1);
    EXPECT_NEAR(wasp->GetTransform().Position().x - x, wasp->moveSpeed * 0.5f, 0.1f);
    // 1 + 4.1 = 5.1 seconds since the hit, just past the 5 the freeze lasts.
    StepSeconds(4.1f);
    EXPECT_FALSE(wasp->isMintFrozen);
    x = wasp->GetTransform().Position().x;
    StepSeconds(1);
    EXPECT_NEAR(wasp->GetTransform().Position().x - x, wasp->moveSpeed, 0.1f);

    // The stench bang hurts the ground enemy beside it and takes the wasp, counting no kill.
    game::EnemyController* beside = MakeEnemy(wasp->GetTransform().Position().xy() + Vec2{0.5f, 0});
    const int besideHealth = beside->health;
    wasp->StenchBang();
    StepSeconds(0.2f);
    EXPECT_EQ(beside->health, besideHealth - 3);
    EXPECT_TRUE(engine::FindObjectsOfType<FlyEnemy>().empty());
    EXPECT_EQ(Kills(), 0);
}

}  // namespace
}  // namespace enemies_test
