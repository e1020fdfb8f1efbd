// The boss pattern on Rividi: dormancy and arming, the fixed bands, damage rules, the defeat
// gate of the level, and death while routines wait.
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/core/Damageable.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "tests/game/bosses/RividiTestWorld.h"

namespace {

using bosses_test::RividiWorld;
using engine::Vec2;

// The hero is in the zone before it is armed, so waking cannot depend on a fresh entry. The clock
// reads about 29.8 s at the first check and 30.2 s at the second, on either side of the 30 s
// arming delay. The slider starts with a maximum of 1, so the 600 read after one frame must come
// from the boss.
TEST_F(RividiWorld, TheHeroInTheZoneWakesTheBossOnlyOnceTheZoneIsArmed) {
    MakeHero({0, -2});  // inside the zone from the start
    MakeBoss({0, 0});
    engine::ui::Slider* bar = engine::ui::MakeSlider(*Create("Hud"), 0, 1, 1);
    boss->healthBar = bar;
    StepFrames(1);
    EXPECT_FALSE(bar->Object().ActiveSelf()) << "hidden until the boss comes out";
    EXPECT_FLOAT_EQ(bar->MaxValue(), 600);

    StepSeconds(29.8f);
    EXPECT_FALSE(boss->isTriggerActive);
    EXPECT_FALSE(boss->isActivated);
    EXPECT_EQ(LivePhase(), "");

    StepSeconds(0.4f);
    EXPECT_TRUE(boss->isTriggerActive);
    EXPECT_TRUE(boss->isActivated) << "the first contact after arming wakes it";
    EXPECT_EQ(LivePhase(), "TestRividiPhase0");
    EXPECT_TRUE(bar->Object().ActiveSelf());
}

TEST_F(RividiWorld, HitsChooseThePhaseByFixedBandsAndKeepHealthBetweenZeroAndFull) {
    struct Case {
        std::vector<int> hits;
        int health;
        std::string phase;  // live once the transitions are over; "" when dead
    };
    // Full health is 600. In the second case 250 leaves 350, in phase 1, and 200 more leaves 150,
    // in phase 2. In the last case 100 leaves 500, still phase 0, and 700 would give -200 but is
    // held at 0.
    const Case cases[] = {
        {{250}, 350, "TestRividiPhase1"},
        {{250, 200}, 150, "TestRividiPhase2"},
        {{450}, 150, "TestRividiPhase2"},   // straight past phase 1
        {{-50}, 600, "TestRividiPhase0"},   // negative damage is nothing
        {{100, 700}, 0, ""},                // never below 0
    };
    for (const Case& c : cases) {
        AwakeBoss();
        // A fatal case removes the boss while the frames below run, so survival is asked of this
        // reference, which turns false once the object is gone. The raw pointer must not be
        // followed after that.
        engine::Ref<game::BossRividiController> alive = boss;
        engine::ui::Slider* bar = engine::ui::MakeSlider(*Create("Hud"), 0, 600, 600);
        boss->healthBar = bar;
        bool sawPhase1 = false;
        int health = 0;
        for (int damage : c.hits) {
            boss->TakeDamage(damage);
            // Copied straight after the hit, because a killed boss no longer exists when the total
            // is compared after the loop.
            health = boss->currentHealth;
            EXPECT_FLOAT_EQ(bar->Value(), static_cast<float>(health));
            for (int f = 0; f < 60; ++f) {
                StepFrames(1);
                // Looking on every frame catches a phase 1 that appears only briefly.
                // RividiPhase2Controller is the controller carried by TestRividiPhase1: the
                // classes count phases from one, the templates from zero.
                sawPhase1 = sawPhase1 || !engine().FindObjectsOfType<game::RividiPhase2Controller>().empty();
            }
        }
        EXPECT_EQ(health, c.health) << "after hits starting with " << c.hits.front();
        if (c.phase.empty()) {
            EXPECT_FALSE(alive) << "a dead boss is removed";
        } else {
            ASSERT_TRUE(alive);
            EXPECT_FALSE(boss->IsBossDefeated());
            EXPECT_EQ(LivePhase(), c.phase) << "after hits starting with " << c.hits.front();
            engine::Destroy(&boss->Object());
        }
        if (c.hits == std::vector<int>{450}) {
            EXPECT_FALSE(sawPhase1) << "one big hit skips phase 1";
        }
        // The next case from scratch.
        engine::Destroy(hero);
        StepFrames(2);
    }
}

TEST_F(RividiWorld, AHitDuringATransitionBringsThatPhaseInAgainAndTheNewPhaseAppearsWhereTheOldOneStood) {
    AwakeBoss();
    engine::SceneObject* phase0 = boss->activePhase.Get();
    ASSERT_NE(phase0, nullptr);
    // The old phase is moved so that the x of 2 checked below shows the position was handed over
    // from it.
    phase0->GetTransform().SetPosition({2, 1, 0});
    boss->TakeDamage(250);
    StepSeconds(0.3f);
    // Health goes from 350 to 340, the same band, yet a second transition starts because the first
    // has not yet brought its phase in. The checks come 0.75 s after the first hit, when only the
    // first transition has finished, and 1.15 s after it, when both have.
    boss->TakeDamage(10);  // the transition still waits: another one to phase 1
    StepSeconds(0.45f);
    engine::SceneObject* first = boss->activePhase.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "TestRividiPhase1");
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, 2);
    StepSeconds(0.4f);
    engine::SceneObject* second = boss->activePhase.Get();
    ASSERT_NE(second, nullptr);
    // Only the addresses are compared here. The first phase has already been replaced, so its
    // pointer must not be followed.
    EXPECT_NE(first, second) << "the later transition replaced the phase made by the earlier";
    EXPECT_EQ(engine().FindObjectsOfType<game::RividiPhase2Controller>().size(), 1u);
}

TEST_F(RividiWorld, WhileTheBossIsInTheAirEveryHitIsIgnored) {
    AwakeBoss({0, -2});
    boss->TakeDamage(250);
    StepSeconds(1);
    auto* phase = boss->activePhase->GetComponent<game::RividiPhase2Controller>();
    ASSERT_NE(phase, nullptr);
    engine::ui::Slider* bar = engine::ui::MakeSlider(*Create("Hud"), 0, 600, 350);
    boss->healthBar = bar;

    StepSeconds(3.05f);  // the idle before the first jump
    ASSERT_EQ(phase->currentState, game::RividiPhase2Controller::State::Jumping);
    EXPECT_TRUE(boss->IsInvulnerable()) << "from the moment the jump animation begins";
    boss->TakeDamage(100);
    // The plain test phase has no jump clip to fire this event, so the test calls it by hand.
    // Until then the boss is in the jumping state but has not left the ground, and already ignores
    // hits.
    phase->PerformJump();  // the jump animation's event
    StepSeconds(2);
    boss->TakeDamage(100);
    EXPECT_EQ(boss->currentHealth, 350);
    EXPECT_FLOAT_EQ(bar->Value(), 350) << "the bar does not move";

    const int before = store->CurrentHealth();
    ASSERT_TRUE(StepUntil([&] { return phase->isLanded; }, 400));
    EXPECT_FALSE(boss->IsInvulnerable());
    EXPECT_EQ(before - store->CurrentHealth(), 50) << "the slam lands on the hero who stood on the mark";
    // 350 - 30 = 320, so neither of the two hits of 100 made during the jump was stored up and
    // applied on landing.
    boss->TakeDamage(30);
    EXPECT_EQ(boss->currentHealth, 320);

    phase->OnLandingComplete();  // the landing animation's event
    EXPECT_EQ(phase->currentState, game::RividiPhase2Controller::State::Idle);
    StepSeconds(3.05f);
    EXPECT_EQ(phase->currentState, game::RividiPhase2Controller::State::Attack) << "a spit after each jump";
}

TEST_F(RividiWorld, ABossKilledWhileRoutinesWaitLeavesNoPhaseBehind) {
    engine::ObjectTemplate::Register("TestStep", [](engine::Engine& e) { return e.CreateObject("TestStep"); });
    AwakeBoss({-9, 0});
    boss->TakeDamage(450);  // to phase 2
    StepSeconds(1);
    auto* dash = boss->activePhase->GetComponent<game::RividiPhase03Controller>();
    ASSERT_NE(dash, nullptr);
    // Set on the live phase during its idle, before the first dash needs something to leave as a
    // footprint. The bare TestStep object is enough, since only the waiting routine matters here.
    dash->stepPrefab = engine::ObjectTemplate::Find("TestStep");
    StepSeconds(3.2f);
    ASSERT_TRUE(dash->isJumping) << "dashing, its footprint routine waits between footprints";

    // The earlier 450 left 150, so 160 is fatal while the footprint routine is suspended. The
    // phase must be gone a frame later, but the body is still there after about 0.52 s and gone
    // after about 1.02 s.
    boss->TakeDamage(160);  // fatal
    EXPECT_TRUE(boss->IsBossDefeated());
    StepFrames(1);
    EXPECT_FALSE(boss->activePhase) << "the phase goes at once";
    engine::Ref<engine::SceneObject> alive = &boss->Object();
    StepSeconds(0.5f);
    EXPECT_TRUE(alive) << "the boss object stays for its death effect";
    StepSeconds(0.5f);
    EXPECT_FALSE(alive) << "then it is removed";
    EXPECT_TRUE(engine().FindObjectsOfType<game::RividiPhase03Controller>().empty());
    boss = nullptr;
}

TEST_F(RividiWorld, TheLevelWaitsForASleepingBossAfterItsTimer) {
    auto& scenes = engine().Scenes();
    // The scene is registered without a builder, so the test makes everything the level needs by
    // hand, including a new stats store, before the hero is created.
    scenes.Register("BossTestLevel", nullptr);
    scenes.LoadSceneImmediately("BossTestLevel");
    store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    Create("GameManager")->AddComponent<game::GameManager>();
    auto* level = Create("LevelManager")->AddComponent<game::LevelManager>();
    level->levelDuration = 1;
    MakeHero({-9, 0});  // far from the zone
    MakeBoss({6, 0});
    level->rividiBoss = boss;

    StepSeconds(3);
    EXPECT_LE(level->timer, 0);
    EXPECT_FALSE(boss->IsBossDefeated()) << "a sleeping boss is not beaten";
    EXPECT_FALSE(level->CompletionBegun());

    // Full health in one hit: a boss that never woke still takes damage. The 1.5 s outlasts the
    // removal, so the level is left with an empty boss slot instead of a living boss to ask.
    boss->TakeDamage(600);
    StepSeconds(1.5f);
    EXPECT_TRUE(level->CompletionBegun()) << "a removed boss counts as defeated";
}

}  // namespace
