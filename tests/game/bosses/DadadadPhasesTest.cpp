// Dadadad's phases and their pieces: the block that waits for the hero and the bite that
// lands only within reach, the alternating fans of water beams and the beam's once-per-entry
// hurt, the hop between two holes, the tentacle's lash, and phases short of holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/LineRenderer.h"
#include "game/bosses/DadadadTemplates.h"
#include "game/core/Damageable.h"
#include "tests/game/bosses/DadadadTestWorld.h"

namespace {

using bosses_test::DadadadWorld;
using engine::Vec2;

// AwakeBoss first puts the hero inside the zone to wake the boss, then moves them 5 units from
// hole 0, out of reach. The first wait covers 0.51 s of appearing and 3 s of idling, with 0.1 s to
// spare.
TEST_F(DadadadWorld, AHeroWhoKeepsAwayFindsTheFirstPhaseBlockingUntilTheyComeWithinReach) {
    AwakeBoss({0, -5});
    auto* phase = boss->activePhase->GetComponent<game::DadadadPhase1Controller>();
    ASSERT_NE(phase, nullptr);
    auto* collider = phase->GetComponent<engine::Collider2D>();
    StepSeconds(0.51f + 3 + 0.1f);  // the appearance and the idle
    ASSERT_TRUE(phase->isBlocking);
    EXPECT_FALSE(collider->Enabled()) << "it cannot be hit";
    // The call goes straight to the phase and so bypasses the disabled collider. It shows that
    // blocking refuses damage by itself and that health stays at 1200.
    phase->TakeDamage(50);
    EXPECT_EQ(boss->currentHealth, 1200);
    EXPECT_TRUE(log().Contains("Dadadad is blocking. Damage ignored."));
    StepSeconds(5);
    EXPECT_TRUE(phase->isBlocking) << "however long the hero keeps away";

    MoveHero({0, -1.5f});
    StepFrames(2);
    EXPECT_FALSE(phase->isBlocking);
    StepSeconds(0.1f);
    EXPECT_TRUE(phase->GetComponent<engine::render::Animator>()->IsInState("Idle"));
    EXPECT_TRUE(collider->Enabled());
    // The bite's animation begins 2.08 s after the block ends.
    auto* animator = phase->GetComponent<engine::render::Animator>();
    // Works back to the moment the hero came within reach by taking off the 0.1 s and the two
    // frames stepped since. The tolerance of 0.05 s, three frames, absorbs the rounding to whole
    // frames.
    const float unblocked = engine::Time::time() - 0.1f - 2.0f / 60;
    ASSERT_TRUE(StepUntil([&] { return animator->IsInState("Attack"); }, 300));
    EXPECT_NEAR(engine::Time::time() - unblocked, 2.08f, 0.05f);
    phase->TakeDamage(50);
    EXPECT_EQ(boss->currentHealth, 1150) << "uncurled, it takes hits again";
}

TEST_F(DadadadWorld, TheBiteLandsOnlyOnAHeroWithinReachWhenItIsCalled) {
    struct Case {
        float distance;
        int cost;
    };
    // The reach is pinned between 1.9 and 2.6 units. The event is called directly, so the cost
    // depends on the distance at that moment and not on when the animation would play.
    for (const Case c : {Case{1.5f, 40}, Case{1.9f, 40}, Case{2.6f, 0}}) {
        AwakeBoss({0, -c.distance});
        auto* phase = boss->activePhase->GetComponent<game::DadadadPhase1Controller>();
        ASSERT_NE(phase, nullptr);
        StepFrames(2);
        const int before = HeroHealth();
        phase->DealDamage();  // the bite animation's event
        EXPECT_EQ(before - HeroHealth(), c.cost) << "at " << c.distance;
        engine::Destroy(&boss->Object());
        engine::Destroy(hero);
        StepFrames(2);
    }
}

TEST_F(DadadadWorld, TheFirstPhaseNeverComesUpTwiceInARowAtTheSameHole) {
    AwakeBoss({0, -5});
    auto* phase = boss->activePhase->GetComponent<game::DadadadPhase1Controller>();
    ASSERT_NE(phase, nullptr);
    // Shortened so that at least eight changes of hole fit into the 60 s allowed to the loop
    // below.
    phase->idleDuration = 0.1f;
    phase->disappearDuration = 0.1f;
    std::vector<int> holes{phase->lastSpawnIndex};
    for (int f = 0; f < 60 * 60 && holes.size() < 12; ++f) {
        // The hero stands by every hole it comes up at, so it never blocks for long.
        MoveHero(phase->GetTransform().Position().xy() + Vec2{0, -1});
        StepFrames(1);
        if (phase->lastSpawnIndex != holes.back()) holes.push_back(phase->lastSpawnIndex);
    }
    ASSERT_GE(holes.size(), 8u);
    EXPECT_EQ(holes.front(), 0) << "it comes up first at hole 0";
    for (size_t i = 1; i < holes.size(); ++i) EXPECT_NE(holes[i], holes[i - 1]);
    EXPECT_GT(std::set<int>(holes.begin(), holes.end()).size(), 2u) << "every hole is used";
}

TEST_F(DadadadWorld, TheBeamPhaseAlternatesFansOfThreeAndTwoBeamsStartingWithThree) {
    AwakeBoss({9, -6});
    HitAndSettle(400);
    auto* phase = boss->activePhase->GetComponent<game::DadadadPhase2Controller>();
    ASSERT_NE(phase, nullptr);
    // With the mouth turned by 30 degrees, beams aimed at fixed world angles would fail the checks
    // below.
    phase->beamSpawnPoint->GetTransform().SetLocalRotation(30);  // the mouth's own direction counts
    // Collects the turn of each live beam relative to the mouth, in ascending order. The remainder
    // brings angles into -180 to 180: a beam reported at 310 degrees gives 280 after subtracting
    // 30, which becomes -80.
    auto fan = [&] {
        std::vector<float> turns;
        for (const auto& beam : phase->activeBeams)
            if (beam) turns.push_back(std::remainder(beam->GetTransform().Rotation() - 30, 360.0f));
        std::sort(turns.begin(), turns.end());
        return turns;
    };
    // Appear 0.45, idle 2, precast 0.5, then the volley 0.25 s into the attack (the phase came
    // up 0.1 s ago).
    StepSeconds(0.45f + 2 + 0.5f + 0.1f);
    EXPECT_TRUE(phase->activeBeams.empty());
    StepSeconds(0.1f);
    const std::vector<float> first = fan();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NEAR(first[0], -80, 0.01f);
    EXPECT_NEAR(first[1], 0, 0.01f);
    EXPECT_NEAR(first[2], 80, 0.01f);
    // The rest of the round: attack 3, idle 1, sink 0.22 + 1; the next round up to its volley.
    const std::vector<engine::Ref<engine::SceneObject>> firstBeams = phase->activeBeams;
    StepSeconds(3 + 1 + 0.22f + 1 + 0.45f + 2 + 0.5f + 0.3f);
    const std::vector<float> second = fan();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(second[0], -45, 0.01f);
    EXPECT_NEAR(second[1], 45, 0.01f);
    for (const auto& old : firstBeams) EXPECT_FALSE(old) << "a beam lives 2.75 s";
    // A full round lasts 8.17 s, so 8.2 s lands at nearly the same point of the third round,
    // shortly after its volley and well within the 2.75 s life of its beams.
    StepSeconds(8.2f);
    EXPECT_EQ(fan().size(), 3u) << "three again";
}

TEST_F(DadadadWorld, ABeamHurtsOncePerEntry) {
    MakeHero({5, 0});
    StepFrames(2);
    engine::SceneObject* beam = engine::Instantiate(engine::ObjectTemplate::Find("TestWaterBeam"), {0, 0, 0}, 0);
    engine::Ref<engine::SceneObject> alive = beam;
    const auto* line = beam->GetComponent<engine::render::LineRenderer>();
    EXPECT_FLOAT_EQ(line->GetPosition(1).y, -20) << "20 units down its -y";
    const int start = HeroHealth();
    // The beam runs from the origin straight down to y = -20, so (0, -6) is inside it and x = 3 is
    // outside. The steps after creation add up to 1 + 0.2 + 0.2 + 1.4 = 2.8 s, just past the
    // beam's life.
    MoveHero({0, -6});
    StepSeconds(1);
    EXPECT_EQ(start - HeroHealth(), 10) << "standing in it costs 10 once";
    MoveHero({3, -6});
    StepSeconds(0.2f);
    MoveHero({0, -6});
    StepSeconds(0.2f);
    EXPECT_EQ(start - HeroHealth(), 20) << "stepping out and back in costs 10 again";
    StepSeconds(1.4f);
    EXPECT_FALSE(alive) << "gone after 2.75 s";
}

TEST_F(DadadadWorld, TheLastPhaseHopsBetweenHolesOneAndTwoOnly) {
    AwakeBoss({0, -5});
    // 1200 - 800 = 400, which goes straight from the first phase to the last.
    HitAndSettle(800);
    auto* phase = boss->activePhase->GetComponent<game::DadadadPhase3Controller>();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->lastSpawnIndex, 1);
    StepSeconds(3);
    EXPECT_EQ(phase->lastSpawnIndex, 1) << "it stays up while the hero keeps away";
    std::vector<int> holes{1};
    for (int f = 0; f < 60 * 40; ++f) {
        // Keeping the hero 2 units below the phase wherever it surfaces sets off hop after hop.
        // The 2400 frames give 40 s, in which at least five hops must happen.
        MoveHero(phase->GetTransform().Position().xy() + Vec2{0, -2});
        StepFrames(1);
        if (phase->lastSpawnIndex != holes.back()) holes.push_back(phase->lastSpawnIndex);
    }
    ASSERT_GE(holes.size(), 6u);
    for (size_t i = 0; i < holes.size(); ++i) EXPECT_EQ(holes[i], i % 2 == 0 ? 1 : 2);
}

TEST_F(DadadadWorld, PhasesShortOfHolesReportItAndStayPut) {
    struct Case {
        int damage;  // to the phase
        size_t holes;
        const char* error;
    };
    // The damage picks the phase: none keeps the first, 400 brings the second and 800 the third.
    // The first two are given no holes. The last is given two, one short of the three it asks for,
    // although it hops between only two of them.
    const Case cases[] = {
        {0, 0, "DadadadPhase1Controller: No spawn points assigned."},
        {400, 0, "DadadadPhase2Controller: нет точек спавна!"},
        {800, 2, "DadadadPhase3Controller: нужно минимум 3 точки спавна!"},
    };
    for (const Case& c : cases) {
        MakeHero({0, -2});
        MakeBoss(0, c.holes);
        StepFrames(3);
        if (c.damage > 0) HitAndSettle(c.damage);
        ASSERT_TRUE(boss->activePhase) << c.error;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error));
        const Vec2 before = boss->activePhase->GetTransform().Position().xy();
        // Ten seconds is longer than a whole 8.17 s round of the beam phase, so a phase that still
        // ran its cycle would have had time to move.
        StepSeconds(10);
        EXPECT_EQ(boss->activePhase->GetTransform().Position().xy(), before) << c.error;
        engine::Destroy(&boss->Object());
        engine::Destroy(hero);
        StepFrames(2);
    }
}

TEST_F(DadadadWorld, ATentacleLashesTheHeroOnItsLineOncePerStrike) {
    MakeHero({0, -8});
    MakeBoss();
    engine::SceneObject* t = boss->tentacles.front().Get();
    auto* tentacle = t->GetComponent<game::TentacleController>();
    // Tentacles are created inactive, so only this one can strike. The hero's starting place,
    // which lies on the root of another tentacle, costs nothing.
    t->SetActive(true);
    StepFrames(2);
    const Vec2 root = t->GetTransform().Position().xy();
    struct Case {
        Vec2 at;
        int cost;
    };
    // The tentacle's line rises 3 units from its root. The first place is on it, 2 units up; the
    // second is level with it but 1.5 units to the side. The event is called twice in one lash, so
    // a cost of 20 rather than 40 shows that a strike counts once.
    for (const Case c : {Case{root + Vec2{0, 2}, 20}, Case{root + Vec2{1.5f, 1}, 0}}) {
        MoveHero(c.at);
        StepSeconds(3.1f);  // into the lash
        ASSERT_TRUE(tentacle->IsLashing());
        const int before = HeroHealth();
        tentacle->DealDamage();
        tentacle->DealDamage();
        EXPECT_EQ(before - HeroHealth(), c.cost);
        StepSeconds(0.8f);
    }
}

TEST_F(DadadadWorld, TheRealTemplatesAreHitByTheHerosWeaponsOnlyWhenShown) {
    game::RegisterDadadadTemplates();
    MakeHero({0, -2});
    engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kBossDadadadTemplate), {0, 0, 0});
    boss = o->GetComponent<game::BossDadadadController>();
    ASSERT_NE(boss, nullptr);
    EXPECT_GE(boss->spawnPoints.size(), 3u);
    EXPECT_FALSE(boss->tentacles.empty());
    EXPECT_NE(o->Tag(), "Boss") << "weapons must not find the sleeping boss";
    // Must be set before the first frames run, so that the hero standing in the zone wakes the
    // boss at once.
    boss->triggerActivationDelay = 0;
    StepFrames(3);
    ASSERT_TRUE(boss->activePhase);
    auto* body = boss->activePhase->GetComponent<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    // Goes through the general hit path on the phase's collider, not through a direct call to the
    // phase. The drop from 1200 to 1175 shows that a hit on the shown phase reaches the boss's own
    // health.
    EXPECT_TRUE(game::DealHit(*body, {.amount = 25}));
    EXPECT_EQ(boss->currentHealth, 1175);
}

}  // namespace
