// Ridorere's pieces: webs that slow the hero only while they lie under him, web balls that
// burst into webs, the fan, the swarms that bounce off walls and pass through the hero, the
// scuttle's touch, and the rampage's first-frame bite and spray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/bosses/BossRidorereTransition01.h"
#include "game/bosses/RidorereBugFlow.h"
#include "game/bosses/RidorereBullet.h"
#include "game/bosses/RidorereBullet3.h"
#include "game/bosses/RidorereWeb.h"
#include "tests/game/bosses/RidorereTestWorld.h"

namespace {

using bosses_test::RidorereWorld;
using engine::Vec2;

// Exercises the boss's attack pieces in a stepped game world and checks hero health, slowing,
// knockback and live object counts against fixed timings. Spawn builds a piece from its registered
// template at a point, while the fixture's MakeHero and MakeBoss build the larger actors. Those
// two calls also fill the shared pointers store's tests rely on, namely move, health, heroBody and
// boss, so they must come before any use of them. Damage is measured as the health noted
// beforehand minus the health after stepping. Timings are pinned by checking just before and just
// after the expected moment.
engine::SceneObject* Spawn(const char* name, Vec2 at) {
    return engine::Instantiate(engine::ObjectTemplate::Find(name), engine::Vec3(at));
}

// All cases share one hero, so each must end with him free of webs before the next begins.
TEST_F(RidorereWorld, AWebSlowsTheHeroOnlyWhileItLiesUnderHim) {
    enum class End { WalksOut, Removed, RunsOut };
    struct Case {
        const char* how;
        End end;
        bool secondWeb;  // a second web under the hero, left in place
    };
    const Case cases[] = {
        {"the hero walks out", End::WalksOut, false},
        {"the web is removed under him", End::Removed, false},
        {"the web runs out under him", End::RunsOut, false},
        {"one of two webs is removed", End::Removed, true},
    };
    MakeHero({0, 0});
    StepSeconds(1);  // standing still: asleep to the physics
    for (const Case& c : cases) {
        heroBody->SetPosition({0, 0});
        StepFrames(2);
        engine::SceneObject* web = Spawn("RidorereWeb", {0.3f, 0});
        engine::SceneObject* other = c.secondWeb ? Spawn("RidorereWeb", {-0.3f, 0}) : nullptr;
        StepFrames(3);
        ASSERT_TRUE(move->isSlowedByWeb) << c.how << ": a web that lands under a still hero holds him";
        EXPECT_FLOAT_EQ(move->webSlowMultiplier, 0.3f);

        switch (c.end) {
            case End::WalksOut: heroBody->SetPosition({6, 0}); break;
            case End::Removed: engine::Destroy(web); break;
            // The web has already aged three frames, so 7 s more takes it past its whole life of 7
            // s.
            case End::RunsOut: StepSeconds(7); break;
        }
        StepFrames(3);
        // The expected value is the secondWeb flag itself: losing one web frees the hero only if
        // no other still lies under him.
        EXPECT_EQ(move->isSlowedByWeb, c.secondWeb) << c.how;
        if (other) {
            engine::Destroy(other);
            StepFrames(3);
            EXPECT_FALSE(move->isSlowedByWeb) << c.how << ", then the other";
        }
        EXPECT_FLOAT_EQ(move->webSlowMultiplier, 1);
        // In the walk-out case the web is still alive at the origin. Left there, it would hold the
        // hero when the next case puts him back, and that case would fail to see him released.
        for (auto* left : engine().FindObjectsOfType<game::RidorereWeb>()) engine::Destroy(&left->Object());
        StepFrames(2);
    }
}

TEST_F(RidorereWorld, AWebFadesInLiesAndFadesOutOverSevenSeconds) {
    game::RidorereWeb web;
    struct Case {
        float age, alpha;
    };
    // The ages sample a 1 s fade-in, a hold until 5 s and a 2 s fade-out, so 6 s is halfway down
    // at 0.5. AlphaAt takes the age as an argument, so a bare web with no scene object is enough.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{5, 1}, Case{6, 0.5f}, Case{7, 0}})
        EXPECT_NEAR(web.AlphaAt(c.age), c.alpha, 1e-5f) << "at " << c.age << " s";
    EXPECT_FLOAT_EQ(web.TotalSeconds(), 7);
}

TEST_F(RidorereWorld, AWebBallThatHitsNothingBurstsAfterOneToTwoSecondsAndLeavesAWebLater) {
    MakeHero({0, -6});
    struct Case {
        bool initialized;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        engine::SceneObject* o = Spawn("RidorereWebBall", {-9, 2});
        auto* ball = o->GetComponent<game::RidorereBullet>();
        if (c.initialized) ball->Initialize({1, 0.0001f});
        float age = 0;
        // The 3 s cap keeps a ball that never bursts from hanging the test; the assertion after
        // the loop then reports it.
        while (!ball->isDestroyed && age < 3) {
            StepFrames(1);
            age += 1.0f / 60;
        }
        ASSERT_TRUE(ball->isDestroyed);
        // Age grows in whole frames of about 0.0167 s, so the 0.02 s margin allows for one frame
        // of rounding at either end.
        EXPECT_GE(age, 1 - 0.02f);
        EXPECT_LE(age, 2 + 0.02f);
        const Vec2 burst = o->GetTransform().Position().xy();
        EXPECT_NEAR(burst.y, 2, 0.01f) << (c.initialized ? "along its direction" : "never aimed: along +x");
        // More than 9.5 units from the start at x -9, which must hold even for the shortest flight
        // of about 1 s.
        EXPECT_GT(burst.x, -9 + 9.5f);
        StepSeconds(0.3f);
        EXPECT_TRUE(engine().FindObjectsOfType<game::RidorereWeb>().empty()) << "the web comes 0.4 s after the burst";
        // Together with the 0.3 s above this makes 0.45 s, so the two checks close in on the 0.4 s
        // delay from both sides.
        StepSeconds(0.15f);
        auto webs = engine().FindObjectsOfType<game::RidorereWeb>();
        ASSERT_EQ(webs.size(), 1u);
        EXPECT_NEAR(engine::Vec2::Distance(webs.front()->GetTransform().Position().xy(), burst), 0, 0.01f);
        // A web left behind would break the next case, which expects to find none 0.3 s after its
        // own burst.
        engine::Destroy(&webs.front()->Object());
        StepFrames(2);
    }
}

TEST_F(RidorereWorld, AWebBallHurtsTheHeroItTouchesAndBurstsThere) {
    MakeHero({0, 0});
    StepFrames(2);
    const int before = store->CurrentHealth();
    engine::SceneObject* o = Spawn("RidorereWebBall", {-3, 0});
    auto* ball = o->GetComponent<game::RidorereBullet>();
    ball->Initialize({1, 0});
    ASSERT_TRUE(StepUntil([&] { return ball->isDestroyed; }, 60));
    EXPECT_EQ(before - store->CurrentHealth(), 10);
    // Longer than the 0.4 s between burst and web, with a few frames left for the web to take hold
    // of the hero.
    StepSeconds(0.5f);
    EXPECT_TRUE(move->isSlowedByWeb) << "and the hero stands in its web";
}

TEST_F(RidorereWorld, TheFanIsFiveBallsTwentyFiveDegreesApartCentredOnTheHero) {
    MakeHero({-3, -4});
    MakeBoss({2, 1});
    StepFrames(2);
    boss->ActivatePhase(1);
    auto* phase = boss->activePhase->GetComponent<game::RidorerePhase2Controller>();
    ASSERT_NE(phase, nullptr);
    phase->ShootAtPlayer();
    const Vec2 from = phase->bulletSpawnPoint->GetTransform().Position().xy();
    const Vec2 aim = (hero->GetTransform().Position().xy() - from).Normalized();
    std::vector<float> turns;
    // No frame is stepped after the shot, so the directions are read as they were launched, before
    // flight or impact can change the set of balls.
    for (game::RidorereBullet* b : engine().FindObjectsOfType<game::RidorereBullet>()) {
        const Vec2 d = b->targetDirection;
        // The cross product over the dot product gives the signed turn from the aim, positive
        // counterclockwise. For an aim of (1, 0) and a ball toward (0, 1) that is atan2(1, 0), or
        // 90 degrees.
        turns.push_back(std::atan2(aim.x * d.y - aim.y * d.x, Vec2::Dot(aim, d)) * engine::math::Rad2Deg);
    }
    // Sorting makes the comparison independent of the order in which the engine returns the balls.
    std::sort(turns.begin(), turns.end());
    const std::vector<float> expected{-50, -25, 0, 25, 50};
    ASSERT_EQ(turns.size(), expected.size());
    for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], expected[i], 0.01f);
}

TEST_F(RidorereWorld, ASwarmBouncesOffTheWallsPassesThroughTheHeroAndStingsAtMostOncePerSecond) {
    // A walled box 10 × 6.
    MakeWall({5.5f, 0}, {1, 8});
    MakeWall({-5.5f, 0}, {1, 8});
    MakeWall({0, 3.5f}, {12, 1});
    MakeWall({0, -3.5f}, {12, 1});
    MakeHero({9, 0});  // outside the box until the sting
    engine::SceneObject* o = Spawn("RidorereBugFlow", {0, 0});
    auto* swarm = o->GetComponent<game::RidorereBugFlow>();
    // Normalized, this is (2, -1) / √5, about (0.894, -0.447). From the centre that line reaches x
    // 5 at y -2.5, short of the floor at -3, so the right wall is met first and only x should
    // change sign.
    swarm->moveDirection = Vec2{1, -0.5f}.Normalized();
    StepFrames(1);

    // Against the right wall: mirrored on its normal, x turns back, y keeps going.
    ASSERT_TRUE(StepUntil([&] { return swarm->moveDirection.x < 0; }, 120)) << "it reached the wall and bounced";
    EXPECT_NEAR(swarm->moveDirection.x, -2 / std::sqrt(5.0f), 1e-3f);
    EXPECT_NEAR(swarm->moveDirection.y, -1 / std::sqrt(5.0f), 1e-3f);
    // Round the box for a while: it never leaves it.
    for (int f = 0; f < 600; ++f) {
        StepFrames(1);
        const Vec2 p = o->GetTransform().Position().xy();
        // The limits are the walls' inner faces: 5.5 less half a width of 1 is 5, and 3.5 less 0.5
        // is 3. The swarm's centre is what is tested.
        ASSERT_LT(std::fabs(p.x), 5.0f) << "frame " << f;
        ASSERT_LT(std::fabs(p.y), 3.0f) << "frame " << f;
    }

    // Crawling over a hero who stands still: stung at once, then once a second; never shoved.
    swarm->moveSpeed = 0.05f;
    const int before = store->CurrentHealth();
    heroBody->SetPosition({-2, -1});
    // Both bodies go to the same point. At 0.05 units per second the swarm drifts only about 0.125
    // units in 2.5 s, so it stays over the hero throughout.
    o->GetComponent<engine::Body2D>()->SetPosition({-2, -1});
    for (int f = 0; f < 150; ++f) {
        // Clearing the hero's own invulnerability each frame leaves the swarm's cooldown as the
        // only limit on the stings counted below.
        KeepHeroHittable();
        StepFrames(1);
    }
    EXPECT_EQ(before - store->CurrentHealth(), 3 * 30) << "2.5 s inside: stings at 0, 1 and 2 s";
    EXPECT_LT(Vec2::Distance(heroBody->Position(), {-2, -1}), 0.05f) << "its solid ball meets walls only";
}

TEST_F(RidorereWorld, TheChangeToTheSecondPhaseReleasesThreeSwarmsOnceAndWarnsWithoutItsPoints) {
    engine::SceneObject* fx = Spawn("RidorerePhaseChange", {0, 0});
    ASSERT_NE(fx->GetComponent<game::BossRidorereTransition01>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !engine().FindObjectsOfType<game::RidorereBugFlow>().empty(); }, 60))
        << "its animation releases them";
    EXPECT_EQ(engine().FindObjectsOfType<game::RidorereBugFlow>().size(), 3u);
    // A direct second call after the animation has already released the swarms; the count must
    // stay at three.
    fx->GetComponent<game::BossRidorereTransition01>()->SpawnBugFlows();
    StepFrames(1);
    EXPECT_EQ(engine().FindObjectsOfType<game::RidorereBugFlow>().size(), 3u) << "once";

    // This component gets the swarm template but no spawn points, so it must log its warning,
    // which says in Russian that not all required references are assigned, and add nothing to the
    // three swarms already present.
    auto* bare = Create("Transition")->AddComponent<game::BossRidorereTransition01>();
    bare->bugFlowPrefab = engine::ObjectTemplate::Find("RidorereBugFlow");
    bare->SpawnBugFlows();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Не назначены все необходимые ссылки в BossRidorereTransition01."));
    EXPECT_EQ(engine().FindObjectsOfType<game::RidorereBugFlow>().size(), 3u);
}

TEST_F(RidorereWorld, TheScuttleHurtsFifteenAtMostOncePerSecondAndPushesTheHeroDirectlyAway) {
    MakeHero({-9, -5});
    MakeBoss({0, 0});
    StepFrames(2);
    boss->ActivatePhase(0);
    auto* phase = boss->activePhase->GetComponent<game::RidorerePhase1Controller>();
    ASSERT_NE(phase, nullptr);
    ASSERT_TRUE(StepUntil([&] { return phase->isRunning; }, 60 * 4)) << "idle 2 s, attack 1 s, then the run";
    const int before = store->CurrentHealth();
    int pushes = 0;
    for (int f = 0; f < 90; ++f) {  // 1.5 s of the 2 s run, the hero kept beside it
        const Vec2 at = phase->GetTransform().Position().xy();
        // Putting the hero back 0.9 to the right each frame cancels both the run and any
        // knockback. It also fixes the direction of the push, which must therefore have a positive
        // x.
        heroBody->SetPosition(at + Vec2{0.9f, 0});
        KeepHeroHittable();
        const float timer = move->knockbackTimer;
        StepFrames(1);
        // The timer was read before the step, so a rise means a new push began in this frame.
        // Counting rises rather than nonzero values keeps one long push from being counted many
        // times.
        if (move->knockbackTimer > timer) {
            ++pushes;
            EXPECT_GT(move->knockbackForce.x, 0) << "away from the queen";
            EXPECT_NEAR(move->knockbackForce.Magnitude(), 10, 0.5f);
        }
    }
    EXPECT_EQ(before - store->CurrentHealth(), 2 * 15) << "hits at 0 and 1 s";
    EXPECT_EQ(pushes, 2);
    EXPECT_TRUE(log().Contains("Boss dealt 15 damage to the player."));
}

TEST_F(RidorereWorld, TheRampageBitesAndSpraysOnItsFirstFrameThenAThornEveryTwoSeconds) {
    MakeHero({0, -1.5f});
    MakeBoss({0, 0});
    StepFrames(2);
    boss->ActivatePhase(2);
    auto* phase = boss->activePhase->GetComponent<game::RidorerePhase3Controller>();
    ASSERT_NE(phase, nullptr);
    using State = game::RidorerePhase3Controller::State;
    // Counts only thorns still in the scene, so a thorn that was spent early would lower the
    // figure.
    auto thorns = [&] { return engine().FindObjectsOfType<game::RidorereBullet3>().size(); };
    const int before = store->CurrentHealth();
    // The idle lasts about 3 s: at 2.9 s nothing may have happened yet, and the state must change
    // within the next 30 frames.
    StepSeconds(2.9f);
    EXPECT_EQ(phase->currentState, State::Idle);
    EXPECT_EQ(thorns(), 0u);
    EXPECT_EQ(store->CurrentHealth(), before);
    // Stepping stops as soon as the state changes, so the checks that follow describe the opening
    // of the attack and not a later moment.
    ASSERT_TRUE(StepUntil([&] { return phase->currentState == State::Attack; }, 30));
    EXPECT_EQ(thorns(), 1u) << "the first thorn leaves on the rampage's first frame";
    EXPECT_EQ(before - store->CurrentHealth(), 10) << "and the hero within reach is bitten at once";
    // Away from the hero's reach of thorns (they fly outward), one more every 2 s.
    heroBody->SetPosition({-11, 6});
    StepSeconds(1.9f);
    EXPECT_EQ(thorns(), 1u);
    // This brings the time since the attack began to 2.1 s, just past the 2 s interval, after 1.9
    // s showed no second thorn.
    StepSeconds(0.2f);
    EXPECT_EQ(thorns(), 2u);
}

TEST_F(RidorereWorld, AThornCostsTwentyFiveAndBreaksOnRocks) {
    MakeHero({2, 0});
    MakeWall({-2, 0}, {1, 4});
    StepFrames(2);
    const int before = store->CurrentHealth();
    // The first thorn flies right to the hero at x 2, the second left to the rock, whose near face
    // is at -1.5. In 0.6 s at speed 6 a thorn covers 3.6 units, enough for either.
    for (float vx : {6.0f, -6.0f}) {
        engine::SceneObject* o = Spawn("RidorereThorn", {0, 0});
        o->GetComponent<engine::Body2D>()->SetVelocity({vx, 0});
        // The reference turns false once its object is destroyed, where the raw pointer could not
        // be tested.
        engine::Ref<engine::SceneObject> alive = o;
        StepSeconds(0.6f);
        EXPECT_FALSE(alive) << (vx > 0 ? "spent on the hero" : "broken on the rock");
    }
    // The total spans both thorns, so it also shows that the one broken on the rock cost the hero
    // nothing.
    EXPECT_EQ(before - store->CurrentHealth(), 25);
}

}  // namespace
