/*
 * Runs the plain, zone and infinite zone spawners against simulated time and checks how many
 * enemies they deliver, where, and when a level stops them. The spawners get a bare dummy object
 * as their enemy and another as the effect, and the tests count live objects by tag. With an
 * effect in use, a decision to spawn and the enemy's arrival lie a second apart, and much of the
 * timing here turns on that gap. The spawner's own count is checked apart from the live objects,
 * since the two part once an enemy is destroyed or the count is lowered by hand.
 */
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyZoneSpawner.h"
#include "game/enemies/EnemyZoneSpawnerInfinite.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace enemies_test {
namespace {

using engine::ObjectTemplate;

constexpr const char* kDummy = "SpawnerTestDummy";
constexpr const char* kEffect = "SpawnerTestEffect";

class SpawnerTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        // A stand-in enemy: the spawners never look inside what they create.
        ObjectTemplate::Register(kDummy, [](engine::Engine& e) {
            auto* o = e.CreateObject("Dummy");
            o->SetTag("Enemy");
            return o;
        });
        ObjectTemplate::Register(kEffect, [](engine::Engine& e) {
            auto* o = e.CreateObject("Effect");
            o->SetTag("SpawnEffect");
            return o;
        });
    }
    template <typename T>
    T* MakeSpawner(bool withEffect = true) {
        engine::Engine::ConstructionScope scope(engine());
        auto* s = Create("Spawner")->AddComponent<T>();
        s->enemyPrefab = ObjectTemplate::Find(kDummy);
        if (withEffect) s->spawnEffectPrefab = ObjectTemplate::Find(kEffect);
        return s;
    }
    static size_t Spawned() { return engine::FindGameObjectsWithTag("Enemy").size(); }
    engine::Collider2D* MakeZone(engine::Vec2 centre, engine::Vec2 size) {
        auto* o = Create("Zone");
        o->GetTransform().SetPosition(centre);
        auto* box = o->AddComponent<engine::BoxCollider2D>(size);
        box->SetIsTrigger(true);
        return box;
    }
};

TEST_F(SpawnerTest, NothingBeforeTheDelayAndTheEffectThenABurstPastTheCap) {
    auto* spawner = MakeSpawner<game::EnemySpawner>();
    StepSeconds(2.95f);  // start delay 2 + the effect's second
    EXPECT_EQ(Spawned(), 0u);
    EXPECT_GT(engine::FindGameObjectsWithTag("SpawnEffect").size(), 5u);
    StepSeconds(0.1f);
    EXPECT_GT(Spawned(), 0u);
    // The decisions made while the first effects played all deliver.
    StepSeconds(2.5f);
    // The count rises on delivery, not on decision, so spawns decided during the first effect's
    // second see a count that is still too low and carry it past the cap. It must still settle by
    // 21.
    EXPECT_GT(spawner->currentEnemies, 10);
    EXPECT_LE(spawner->currentEnemies, 21);
    EXPECT_EQ(static_cast<size_t>(spawner->currentEnemies), Spawned());
    const int settled = spawner->currentEnemies;
    StepSeconds(3);
    EXPECT_EQ(spawner->currentEnemies, settled);
    EXPECT_TRUE(engine::FindGameObjectsWithTag("SpawnEffect").empty());
}

TEST_F(SpawnerTest, WithoutAnEffectTheCapHoldsAndEachRemovalLetsOneMoreIn) {
    auto* spawner = MakeSpawner<game::EnemySpawner>(/*withEffect=*/false);
    spawner->maxEnemies = 4;
    spawner->spawnInterval = 0.5f;
    // The start delay is 2 s, so the first decision falls just before this point. With the
    // interval of 0.5 s the fourth enemy is in by about 3.5 s, and the remaining time up to 5.05 s
    // shows that the cap of 4 holds.
    StepSeconds(2.05f);
    EXPECT_EQ(Spawned(), 1u);  // one frame after the first decision
    StepSeconds(3);
    EXPECT_EQ(spawner->currentEnemies, 4);
    spawner->DecreaseEnemyCount();
    // One interval and a little more: the count goes 4, 3, then back to 4. No object was
    // destroyed, so five are alive.
    StepSeconds(0.6f);
    EXPECT_EQ(spawner->currentEnemies, 4);
    EXPECT_EQ(Spawned(), 5u);

    for (int i = 0; i < 10; ++i) spawner->DecreaseEnemyCount();
    EXPECT_EQ(spawner->currentEnemies, 0);  // never below 0
}

TEST_F(SpawnerTest, PositionsStayInTheWorldRectangle) {
    auto* spawner = MakeSpawner<game::EnemySpawner>(false);
    spawner->maxEnemies = 40;
    StepSeconds(8);
    ASSERT_EQ(Spawned(), 40u);
    for (auto* o : engine::FindGameObjectsWithTag("Enemy")) {
        const engine::Vec3 p = o->GetTransform().Position();
        EXPECT_LE(std::abs(p.x), 10.0f);
        EXPECT_LE(std::abs(p.y), 5.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

// The table shows three different gates. The plain spawner runs without a level but stops near the
// end of the timer or on completion, the zone spawner needs a story level with time left, and the
// infinite one needs a story level that is not completed and ignores the timer.
TEST_F(SpawnerTest, TimeGates) {
    enum class Kind { Plain, Zone, Infinite };
    struct Case {
        const char* name;
        Kind spawner;
        bool story, quick;
        float timer;
        bool completed;
        bool spawns;
    };
    const Case cases[] = {
        {"plain, no controller", Kind::Plain, false, false, 0, false, true},
        {"plain, story timer running", Kind::Plain, true, false, 30, false, true},
        {"plain, story timer at 2", Kind::Plain, true, false, 2, false, false},
        {"plain, boss holds the level past 0", Kind::Plain, true, false, -5, false, false},
        {"plain, story completed", Kind::Plain, true, false, 30, true, false},
        {"plain, quick game running", Kind::Plain, false, true, 30, false, true},
        {"plain, quick game at its end", Kind::Plain, false, true, 1, false, false},
        {"zone, quick game", Kind::Zone, false, true, 30, false, false},
        {"zone, no controller", Kind::Zone, false, false, 30, false, false},
        {"zone, story timer running", Kind::Zone, true, false, 30, false, true},
        {"zone, story timer at 2", Kind::Zone, true, false, 2, false, false},
        {"infinite, story past its timer", Kind::Infinite, true, false, -5, false, true},
        {"infinite, story completed", Kind::Infinite, true, false, 30, true, false},
        {"infinite, quick game", Kind::Infinite, false, true, 30, false, false},
    };
    for (const Case& c : cases) {
        std::vector<engine::SceneObject*> made;
        if (c.story || c.quick) {
            FakeLevel* level = MakeLevel(c.story ? game::LevelControl::Kind::StoryLevel : game::LevelControl::Kind::QuickGame);
            level->timer = c.timer;
            level->completed = c.completed;
            made.push_back(&level->Object());
        }
        engine::Collider2D* zone = MakeZone({0, 0}, {2, 2});
        made.push_back(&zone->Object());
        game::EnemySpawnerBase* spawner = nullptr;
        if (c.spawner == Kind::Plain) spawner = MakeSpawner<game::EnemySpawner>();
        if (c.spawner == Kind::Zone) {
            auto* z = MakeSpawner<game::EnemyZoneSpawner>();
            z->spawnZones = {zone};
            spawner = z;
        }
        if (c.spawner == Kind::Infinite) {
            auto* z = MakeSpawner<game::EnemyZoneSpawnerInfinite>();
            z->spawnZones = {zone};
            spawner = z;
        }
        made.push_back(&spawner->Object());
        // 3.5 s covers the 2 s start delay and the 1 s effect with half a second to spare, so a
        // count of zero means the gate was shut.
        StepSeconds(3.5f);
        EXPECT_EQ(Spawned() > 0, c.spawns) << c.name;
        for (auto* o : made) engine::Destroy(o);
        StepFrames(1);  // a routine still under way may deliver in this last frame
        // Spawned enemies are not in the made list, so they are found by tag; one left over would
        // make the next case look as if it had spawned.
        for (auto* o : engine::FindGameObjectsWithTag("Enemy")) engine::Destroy(o);
        StepFrames(1);
    }
}

TEST_F(SpawnerTest, RoutinesUnderWayDeliverAfterTheGateCloses) {
    FakeLevel* level = MakeLevel();
    auto* spawner = MakeSpawner<game::EnemySpawner>();
    StepSeconds(2.5f);  // decisions made, effects still showing
    EXPECT_EQ(Spawned(), 0u);
    level->completed = true;
    // The last decisions before the gate closed at 2.5 s have their effects over by 3.5 s. Two
    // more seconds without a change then show that nothing new was decided.
    StepSeconds(1);
    EXPECT_GT(spawner->currentEnemies, 0);
    const int delivered = spawner->currentEnemies;
    StepSeconds(2);
    EXPECT_EQ(spawner->currentEnemies, delivered);
}

TEST_F(SpawnerTest, ZoneCapIsATotalForTheLevel) {
    MakeLevel();
    // The zones do not touch: left spans x -7 to -5 and y -0.5 to 0.5, right spans x 5.5 to 6.5
    // and y 2 to 4. A position mixed from both would lie in neither.
    engine::Collider2D* left = MakeZone({-6, 0}, {2, 1});
    engine::Collider2D* right = MakeZone({6, 3}, {1, 2});
    auto* spawner = MakeSpawner<game::EnemyZoneSpawner>();
    spawner->spawnZones = {left, right};
    spawner->maxEnemies = 10;
    StepSeconds(5);
    const size_t first = Spawned();
    EXPECT_GE(first, 10u);
    EXPECT_LE(first, 20u);
    for (auto* o : engine::FindGameObjectsWithTag("Enemy")) {
        const engine::Vec2 p = o->GetTransform().Position().xy();
        const bool inLeft = left->Bounds().Contains(p), inRight = right->Bounds().Contains(p);
        EXPECT_TRUE(inLeft || inRight) << p.x << "," << p.y;
        engine::Destroy(o);
    }
    StepSeconds(5);
    EXPECT_EQ(Spawned(), 0u);  // kills never lower a zone spawner's count
}

TEST_F(SpawnerTest, ZoneSpawnersWithoutZonesLogAndUseTheOrigin) {
    struct Case {
        bool infinite;
        const char* error;
    };
    const Case cases[] = {{false, "No spawn zones defined! Please add spawn zones to the spawner."},
                          {true, "No spawn zones defined in EnemyZoneSpawnerInfinite!"}};
    // The zone spawner creates nothing without a level, so one is needed to reach the case of
    // missing zones.
    MakeLevel();
    for (const Case& c : cases) {
        game::EnemySpawnerBase* s = c.infinite ? static_cast<game::EnemySpawnerBase*>(MakeSpawner<game::EnemyZoneSpawnerInfinite>())
                                               : MakeSpawner<game::EnemyZoneSpawner>();
        s->maxEnemies = 1;
        StepSeconds(3.2f);
        EXPECT_TRUE(log().Contains(c.error));
        auto spawned = engine::FindGameObjectsWithTag("Enemy");
        ASSERT_FALSE(spawned.empty());
        EXPECT_EQ(spawned.front()->GetTransform().Position(), engine::Vec3{});
        engine::Destroy(&s->Object());
        for (auto* o : spawned) engine::Destroy(o);
        StepFrames(1);
    }
}

TEST_F(SpawnerTest, AGroundEnemyRemovedLowersOnlyTheFirstPlainSpawner) {
    auto* a = MakeSpawner<game::EnemySpawner>();
    auto* b = MakeSpawner<game::EnemySpawner>();
    // A delay of 1000 s keeps both from spawning during the test, so only the enemy's removal can
    // change the counts.
    a->startDelay = b->startDelay = 1000;  // counts set by hand
    a->currentEnemies = b->currentEnemies = 3;
    StepFrames(1);
    game::EnemyController* enemy = MakeEnemy({0, 0});
    enemy->TakeDamage(100);
    StepSeconds(0.2f);
    // From 3 + 3 = 6 the sum must fall to 5; if both spawners were lowered it would be 4. Which of
    // them counts as first is left open.
    EXPECT_EQ(a->currentEnemies + b->currentEnemies, 5);
}

}  // namespace
}  // namespace enemies_test
