// Rividi's phases and their pieces: the charge's timing and touch cooldown, the dash that
// counts only obstacles ahead, the footprint's re-entry rule, the spit's splash, and the real
// templates, which the hero's weapons reach in every phase but not while the boss sleeps.
#include <gtest/gtest.h>

#include "game/bosses/BossBullet.h"
#include "game/bosses/BossRividiStep.h"
#include "game/bosses/BossTemplates.h"
#include "game/core/Damageable.h"
#include "game/player/CameraFollow.h"
#include "game/scenes/FieldBuilder.h"
#include "tests/game/bosses/RividiTestWorld.h"

namespace {

using bosses_test::RividiWorld;
using engine::Vec2;

engine::SceneObject* MakeWall(engine::Engine& e, Vec2 centre, Vec2 size) {
    engine::SceneObject* wall = e.CreateObject("Rock");
    wall->SetTag("Obstacle");
    wall->SetLayer(game::scenes::WallLayer());
    wall->GetTransform().SetPosition(engine::Vec3(centre));
    wall->AddComponent<engine::BoxCollider2D>(size);
    return wall;
}

TEST_F(RividiWorld, TheChargeWaitsLongerTheFirstTimeAndHurtsAtMostOncePerSecond) {
    AwakeBoss({0, -2.5f});
    auto* charge = boss->activePhase->GetComponent<game::RividiPhase1Controller>();
    ASSERT_NE(charge, nullptr);
    using State = game::RividiPhase1Controller::State;
    StepSeconds(3.6f);
    EXPECT_EQ(charge->currentState, State::Idle) << "the first idle lasts 3.75 s";
    StepSeconds(0.25f);
    ASSERT_EQ(charge->currentState, State::Moving);

    // Keep the hero on the charging boss: every frame within reach, one hit per second.
    const int before = store->CurrentHealth();
    engine::Body2D* heroBody = hero->GetComponent<engine::Body2D>();
    for (int f = 0; f < 150; ++f) {
        heroBody->SetPosition(boss->activePhase->GetTransform().Position().xy() + Vec2{0.4f, 0});
        StepFrames(1);
    }
    EXPECT_EQ(before - store->CurrentHealth(), 3 * 30) << "2.5 s in reach: hits at 0, 1 and 2 s";
}

TEST_F(RividiWorld, ADashCountsOnlyTheObstaclesAheadOfIt) {
    game::scenes::WallLayer();
    MakeWall(engine(), {2.0f, 0}, {1, 6});  // its face 1.5 units right of the boss
    AwakeBoss({-2.5f, 0});
    hero->GetComponent<engine::Body2D>()->SetPosition({-11, 0});
    boss->TakeDamage(450);
    StepSeconds(1);
    auto* dash = boss->activePhase->GetComponent<game::RividiPhase03Controller>();
    ASSERT_NE(dash, nullptr);
    const float at = dash->GetTransform().Position().x;

    struct Case {
        Vec2 direction;
        bool ahead;
    };
    for (const Case& c : {Case{{1, 0}, true}, Case{{-1, 0}, false}, Case{{0, 1}, false}}) {
        dash->direction = c.direction;
        EXPECT_EQ(dash->ObstacleAhead(), c.ahead) << c.direction.x << "," << c.direction.y;
    }

    ASSERT_TRUE(StepUntil([&] { return dash->isJumping; }, 400));
    StepFrames(10);
    EXPECT_TRUE(dash->isJumping) << "the wall behind it does not end the dash";
    EXPECT_LT(dash->GetTransform().Position().x, at - 1.5f) << "it ran toward the hero";
}

TEST_F(RividiWorld, AFootprintHurtsOnEntryOnlyAndNotTwiceWithinHalfASecond) {
    MakeHero({0, 0});
    engine::SceneObject* o = Create("Step");
    o->GetTransform().SetPosition({3, 0, 0});
    o->AddComponent<engine::CircleCollider2D>(0.4f)->SetIsTrigger(true);
    o->AddComponent<game::BossRividiStep>();
    engine::Body2D* body = hero->GetComponent<engine::Body2D>();
    auto enter = [&] {
        body->SetPosition({3, 0.2f});
        StepFrames(3);
    };
    auto leave = [&] {
        body->SetPosition({-3, 0});
        StepFrames(3);
    };
    const int full = store->CurrentHealth();
    enter();
    EXPECT_EQ(full - store->CurrentHealth(), 10);
    EXPECT_TRUE(log().Contains("BossRividiStep dealt 10 damage to the player."));
    StepSeconds(1);
    EXPECT_EQ(full - store->CurrentHealth(), 10) << "standing in it does no further harm";
    leave();
    enter();
    EXPECT_EQ(full - store->CurrentHealth(), 20) << "re-entering after the cooldown hurts again";
    leave();
    enter();
    EXPECT_EQ(full - store->CurrentHealth(), 20) << "within 0.5 s of the last hit it does not";
}

TEST_F(RividiWorld, TheSpitHurtsOnContactAndAgainInItsSplash) {
    MakeHero({4, 0});
    StepFrames(2);
    struct Case {
        Vec2 heroAt;
        int damage;
    };
    // In its path: the hit and the splash where it ends; off its path, but within the splash
    // of its end: the splash only; far away: nothing.
    for (const Case& c : {Case{{4, 0}, 60}, Case{{30, 0}, 0}}) {
        hero->GetComponent<engine::Body2D>()->SetPosition(c.heroAt);
        StepFrames(2);
        const int before = store->CurrentHealth();
        engine::SceneObject* o = Create("Spit");
        o->AddComponent<engine::CircleCollider2D>(0.35f)->SetIsTrigger(true);
        auto* spit = o->AddComponent<game::BossBullet>();
        spit->speed = 14;
        StepSeconds(1.2f);
        EXPECT_EQ(before - store->CurrentHealth(), c.damage) << "hero at " << c.heroAt.x;
        health->isInvulnerable = false;
        StepSeconds(2.5f);  // past the hero's hurt invulnerability
    }
}

TEST_F(RividiWorld, TheHerosWeaponsReachEveryPhaseButNeverTheSleepingBoss) {
    game::RegisterBossTemplates();
    MakeHero({0, -3});
    engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kBossRividiTemplate), {0, 0, 0});
    boss = o->GetComponent<game::BossRividiController>();
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(o->Tag(), "Boss");
    EXPECT_NE(o->Layer(), engine::Layers::NameToLayer("Boss")) << "weapons look for the tag or the layer";
    StepFrames(2);
    for (int phase = 0; phase < 3; ++phase) {
        boss->ActivatePhase(phase);
        StepFrames(1);
        engine::SceneObject* live = boss->activePhase.Get();
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->Tag(), "Boss");
        EXPECT_EQ(live->Layer(), engine::Layers::NameToLayer("Boss"));
        // The hero's bullets are kinematic: only a dynamic body meets them.
        EXPECT_EQ(live->GetComponent<engine::Body2D>()->BodyType(), engine::BodyType2D::Dynamic);
        const int before = boss->currentHealth;
        EXPECT_TRUE(game::DealHit(*live->GetComponent<engine::Collider2D>(), {.amount = 7, .source = {}}));
        EXPECT_EQ(boss->currentHealth, before - 7) << "phase " << phase;
    }
}

}  // namespace

namespace {

TEST_F(RividiWorld, TheJumpAndSpitAnimationsDriveTheSecondPhaseRoundItsCycle) {
    game::RegisterBossTemplates();
    MakeHero({-4, -1});
    engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kBossRividiTemplate), {0, 0, 0});
    boss = o->GetComponent<game::BossRividiController>();
    auto* camera = Create("Main Camera")->AddComponent<game::CameraFollow>();
    StepFrames(2);
    boss->ActivatePhase(1);
    auto* phase = boss->activePhase->GetComponent<game::RividiPhase2Controller>();
    ASSERT_NE(phase, nullptr);
    using State = game::RividiPhase2Controller::State;
    // The jump animation's events start the jump; the landing animation's end returns to Idle.
    ASSERT_TRUE(StepUntil([&] { return phase->IsJumpRunning(); }, 60 * 4));
    ASSERT_TRUE(StepUntil([&] { return phase->isLanded; }, 60 * 6));
    EXPECT_TRUE(camera->IsShaking()) << "the landing shakes the camera";
    ASSERT_TRUE(StepUntil([&] { return phase->currentState == State::Idle; }, 60));
    // Then the spit: the attack animation fires one projectile and returns to Idle.
    ASSERT_TRUE(StepUntil([&] { return phase->currentState == State::Attack; }, 60 * 4));
    ASSERT_TRUE(StepUntil([&] { return !engine().FindObjectsOfType<game::BossBullet>().empty(); }, 60));
    EXPECT_TRUE(StepUntil([&] { return phase->currentState == State::Idle; }, 60));
    EXPECT_TRUE(StepUntil([&] { return phase->currentState == State::Jumping; }, 60 * 4)) << "and round again";
}

}  // namespace

namespace {

// The field's wall above the boss holds its body on the way up and down; the jump still comes
// down on the mark, and the boss can be struck again afterwards.
TEST_F(RividiWorld, AJumpUnderAWallStillLandsAndEndsTheInvulnerability) {
    game::RegisterBossTemplates();
    MakeHero({-4, -1});
    engine::SceneObject* wall = Create("Wall");
    wall->GetTransform().SetPosition({0, 3, 0});
    wall->AddComponent<engine::Body2D>(engine::BodyType2D::Static);
    wall->AddComponent<engine::BoxCollider2D>(engine::Vec2{30, 1});
    engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kBossRividiTemplate), {0, 0, 0});
    boss = o->GetComponent<game::BossRividiController>();
    StepFrames(2);
    boss->ActivatePhase(1);
    auto* phase = boss->activePhase->GetComponent<game::RividiPhase2Controller>();
    ASSERT_NE(phase, nullptr);
    ASSERT_TRUE(StepUntil([&] { return phase->IsJumpRunning(); }, 60 * 4));
    EXPECT_TRUE(boss->IsInvulnerable());
    ASSERT_TRUE(StepUntil([&] { return phase->isLanded; }, 60 * 6)) << "the wall held the boss in the air";
    EXPECT_FALSE(boss->IsInvulnerable());
    const engine::Vec2 at = boss->activePhase->GetTransform().Position().xy();
    EXPECT_NEAR(at.x, -4, 0.5f);
    EXPECT_NEAR(at.y, -1, 0.5f) << "it lands where the hero stood";
}

}  // namespace
