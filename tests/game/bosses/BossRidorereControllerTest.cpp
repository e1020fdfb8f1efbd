// Ridorere's side of the boss pattern: logged arming and waking, one transition at a time with
// the next phase brought in early, damage that keeps counting meanwhile, a death that runs
// once, and a dead queen that never fights again, whatever routine still waits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UI.h"
#include "game/levels/LevelManager.h"
#include "tests/game/bosses/RidorereTestWorld.h"

namespace {

using bosses_test::RidorereWorld;

// The steps straddle each deadline. One frame and 1.9 s stay just short of the 2 s arming delay,
// and 0.2 s more brings the clock to about 2.12 s. The hero never moves, so the boss must notice
// someone already standing in the zone. She wakes at 2 s at the earliest, so the last 1.05 s ends
// after her one-second emergence whichever frame woke her.
TEST_F(RidorereWorld, SheLogsHerArmingAndWakingAndComesOutASecondAfterTheHeroWalksIn) {
    MakeHero({0, -2.5f});
    MakeBoss();
    boss->triggerActivationDelay = 2;
    StepFrames(1);
    EXPECT_TRUE(log().Contains("Trigger will be activated in 30 seconds...")) << "the text is fixed";
    StepSeconds(1.9f);
    EXPECT_FALSE(boss->isActivated) << "the hero stands in the zone, but it is not armed yet";
    StepSeconds(0.2f);
    EXPECT_TRUE(log().Contains("Trigger is now active!"));
    EXPECT_TRUE(boss->isActivated);
    EXPECT_TRUE(log().Contains("Boss activation triggered!"));
    EXPECT_EQ(LivePhase(), "");
    StepSeconds(1.05f);
    EXPECT_EQ(LivePhase(), "RidorerePhase0");
}

TEST_F(RidorereWorld, OneTransitionAtATimeThePhaseComesInEarlyAndBandChangesWaitOutThePause) {
    AwakeBoss();
    StepSeconds(1.1f);
    ASSERT_EQ(LivePhase(), "RidorerePhase0");

    // From 1800 health this leaves 1100, which lies in the band of phase 1. The index changes
    // inside TakeDamage itself, while the phase object follows by a timed routine, so for a while
    // index and live phase disagree.
    boss->TakeDamage(700);
    EXPECT_EQ(boss->currentHealth, 1100);
    EXPECT_TRUE(boss->isTransitioning);
    EXPECT_EQ(boss->currentPhaseIndex, 1) << "the index moves at once";
    EXPECT_EQ(LivePhase(), "") << "the old phase goes at once";
    EXPECT_TRUE(log().Contains("Boss transitioning to phase 2..."));

    boss->TakeDamage(600);
    EXPECT_EQ(boss->currentHealth, 500) << "damage keeps counting during a transition";
    EXPECT_EQ(log().Count("Boss transitioning to phase 3..."), 0) << "but starts no second one";

    // The steps bracket two deadlines counted from the first hit: the new phase at 0.528 s and the
    // end of the pause at 0.66 s. The checks fall at 0.5, 0.55 and 0.7 s.
    StepSeconds(0.5f);
    EXPECT_EQ(LivePhase(), "") << "0.528 s after the old phase vanished, not before";
    StepSeconds(0.05f);
    EXPECT_EQ(LivePhase(), "RidorerePhase1");
    EXPECT_TRUE(boss->isTransitioning) << "the rest of the pause, 0.132 s, still runs";
    boss->TakeDamage(1);
    EXPECT_EQ(log().Count("Boss transitioning to phase 3..."), 0);

    StepSeconds(0.15f);
    EXPECT_FALSE(boss->isTransitioning);
    EXPECT_EQ(LivePhase(), "RidorerePhase1") << "a band change that waited is not remembered";
    // The two one-point hits leave 498, still in the band entered at 500. Health alone does not
    // start the overdue transition; it takes a hit that lands after the pause has ended.
    boss->TakeDamage(1);
    EXPECT_TRUE(log().Contains("Boss transitioning to phase 3..."));
    StepSeconds(0.55f);
    EXPECT_EQ(LivePhase(), "RidorerePhase2");
    EXPECT_EQ(PhaseObjects(), 1u);
}

TEST_F(RidorereWorld, KilledInAnyPhaseOrTransitionSheDiesOnceAndNoPhaseComesBack) {
    struct Case {
        const char* when;
        float wait;      // seconds after waking
        int hit;         // then a hit that changes the band (0: none)
        float waitMore;  // and seconds after it
    };
    // A wait of 0.5 s falls inside the one-second emergence and 1.1 s just after it. After a band
    // change, 0.1 s comes before the new phase, 0.55 s between its arrival at 0.528 s and the end
    // of the pause at 0.66 s, and 1.5 s after both.
    const Case cases[] = {
        {"while coming out", 0.5f, 0, 0},
        {"in phase 0", 1.5f, 0, 0},
        {"in phase 1", 1.1f, 700, 1.5f},
        {"in phase 2", 1.1f, 1300, 1.5f},
        {"before the new phase comes in", 1.1f, 700, 0.1f},
        {"after the new phase came in, in the rest of the pause", 1.1f, 700, 0.55f},
    };
    for (const Case& c : cases) {
        AwakeBoss();
        health->isInvulnerable = true;  // the swarms of earlier cases are still about
        StepSeconds(c.wait);
        if (c.hit > 0) boss->TakeDamage(c.hit);
        if (c.waitMore > 0) StepSeconds(c.waitMore);
        // Read before the fatal hit, so that a failure message tells which state she died in.
        const bool transitioning = boss->isTransitioning;
        engine::Ref<engine::SceneObject> alive = &boss->Object();
        // Without this, defeat messages from earlier cases would add to the count of one expected
        // below.
        log().Clear();

        boss->TakeDamage(boss->currentHealth);
        EXPECT_TRUE(boss->IsBossDefeated()) << c.when;
        EXPECT_TRUE(boss->isDead) << c.when;
        boss->TakeDamage(50);
        EXPECT_EQ(boss->currentHealth, 0) << c.when << ": later hits are ignored";
        StepFrames(1);
        // The routine that would have brought a phase in half a second later finds a dead boss.
        bool phaseSeen = false;
        // At 60 frames a second this watches for about 1.83 s, past the moment when any waiting
        // phase would have come in, yet short of the removal at 2 s. The 0.3 s after the loop then
        // crosses that limit.
        for (int f = 0; f < 110; ++f) {
            phaseSeen = phaseSeen || PhaseObjects() > 0;
            StepFrames(1);
        }
        EXPECT_FALSE(phaseSeen) << c.when << (transitioning ? " (during a transition)" : "");
        EXPECT_TRUE(alive) << c.when << ": the body stays for the death effect";
        StepSeconds(0.3f);
        EXPECT_FALSE(alive) << c.when << ": removed after 2 s";
        EXPECT_EQ(log().Count("Boss has been defeated!"), 1) << c.when;

        boss = nullptr;
        engine::Destroy(hero);
        StepFrames(2);
    }
}

TEST_F(RidorereWorld, TheHiveLevelHoldsTheQueenWithHerNamedBarAndTheDunesHoldRividi) {
    struct Case {
        const char* scene;
        // A pointer to member lets one loop read either boss slot of the level manager. The slot
        // is typed as a plain component, hence the cast below, which gives null for an empty slot
        // or another type.
        engine::Ref<engine::Component> game::LevelManager::*slot;
        const char* name;
    };
    for (const Case& c : {Case{"Level13", &game::LevelManager::ridorereBoss, "Ridorere"},
                          Case{"Level11", &game::LevelManager::rividiBoss, "Rividi"}}) {
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately(c.scene));
        StepFrames(2);
        auto* level = engine::FindObjectOfType<game::LevelManager>();
        ASSERT_NE(level, nullptr) << c.scene;
        auto* placed = dynamic_cast<game::BossController*>((level->*c.slot).Get());
        ASSERT_NE(placed, nullptr) << c.scene;
        EXPECT_STREQ(placed->BossName(), c.name);
        ASSERT_TRUE(placed->healthBar) << c.scene;
        bool named = false;
        for (engine::ui::Text* t : engine().FindObjectsOfType<engine::ui::Text>(true)) named = named || t->GetText() == c.name;
        EXPECT_TRUE(named) << c.scene << ": the bar carries the boss's name";
    }
}

}  // namespace
