// The horde Arena (`--enemies N`): a full field from the first frame, walls that hold a shoving
// crowd, shots that meet the insect in their way at every speed the game reaches, and the run
// summary's count of enemies alive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/abilities/FireBall.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/ArenaScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;

class HordeArenaTest : public testing_support::TestWorld {
protected:
    // The crowd and a bare hero: the late-run loadout's pulses and shields would push the
    // crowd away from what these tests watch.
    void StartHorde(int enemies, bool autoplay = false) {
        game::LaunchOptions options;
        options.enemies = enemies;
        options.autoplay = autoplay;
        options.hordeLoadout = false;
        InstallGame(options);
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Arena"));
        hero = engine::FindWithTag("Player");
        ASSERT_NE(hero, nullptr);
    }
    // Names the first thing found outside the walls (empty when all are inside).
    std::string OutsideTheWalls(Vec2 field) {
        auto outside = [&](const engine::SceneObject& o) {
            const Vec2 p = o.GetTransform().Position().xy();
            return std::fabs(p.x) > field.x || std::fabs(p.y) > field.y;
        };
        if (outside(*hero)) return "the hero";
        for (game::EnemyController* e : engine::FindObjectsOfType<game::EnemyController>())
            if (outside(e->Object())) {
                const Vec2 p = e->GetTransform().Position().xy();
                return e->Object().Name() + " at " + std::to_string(p.x) + ", " + std::to_string(p.y);
            }
        return "";
    }
    engine::SceneObject* hero = nullptr;
};

TEST_F(HordeArenaTest, StartsFullInAFieldThatGrowsWithTheCrowd) {
    StartHorde(600);
    EXPECT_EQ(engine::FindObjectsOfType<game::EnemyController>().size(), 600u);
    const Vec2 field = game::scenes::ArenaHalfSize(600);
    EXPECT_GT(field.x * field.y * 4, 600 * 1.5f);  // room for the crowd, not a jam
    EXPECT_EQ(OutsideTheWalls(field), "");
    // Nobody starts on top of the hero.
    for (game::EnemyController* e : engine::FindObjectsOfType<game::EnemyController>())
        ASSERT_GT(Vec2::Distance(e->GetTransform().Position().xy(), hero->GetTransform().Position().xy()), 2.5f);
}

TEST_F(HordeArenaTest, NoInsectEndsOutsideTheWallsWhenTheCrowdShovesTheHeroIntoACorner) {
    StartHorde(300);
    const Vec2 field = game::scenes::ArenaHalfSize(300);
    auto* body = hero->GetComponent<engine::Body2D>();
    ASSERT_NE(body, nullptr);
    body->SetPosition(field - Vec2{0.5f, 0.5f});  // the crowd packs into the corner behind it
    // The gun stays silent, so nobody dies and no level-up menu stops the shoving.
    for (game::FireBall* gun : engine::FindObjectsOfType<game::FireBall>()) gun->SetEnabled(false);
    for (int second = 0; second < 10; ++second) {
        StepFrames(60);
        ASSERT_EQ(OutsideTheWalls(field), "") << "after " << second + 1 << " s";
    }
    // The crowd did come: a pack presses on the hero in its corner.
    int packed = 0;
    for (game::EnemyController* e : engine::FindObjectsOfType<game::EnemyController>())
        if (Vec2::Distance(e->GetTransform().Position().xy(), hero->GetTransform().Position().xy()) < 4) ++packed;
    EXPECT_GT(packed, 60);
    EXPECT_EQ(hero->GetComponent<game::PlayerHealth>()->unkillable, true);
}

TEST_F(HordeArenaTest, AHeroAtDashSpeedStopsAtTheWall) {
    StartHorde(0);
    const Vec2 field = game::scenes::ArenaHalfSize(0);
    // The body alone, driven at the dash skill's 20 units/s: 0.4 a step, more than the hero's
    // radius, so a step that ends just short of the wall is followed by one that would cross it.
    hero->GetComponent<game::PlayerMovement>()->SetEnabled(false);
    auto* body = hero->GetComponent<engine::Body2D>();
    body->SetPosition({field.x - 0.75f, 0});
    for (int i = 0; i < 15; ++i) {
        body->SetVelocity({20, 0});
        StepFrames(1, 0.02f);
    }
    body->SetVelocity({});
    StepFrames(15, 0.02f);  // a step may sink it into the wall; the wall pushes it back out
    EXPECT_EQ(OutsideTheWalls(field), "");
}

TEST_F(HordeArenaTest, NoShotPassesThroughAnInsectAtTheGamesSpeeds) {
    // Shot speeds from the first gun to well past every speed skill, at a phone's 60 and 30
    // frames a second (a long frame carries a fast shot several insect widths).
    struct Case {
        float speed;  // world units per second
        float frame;  // seconds
    };
    const Case cases[] = {{10, 1 / 60.0f}, {25, 1 / 60.0f}, {50, 1 / 60.0f}, {10, 1 / 30.0f}, {25, 1 / 30.0f}, {50, 1 / 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + ", frame " + std::to_string(c.frame));
        Restart();
        StartHorde(0);
        auto* stats = game::PlayerStatsSingleton::Instance();
        ASSERT_NE(stats, nullptr);
        stats->bulletSpeedMultiplier = c.speed / 10;
        // The smallest insect, standing still a few steps of the shot away, slightly off its line.
        engine::SceneObject* mite = engine::Instantiate(engine::ObjectTemplate::Find("Mite"), {4.3f, 0.1f, 0});
        ASSERT_NE(mite, nullptr);
        auto* enemy = mite->GetComponent<game::EnemyController>();
        enemy->moveSpeed = 0;
        const int fullHealth = enemy->health;
        engine::Ref<engine::SceneObject> target = mite;
        // The hero's own gun fires at the nearest enemy by itself.
        ASSERT_TRUE(StepUntil([&] { return !target || enemy->health < fullHealth; }, static_cast<int>(3 / c.frame), c.frame))
            << "the mite was never hit";
    }
}

TEST_F(HordeArenaTest, TheSummaryCountsTheEnemiesAliveAndTheHeroHoldsOut) {
    DropEngine();  // the runner builds its own engine
    auto parsed = app::ParseCommandLine({"--headless", "--scene", "Arena", "--enemies", "250", "--autoplay", "--seconds",
                                         "6", "--seed", "2", "--data-dir", dataDir().string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    parsed.options.logLevel = engine::LogLevel::Error;
    const app::RunOutcome out = app::RunGame(parsed.options);
    ASSERT_EQ(out.exitCode, 0);
    const auto& s = out.summary;
    EXPECT_EQ(s["result"], "running") << s.dump();
    // The late-run hero's pulses kill dozens at once, and an insect struck twice in its dying
    // frame is replaced twice, as the rules have it: a few over the crowd at the most.
    EXPECT_GE(s["enemies_alive_peak"].get<int>(), 250) << s.dump();
    EXPECT_LE(s["enemies_alive_peak"].get<int>(), 260) << s.dump();
    // Kills are replaced one a frame; the crowd stays about full.
    EXPECT_GT(s["enemies_alive_mean"].get<double>(), 240) << s.dump();
}

}  // namespace
