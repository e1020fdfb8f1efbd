// Dadadad's boss pattern: waking straight into its first phase, the bands with hits taken as
// they come, its holes, the tentacles that belong to the last phase, and a death that runs
// once whatever the boss was doing.
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/bosses/BossPhaseMachine.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "tests/game/bosses/DadadadTestWorld.h"

namespace {

using bosses_test::DadadadWorld;
using engine::Vec2;

TEST_F(DadadadWorld, TheHeroWakesItAtOnceIntoItsFirstPhaseAtTheFirstHole) {
    MakeHero({0, -2});
    MakeBoss(30);
    engine::ui::Slider* bar = engine::ui::MakeSlider(*Create("Hud"), 0, 1, 1);
    boss->healthBar = bar;
    boss->GetTransform().SetPosition({3, 1, 0});
    StepSeconds(29.8f);
    EXPECT_EQ(LivePhase(), "") << "asleep until the zone is armed";
    EXPECT_FALSE(bar->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->MaxValue(), 1200);

    MoveHero({3, -1});
    StepSeconds(0.4f);
    ASSERT_TRUE(boss->isActivated);
    EXPECT_EQ(LivePhase(), "TestDadadadPhase0") << "no effect, no fade, no wait";
    EXPECT_TRUE(bar->Object().ActiveSelf());
    EXPECT_EQ(boss->currentPhaseIndex, 0);
    const Vec2 at = boss->activePhase->GetTransform().Position().xy();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 1) << "at hole 0";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Dadadad: the audio source or the first phase spawn sound is not assigned."));
}

TEST_F(DadadadWorld, HitsAreTakenAsTheyComeAndChooseThePhaseByFixedBands) {
    struct Case {
        std::vector<int> hits;
        int health;
        std::string phase;  // live once the transitions are over; "" when dead
    };
    const Case cases[] = {
        {{399}, 801, "TestDadadadPhase0"},
        {{400}, 800, "TestDadadadPhase1"},
        {{799}, 401, "TestDadadadPhase1"},
        {{399, 401}, 400, "TestDadadadPhase2"},  // 801 to 400 in one hit: straight to the last phase
        {{-100}, 1300, "TestDadadadPhase0"},     // a negative hit heals, past the maximum
        {{900, -300}, 600, "TestDadadadPhase1"}, // and can bring an earlier phase back
        {{1300}, -100, ""},                      // the health may fall below 0
    };
    for (const Case& c : cases) {
        AwakeBoss();
        engine::Ref<game::BossDadadadController> alive = boss;
        for (int damage : c.hits) HitAndSettle(damage);
        const std::string label = "after hits starting with " + std::to_string(c.hits.front());
        if (c.phase.empty()) {
            EXPECT_FALSE(alive) << label << ": a dead boss is removed";
        } else {
            ASSERT_TRUE(alive) << label;
            EXPECT_EQ(boss->currentHealth, c.health) << label;
            EXPECT_EQ(LivePhase(), c.phase) << label;
            engine::Destroy(&boss->Object());
        }
        engine::Destroy(hero);
        StepFrames(2);
    }
}

TEST_F(DadadadWorld, EachPhaseComesUpAtItsOwnHoleAndTheTransitionWaitsTwoSeconds) {
    AwakeBoss();
    boss->TakeDamage(400);
    EXPECT_EQ(LivePhase(), "") << "the first phase sinks at once";
    StepFrames(1);
    EXPECT_TRUE(engine().FindObjectsOfType<game::DadadadPhase1Controller>().empty());
    StepSeconds(1.9f);
    EXPECT_EQ(LivePhase(), "");
    StepSeconds(0.2f);
    ASSERT_EQ(LivePhase(), "TestDadadadPhase1");
    // The beam phase starts at hole 0; the last phase is created at hole 2 and moves to 1.
    EXPECT_FLOAT_EQ(boss->activePhase->GetTransform().Position().x, bosses_test::kHoles[0].x);
    HitAndSettle(400);
    ASSERT_EQ(LivePhase(), "TestDadadadPhase2");
    EXPECT_FLOAT_EQ(boss->activePhase->GetTransform().Position().x, bosses_test::kHoles[1].x);
}

TEST_F(DadadadWorld, TheTentaclesWakeOneByOneInTheLastPhaseAndStopWithIt) {
    AwakeBoss();
    EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{false, false, false}));
    boss->TakeDamage(800);  // 1200 to 400: straight to the last phase
    StepSeconds(2.02f);
    ASSERT_EQ(LivePhase(), "TestDadadadPhase2");
    EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{true, false, false}));
    StepSeconds(0.5f);
    EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{true, true, false}));
    StepSeconds(0.5f);
    EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{true, true, true}));

    // Healed back into the beam phase: the tentacles stop as the last phase sinks.
    boss->TakeDamage(-100);
    EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{false, false, false}));
    // A hero lying across a tentacle's line comes to no harm any more.
    MoveHero(bosses_test::kTentacleRoots[0] + Vec2{0, 1.5f});
    const int before = HeroHealth();
    StepSeconds(6);
    EXPECT_EQ(LivePhase(), "TestDadadadPhase1");
    EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(HeroHealth(), before);
}

// The death of a boss in each of its states: it runs once, leaves no phase and no tentacle
// behind, brings no phase back, and the boss object goes a second later.
TEST_F(DadadadWorld, DeathInEveryPhaseAndDuringATransitionRunsOnceAndLeavesNothingBehind) {
    struct Case {
        const char* when;
        std::vector<int> before;  // hits, each followed by its transition, before the fatal hits
        bool midTransition;       // the fatal hits land while a transition waits
    };
    const Case cases[] = {
        {"phase 0", {}, false},
        {"phase 1", {400}, false},
        {"phase 2", {800}, false},
        {"a transition", {}, true},
    };
    for (const Case& c : cases) {
        AwakeBoss();
        for (int damage : c.before) HitAndSettle(damage);
        StepSeconds(1.2f);  // the last phase's tentacles are waking
        if (c.midTransition) {
            boss->TakeDamage(500);
            StepSeconds(1.5f);
            ASSERT_EQ(LivePhase(), "") << c.when;
        }
        log().Clear();
        deathEffects = 0;
        engine::Ref<engine::SceneObject> alive = &boss->Object();
        const int lethal = boss->currentHealth;
        boss->TakeDamage(lethal);
        boss->TakeDamage(lethal);  // a second lethal hit while it dies
        boss->Die();
        EXPECT_TRUE(boss->IsBossDefeated()) << c.when;
        EXPECT_EQ(log().Count("Dadadad is defeated at " + std::to_string(engine::Time::time()) + " s."), 1) << c.when;
        EXPECT_EQ(engine().FindObjectsOfType<game::BossDadadadController>().size(), 1u);
        EXPECT_EQ(deathEffects, 1) << c.when;
        StepFrames(1);
        EXPECT_FALSE(boss->activePhase) << c.when;
        EXPECT_EQ(TentaclesAwake(), (std::vector<bool>{false, false, false})) << c.when;
        StepSeconds(0.9f);
        EXPECT_TRUE(alive) << c.when << ": the boss stays for its death effect";
        EXPECT_TRUE(engine().FindObjectsOfType<game::DadadadPhaseController>().empty()) << c.when << ": no phase comes back";
        StepSeconds(0.2f);
        EXPECT_FALSE(alive) << c.when << ": then it is removed";
        EXPECT_TRUE(engine().FindObjectsOfType<game::DadadadPhaseController>().empty()) << c.when;
        EXPECT_TRUE(engine().FindObjectsOfType<game::TentacleController>().empty()) << c.when;
        boss = nullptr;
        engine::Destroy(hero);
        StepFrames(2);
    }
}

TEST_F(DadadadWorld, ADeadBossReportsItsDefeatOnceAndIgnoresEveryLaterHit) {
    AwakeBoss();
    int defeats = 0;
    game::BossPhaseMachine* machine = boss->Machine();
    ASSERT_NE(machine, nullptr);
    auto counted = machine->onDefeated.Connect([&] { ++defeats; });
    boss->TakeDamage(1250);
    boss->TakeDamage(1250);
    boss->TakeDamage(-5000);  // nor does a heal bring it back
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(boss->currentHealth, -50);
    EXPECT_TRUE(boss->IsBossDefeated());
    counted.Disconnect();
}

TEST_F(DadadadWorld, AHitBeforeTheFirstPhaseExistsBringsThatPhaseIn) {
    MakeHero({-9, 0});  // far from the zone
    MakeBoss(30);
    StepFrames(2);
    boss->TakeDamage(10);
    StepSeconds(2.1f);
    EXPECT_EQ(LivePhase(), "TestDadadadPhase0");
    EXPECT_EQ(boss->currentHealth, 1190);
}

TEST_F(DadadadWorld, TheLevelWaitsForItAndCountsItDefeatedOnceItIsGone) {
    auto& scenes = engine().Scenes();
    scenes.Register("BossTestLevel", nullptr);
    scenes.LoadSceneImmediately("BossTestLevel");
    store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    Create("GameManager")->AddComponent<game::GameManager>();
    auto* level = Create("LevelManager")->AddComponent<game::LevelManager>();
    level->levelDuration = 1;
    MakeHero({-9, 0});
    MakeBoss(30);
    level->dadadadBoss = boss;
    StepSeconds(3);
    EXPECT_FALSE(level->CompletionBegun()) << "a sleeping boss is not beaten";
    boss->TakeDamage(1500);
    StepSeconds(1.5f);
    EXPECT_TRUE(level->CompletionBegun());
}

}  // namespace
