/*
 * Steers the hero with simulated keys, a stick or direct calls, steps the world, then checks the
 * movement component's flags together with what it drives: the body's velocity, the sprite,
 * particles, spawned effects and targets' damage. Input has to be followed by at least a frame
 * before it shows, so each key change comes before a step and each check after one. Run, dash,
 * slide and knockback all write the same body velocity, and much of the checking is about which of
 * them owns it at a given moment. Durations are tested by stepping to just before and just after
 * the moment they end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/player/KestroJoystick.h"
#include "game/skills/AbilitySkill.h"
#include "tests/game/player/HeroFixture.h"

namespace {

using engine::Vec2;
using hero_test::HeroWorld;
using hero_test::Near;
using hero_test::StandInBossA;
using hero_test::StandInBossB;
using hero_test::StandInEnemy;

// One over the square root of two, the size of each component of a unit vector at 45 degrees. Two
// keys held together give (1, 1), which is normalised to (0.707, 0.707), so a diagonal run is no
// faster than a straight one.
constexpr float kDiag = 0.70710678f;

class PlayerMovementTest : public HeroWorld {};

// An ice zone stand-in: the hero only needs its identity.
struct StandInIceZone : engine::Component {};

TEST_F(PlayerMovementTest, TheJoystickWinsOnlyWhilePushed) {
    auto* stickObject = Create("Joystick");
    auto* stick = stickObject->AddComponent<game::KestroJoystick>();
    move->joystick = stick;
    auto& logic = stick->Joystick();
    // With a fixed base and a radius of 100, pixels read as hundredths of a full push: a drag of
    // (8, -6) becomes (0.08, 0.06), of length 0.1. The stick's own dead zone is 0 so that this
    // tiny push reaches the movement code, whose own threshold is under test.
    logic.dynamic = false;
    logic.basePosition = {200, 200};
    logic.radius = 100;
    logic.deadZone = 0;

    struct Case {
        const char* name;
        // Screen y grows downwards and world y upwards, so the sign flips: a drag of (0, -100) is
        // a push of (0, 1).
        Vec2 dragPixels;  // from the base, y down; zero = not touched
        Vec2 expected;
    };
    const Case cases[] = {
        {"untouched: the keyboard moves", {0, 0}, {1, 0}},
        {"resting (0.08, 0.06): the keyboard still moves", {8, -6}, {1, 0}},
        {"pushed up: the keyboard is ignored", {0, -100}, {0, 1}},
        {"pushed up-left, normalised", {-60, -60}, {-kDiag, kDiag}},
    };
    // Held through every case, so the keyboard offers (1, 0) all along and any other direction
    // must come from the stick.
    Key("rightArrow", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the touch of the case before; without it the next case would start with the stick
        // still pushed.
        logic.Release();
        if (c.dragPixels.SqrMagnitude() > 0) {
            ASSERT_TRUE(logic.OnPointerDown({200, 200}));
            logic.OnDrag(Vec2{200, 200} + c.dragPixels);
        }
        StepFrames(3);
        EXPECT_TRUE(Near(move->moveDirection, c.expected)) << move->moveDirection.x << ", " << move->moveDirection.y;
        // Speed is the direction times 5, whatever the strength of the push. The drag of (-60,
        // -60) has a length of only about 0.85, yet the velocity is (-3.54, 3.54), a full 5.
        EXPECT_TRUE(Near(body->Velocity(), c.expected * 5, 1e-2f));
    }
}

TEST_F(PlayerMovementTest, FacingFollowsTheSignOfTheInputAndZeroKeepsIt) {
    const struct {
        const char* key;
        // The steps depend on their order: each expects the facing the one before has left. Up has
        // no horizontal part, so it keeps -1 just as standing still does.
        float scaleX;
    } steps[] = {{"leftArrow", -1}, {nullptr, -1}, {"upArrow", -1}, {"rightArrow", 1}, {nullptr, 1}};
    for (const auto& s : steps) {
        if (s.key) Key(s.key, true);
        StepFrames(2);
        EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().x, s.scaleX) << (s.key ? s.key : "standing");
        // The key goes up and a frame passes before the next step, so two keys are never held
        // together.
        if (s.key) Key(s.key, false);
        StepFrames(1);
    }
}

TEST_F(PlayerMovementTest, InvertedControlMirrorsBothAxesForFiveSecondsAndASecondHitRestartsIt) {
    Key("rightArrow", true);
    Key("upArrow", true);
    move->ApplyInvertedControl();
    StepSeconds(1);
    EXPECT_TRUE(Near(move->moveDirection, {-kDiag, -kDiag}));
    StepSeconds(3);  // 4 s into the first hit
    move->ApplyInvertedControl();
    // A restarted timer ends at 4 + 5 = 9 s. At 8.5 s a timer that ignored the second hit would
    // have run out at 5 s, and at 9.1 s one that added both durations would still run until 10 s,
    // so the two checks rule out both.
    StepSeconds(4.5f);  // 8.5 s after the first, 4.5 s after the second
    EXPECT_TRUE(move->isControlInverted);
    EXPECT_TRUE(Near(move->moveDirection, {-kDiag, -kDiag}));
    StepSeconds(0.6f);
    EXPECT_FALSE(move->isControlInverted);
    EXPECT_TRUE(Near(move->moveDirection, {kDiag, kDiag}));
}

TEST_F(PlayerMovementTest, AWebSlowsARunSpeedOfFiveToOneAndAHalfAndTintsTheHero) {
    auto* sprite = hero->GetComponent<engine::render::SpriteRenderer>();
    Key("rightArrow", true);
    move->ApplyWebSlow();
    StepFrames(3);
    // The web leaves 30 percent of the speed: 5 * 0.3 = 1.5. Removing it must bring back the full
    // 5 and the white tint, so the slowdown may not be folded into the base speed.
    EXPECT_NEAR(body->Velocity().x, 1.5f, 1e-4f);
    EXPECT_EQ(sprite->GetColor(), game::PlayerMovement::kWebTint);
    move->RemoveWebSlow();
    StepFrames(3);
    EXPECT_NEAR(body->Velocity().x, 5.0f, 1e-4f);
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
}

TEST_F(PlayerMovementTest, AccelerationRampsLinearlyShowsItsEffectAtFullSpeedAndResetsAtOnce) {
    // Adds 2 to the run speed of 5 over 1 second: 6 after half a second, 7 at the end.
    store->EnableAccelerate(2, 1);
    Key("rightArrow", true);
    StepFrames(1);  // the key reaches the action
    StepSeconds(0.5f);
    // The tolerance of 0.05 covers the ramp's progress during a frame more or less around the half
    // second.
    EXPECT_NEAR(move->currentSpeed, 6.0f, 0.05f);
    EXPECT_TRUE(move->isAccelerating);
    // The two effects mark different stages: the sparks run from the start of the ramp, while the
    // effect object exists only once full speed is reached.
    EXPECT_FALSE(move->activeAccelerationEffect);
    EXPECT_TRUE(move->IsElectricParticlesActive());

    StepSeconds(0.5f);
    StepFrames(1);
    EXPECT_NEAR(move->currentSpeed, 7.0f, 1e-4f);
    ASSERT_TRUE(move->activeAccelerationEffect);
    EXPECT_EQ(move->activeAccelerationEffect->GetTransform().Parent(), &hero->GetTransform());

    // Stopping drops the whole ramp in one frame, with no slowing down, and takes the effect
    // object away with it.
    Key("rightArrow", false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(move->currentSpeed, 5.0f);
    EXPECT_FALSE(move->isAccelerating);
    EXPECT_FALSE(move->activeAccelerationEffect);
    // The sparks linger a moment, then stop.
    EXPECT_TRUE(move->IsElectricParticlesActive());
    StepSeconds(0.3f);
    EXPECT_FALSE(move->IsElectricParticlesActive());
    EXPECT_FALSE(move->electricParticles->IsPlaying());
}

TEST_F(PlayerMovementTest, LightningAtFullSpeedStrikesOnlyEnemiesAndBossesInRange) {
    // Each target isolates one condition. This one is about 3.6 units away and untagged, so its
    // layer alone must make it a target; the far one has both layer and tag and is ruled out by
    // its distance of 6; the bystander is the closest at about 1.4 but is on the wrong layer.
    auto* near = MakeTarget<StandInEnemy>({3, 2}, "Enemy", "Untagged");
    auto* far = MakeTarget<StandInEnemy>({0, 6}, "Enemy", "Enemy");
    auto* bystander = MakeTarget<StandInEnemy>({1, 1}, "Default", "Untagged");
    store->EnableAccelerate(2, 0);  // full speed at once
    Key("rightArrow", true);
    StepFrames(2);
    ASSERT_TRUE(move->activeAccelerationEffect);
    // The hero runs right; keep the near enemy in range by re-placing it each frame.
    bool sawLine = false;
    for (int i = 0; i < 70; ++i) {
        near->GetTransform().SetPosition(hero->GetTransform().Position() + engine::Vec3(3, 2, 0));
        far->GetTransform().SetPosition(hero->GetTransform().Position() + engine::Vec3(0, 6, 0));
        bystander->GetTransform().SetPosition(hero->GetTransform().Position() + engine::Vec3(1, 1, 0));
        StepFrames(1);
        auto* line = engine::FindObjectOfType<engine::render::LineRenderer>();
        if (line && !sawLine) {  // aimed when it is made
            sawLine = true;
            // Point 1 is the end at the target. The tolerance of 0.2 leaves room for the hero and
            // enemy moving on within the frame in which the line was made.
            EXPECT_TRUE(Near(line->GetPosition(1), near->GetTransform().Position().xy(), 0.2f));
        }
    }
    // One strike does 5 damage, so the 70 frames have held exactly one strike.
    EXPECT_EQ(near->damageTaken, 5);
    EXPECT_EQ(far->hits, 0);
    EXPECT_EQ(bystander->hits, 0);
    EXPECT_TRUE(sawLine);
    StepSeconds(0.3f);
    EXPECT_EQ(engine::FindObjectOfType<engine::render::LineRenderer>(), nullptr) << "the line lasts 0.25 s";
}

TEST_F(PlayerMovementTest, LightningDamagesOnlyTheFirstBossControllerAndNothingWithoutTargets) {
    // Calling the strike directly needs neither acceleration nor its timing, which leaves target
    // selection as the only thing tested.
    move->CastLightning();  // nothing in range: nothing happens
    EXPECT_EQ(engine::FindObjectOfType<engine::render::LineRenderer>(), nullptr);

    auto* bossObject = Create("Boss");
    bossObject->SetLayer(engine::Layers::NameToLayer("Boss"));
    bossObject->GetTransform().SetPosition({2, 0, 0});
    bossObject->AddComponent<engine::CircleCollider2D>(0.5f);
    auto* a = bossObject->AddComponent<StandInBossA>();
    auto* b = bossObject->AddComponent<StandInBossB>();
    StepFrames(1);
    move->CastLightning();
    // Two controllers share one object and one collider. The strike stops at the first, unlike the
    // hyper dash below, which damages both.
    EXPECT_EQ(a->damageTaken, 5);
    EXPECT_EQ(b->damageTaken, 0);
}

TEST_F(PlayerMovementTest, ADashWithSpeedZeroDoesNothingAndStaysReady) {
    // The hero owns the dash here, so the speed of 0 is the only reason it can't start. The
    // refused press must not spend the cooldown either, hence canDash stays true.
    GiveDash(0, 1);
    Key("space", true);
    StepFrames(2);
    EXPECT_FALSE(move->isDashing);
    EXPECT_TRUE(move->canDash);
    EXPECT_FLOAT_EQ(body->Velocity().x, 0);
}

TEST_F(PlayerMovementTest, WithoutADashLevelTheDashButtonIsOffAndTheActionDoesNothing) {
    auto* image = Create("Cooldown")->AddComponent<engine::ui::Image>();
    move->dashCooldownImage = image;
    move->UpdateDashButtonState();
    EXPECT_FALSE(move->canDash);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    // Speed and cooldown are now valid and only the level is missing, so the refused dash can be
    // blamed on nothing else.
    store->SetDashParameters(12, 1);
    Key("space", true);
    StepFrames(2);
    EXPECT_FALSE(move->isDashing);
    // Gaining the level also refreshes the button: the image goes from 0 to 1 with no further call
    // to UpdateDashButtonState here.
    GiveDash(12, 1);
    EXPECT_TRUE(move->canDash);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST_F(PlayerMovementTest, APlainDashMovesForAFifthOfASecondThenCoolsDownOnTheImage) {
    auto* image = Create("Cooldown")->AddComponent<engine::ui::Image>();
    move->dashCooldownImage = image;
    GiveDash(15, 2);
    Key("rightArrow", true);
    StepFrames(2);
    move->OnDashButtonClick();
    EXPECT_TRUE(move->isDashing);
    StepFrames(3);
    // The held key alone would write a velocity of 5, so 15 shows that the run code leaves the
    // body alone during the dash.
    EXPECT_NEAR(body->Velocity().x, 15, 1e-3f) << "input does not steer a dash";
    StepSeconds(0.25f);
    EXPECT_FALSE(move->isDashing);
    EXPECT_FALSE(move->canDash);
    StepSeconds(1);
    // A little over 1 of the 2 seconds of cooldown has passed, so the image is about half full.
    // The wide bounds keep the test from depending on the exact frame in which the cooldown began.
    EXPECT_GT(image->FillAmount(), 0.4f);
    EXPECT_LT(image->FillAmount(), 0.7f);
    move->OnDashButtonClick();  // still cooling down: ignored
    EXPECT_FALSE(move->isDashing);
    StepSeconds(1.1f);
    EXPECT_TRUE(move->canDash);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST_F(PlayerMovementTest, AHyperDashHasNoCooldownLeftAndHitsEachTargetOncePerDash) {
    auto* image = Create("Cooldown")->AddComponent<engine::ui::Image>();
    move->dashCooldownImage = image;
    GiveDash(12, 1, /*hyper=*/true);
    // The dash lasts for many frames with this enemy in reach throughout, which is what would
    // expose repeated hits.
    auto* enemy = MakeTarget<StandInEnemy>({1, 0}, "Enemy", "Enemy");  // static: stays in reach
    auto* boss = MakeTarget<StandInBossA>({0, 1.2f}, "Boss", "Untagged");
    boss->Object().AddComponent<StandInBossB>();
    auto* pushed = MakeTarget<StandInEnemy>({-1, 0}, "Enemy", "Enemy", /*dynamic=*/true);
    // Closer than the boss at 1.2, so if it goes unhit the reason is its layer and tag, not its
    // distance.
    auto* untagged = MakeTarget<StandInEnemy>({0, -1}, "Default", "Untagged");
    StepFrames(1);

    move->Dash();  // standing still: a dash in place
    EXPECT_TRUE(move->isDashing);
    StepFrames(4);
    // This target stands at x = -1, so away from the hero is a negative x velocity. It needs a
    // dynamic body for the push to show.
    EXPECT_LT(pushed->Object().GetComponent<engine::Body2D>()->Velocity().x, 0) << "pushed away from the hero";
    StepSeconds(0.4f);
    EXPECT_FALSE(move->isDashing);
    EXPECT_EQ(enemy->damageTaken, 10);
    EXPECT_EQ(boss->damageTaken, 10);
    EXPECT_EQ(boss->Object().GetComponent<StandInBossB>()->damageTaken, 10) << "every boss controller";
    EXPECT_EQ(pushed->damageTaken, 10);
    EXPECT_EQ(untagged->hits, 0);
    EXPECT_TRUE(move->canDash) << "cooldown 1 - 2 is 0";
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);

    move->Dash();  // a new dash, a new set of hits
    // Targets already hit are remembered for one dash only. If the memory outlived the dash, the
    // enemy would stay at 10 instead of reaching 20.
    StepSeconds(0.4f);
    EXPECT_EQ(enemy->damageTaken, 20);
}

TEST_F(PlayerMovementTest, StandingStillOnIceTheSlideLosesThreePercentPerStepAndStops) {
    auto* zone = Create("Ice")->AddComponent<StandInIceZone>();
    auto& physics = engine::PhysicsWorld::Get();
    Key("rightArrow", true);
    StepFrames(3);
    move->StartSliding(*zone);
    EXPECT_TRUE(move->IsSliding());
    Key("rightArrow", false);
    StepFrames(1);  // the release reaches the hero
    // Bounds the loop, so a slide that never ends fails the last check instead of hanging the run.
    int guard = 0;
    while (move->IsSliding() && guard++ < 400) {
        const float before = body->Velocity().x;
        const long steps = physics.StepCount();
        StepFrames(1, 0.02f);
        // A frame may hold no physics step, one or several, so the expected loss is raised to the
        // number actually taken. From a speed of 5, one step leaves 4.85 and two leave about 4.70.
        const long taken = physics.StepCount() - steps;
        // The step that ends the slide sets the velocity straight to zero, so the 3 percent rule
        // doesn't hold for it.
        if (!move->IsSliding()) break;
        EXPECT_NEAR(body->Velocity().x, before * std::pow(0.97f, static_cast<float>(taken)), 1e-3f);
    }
    EXPECT_FALSE(move->IsSliding());
    EXPECT_EQ(body->Velocity(), Vec2{});
    EXPECT_LT(guard, 400);
}

TEST_F(PlayerMovementTest, OnIceTheInputSteersThreePercentPerStepAtTheBoostedSpeed) {
    auto* zoneA = Create("IceA")->AddComponent<StandInIceZone>();
    auto* zoneB = Create("IceB")->AddComponent<StandInIceZone>();
    Key("rightArrow", true);
    StepFrames(3);
    move->StartSliding(*zoneA);
    move->StartSliding(*zoneB);
    // Stepping onto ice keeps the velocity the hero arrived with; the boost shows only once the
    // slide is steered.
    EXPECT_TRUE(Near(body->Velocity(), {5, 0}));
    Key("rightArrow", false);
    Key("upArrow", true);
    StepFrames(2);
    const Vec2 v = body->Velocity();
    EXPECT_GT(v.x, 4 * v.y) << "turns slowly";
    EXPECT_GT(v.y, 0);
    // 5 * 1.3 * 1.2 = 7.8. The length is already exact while the direction has barely turned, so
    // steering blends the direction and then applies the full speed.
    EXPECT_NEAR(v.Magnitude(), 5 * 1.3f * 1.2f, 1e-3f) << "the ice boost lasts through the slide";

    // Zones are tracked one by one, since overlapping zones are left at different times. The slide
    // ends with the last of them.
    move->StopSliding(*zoneA);
    EXPECT_TRUE(move->IsSliding()) << "still on the other zone";
    move->StopSliding(*zoneB);
    EXPECT_FALSE(move->IsSliding());
    // Leaving the ice drops both the boost and the leftover sideways motion at once: the held up
    // key gives a plain (0, 5) before another frame has passed.
    EXPECT_TRUE(Near(body->Velocity(), {0, 5}));
    StepFrames(2);
    EXPECT_TRUE(Near(body->Velocity(), {0, 5}));
}

TEST_F(PlayerMovementTest, KnockbackIgnoresInputForItsDurationThenStopsTheHero) {
    Key("rightArrow", true);
    StepFrames(3);
    // An impulse of 6 per kilogram of the hero: 6 units per second upward.
    move->ApplyKnockback({0, 6 * body->Mass()}, 0.3f);
    EXPECT_TRUE(move->isKnockedBack);
    StepSeconds(0.2f);
    EXPECT_NEAR(body->Velocity().y, 6, 1e-3f) << "input does not overwrite the push";
    // The impulse is added to the motion the hero already had, so the 5 to the right survives next
    // to the 6 upwards.
    EXPECT_NEAR(body->Velocity().x, 5, 1e-3f);
    StepSeconds(0.15f);
    EXPECT_FALSE(move->isKnockedBack);
    // The key is still down, so running takes over again. The upward 6 must be cleared when the
    // knockback ends, or it would remain in y.
    StepFrames(2);
    EXPECT_TRUE(Near(body->Velocity(), {5, 0}));
}

TEST_F(PlayerMovementTest, GroundParticlesFollowTheLevel) {
    struct Case {
        int wave;
        bool dust, water, snow;
    };
    // Levels 6 and 7 sit on either side of the change from dust to water. The last case goes back
    // from 12 to 4, so the choice must follow the current level and not just move forward.
    const Case cases[] = {{6, true, false, false}, {7, false, true, false}, {12, false, false, true}, {4, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        store->SetCurrentWave(c.wave);
        Key("rightArrow", true);
        StepFrames(2);
        EXPECT_EQ(move->dustParticles->IsPlaying(), c.dust);
        EXPECT_EQ(move->waterParticles->IsPlaying(), c.water);
        EXPECT_EQ(move->snowParticles->IsPlaying(), c.snow);
        Key("rightArrow", false);
        StepFrames(2);
        EXPECT_FALSE(move->dustParticles->IsPlaying() || move->waterParticles->IsPlaying() ||
                     move->snowParticles->IsPlaying());
    }
}

TEST_F(PlayerMovementTest, TheRunAnimationPlaysFootsteps) {
    auto* animator = hero->GetComponent<engine::render::Animator>();
    auto* steps = hero->GetComponent<engine::audio::AudioSource>();
    // Without a clip the source could not play at all, and the silence checked next would prove
    // nothing.
    ASSERT_NE(steps->clip, nullptr);
    EXPECT_FALSE(steps->IsPlaying());
    Key("rightArrow", true);
    // Long enough for the running flag to move the animator from Idle to Run and for that state to
    // start the footsteps.
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->GetBool("IsRunning"));
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_TRUE(steps->IsPlaying());
    Key("rightArrow", false);
    StepFrames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
