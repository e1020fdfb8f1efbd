// Scratch's claws, Frost's ice spear, the ice floor and the lightning bolt.
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "game/abilities/ClawsController.h"
#include "game/abilities/ClawsGun.h"
#include "game/abilities/HeroAbilityTemplates.h"
#include "game/abilities/HeroStrike.h"
#include "game/abilities/IceSpearController.h"
#include "game/abilities/IceSpearGun.h"
#include "game/abilities/LightningLineController.h"
#include "game/player/PlayerMovement.h"
#include "game/skills/DamageSkill.h"
#include "game/skills/DoubleShotSkill.h"
#include "game/skills/QuadroShotSkill.h"
#include "game/skills/VampirismSkill.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

using engine::Vec2;

class HeroWeapons : public AbilitiesWorld {
protected:
    // The tests look templates up by name, so registration has to run before a test body starts.
    // It follows the base SetUp, which builds the world it works in.
    void SetUp() override {
        AbilitiesWorld::SetUp();
        game::RegisterHeroAbilityTemplates();
    }

    // Instantiates the named template at the origin and returns its Gun component without a null
    // check. The template must therefore carry a component of exactly the requested type, with its
    // spawnPoint already set.
    template <typename Gun>
    Gun* MakeWeapon(const char* name) {
        engine::SceneObject* weapon = engine::Instantiate(engine::ObjectTemplate::Find(name), {});
        auto* gun = weapon->GetComponent<Gun>();
        // With no muzzle offset, shots start at the weapon's own origin, so an enemy at (3, 0) is
        // exactly 3 units from where the shot begins.
        gun->spawnPoint->GetTransform().SetLocalPosition({});
        return gun;
    }

    // A slash placed where its own arc test finds nothing; hits are then dealt by hand.
    game::ClawsController* IdleSlash(int damage) {
        auto* slash = engine::Instantiate(engine::ObjectTemplate::Find(game::kClawSlashTemplate), {500, 500})
                          ->GetComponent<game::ClawsController>();
        // Equal bounds leave the damage roll a single outcome, so callers can assert exact health
        // values.
        slash->minDamage = slash->maxDamage = damage;
        return slash;
    }

    // Parks a spear at the same remote spot as IdleSlash, so that a test can call Strike on a
    // collider of its choice.
    game::IceSpearController* IdleSpear(int damage) {
        auto* spear = engine::Instantiate(engine::ObjectTemplate::Find(game::kIceSpearTemplate), {500, 500})
                          ->GetComponent<game::IceSpearController>();
        spear->minDamage = spear->maxDamage = damage;
        return spear;
    }

    // Pins the damage of the spears alive at the moment of the call. Call it after spawning and
    // before stepping time: a spear spawned later keeps its template's range, and one that has
    // already struck has already rolled.
    static void FixSpearDamage(int damage) {
        for (auto* s : engine::FindObjectsOfType<game::IceSpearController>()) s->minDamage = s->maxDamage = damage;
    }

    // Folds a rotation above 180 degrees to its negative equal, so 300 becomes -60 and can be
    // compared with the expected fan angles. Exactly 180 is left alone.
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
};

TEST_F(HeroWeapons, AQuadroClawsAttackIsTwoFansOfThreeTheSecondMirrored) {
    Activate(store->quadroShotSkill());
    auto* gun = MakeWeapon<game::ClawsGun>(game::kClawsTemplate);
    MakeEnemy({3, 0});
    struct Seen {
        float time, angle;
        bool mirrored;
    };
    std::vector<Seen> seen;
    // A slash can live for several frames, so its instance id decides whether it is new. Without
    // this set the same slash would be recorded again on each scan.
    std::set<std::uint64_t> known;
    gun->StartRoutine(gun->SpawnDoubleClaws(gun->FindClosestEnemy()));
    const float start = engine::Time::time();
    // The whole attack takes about 0.6 s (four gaps of 0.07 s and one of 0.32 s), so 60 frames at
    // 60 a second leave room for a surplus slash to show up in the count.
    for (int frame = 0; frame < 60; ++frame) {
        // The scan runs before the step, so slashes made as soon as the routine starts are stamped
        // with time 0. Mirroring is read from a negative y scale, not from the angle, which is the
        // same in both rakes.
        for (auto* s : engine::FindObjectsOfType<game::ClawsController>())
            if (known.insert(s->InstanceId()).second)
                seen.push_back({engine::Time::time() - start, Signed(s->GetTransform().Rotation()), s->GetTransform().LocalScale().y < 0});
        StepFrames(1);
    }
    ASSERT_EQ(seen.size(), 6u);
    const float angles[] = {-60, 0, 60, -60, 0, 60};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(seen[i].angle, angles[i], 1e-3f) << i;
        EXPECT_EQ(seen[i].mirrored, i >= 3) << i;
    }
    // Fans 0.07 s apart within a rake, the second rake 0.32 s after the first ends (one frame slack).
    EXPECT_NEAR(seen[1].time - seen[0].time, 0.07f, 0.02f);
    EXPECT_NEAR(seen[3].time - seen[2].time, 0.32f, 0.02f);
    EXPECT_NEAR(seen[5].time - seen[4].time, 0.07f, 0.02f);
}

TEST_F(HeroWeapons, TheClawsReachStopsJustShortOfFiveUnits) {
    auto* gun = MakeWeapon<game::ClawsGun>(game::kClawsTemplate);
    // The middle case sits exactly on 5 units and must be refused, which pins the reach between
    // 4.9 and 5.
    const struct {
        float distance;
        bool attacked;
    } cases[] = {{4.9f, true}, {5.0f, false}, {5.5f, false}};
    for (const auto& c : cases) {
        auto* enemy = MakeEnemy({0, c.distance});
        EXPECT_EQ(gun->FindClosestEnemy() == &enemy->Object(), c.attacked) << c.distance;
        // Each case needs its enemy to be the only candidate. One left over from the 4.9 case
        // would be found in place of the farther ones.
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(HeroWeapons, ASlashStrikesUpToHalfItsArcOffItsFacingAndEachColliderOnce) {
    // The limit is 50 degrees to either side, inclusive: 50 is struck and 51 is spared. Both signs
    // are tried so that a one-sided angle test would fail.
    const struct {
        float degrees;
        bool struck;
    } cases[] = {{0, true}, {50, true}, {-50, true}, {51, false}, {-51, false}, {180, false}};
    std::vector<game::EnemyController*> enemies;
    // Adding 90 turns the offsets into positions around +y: the 0 case stands at (0, 1.5) and the
    // 180 case at (0, -1.5), all at the same distance, so only the angle differs.
    for (const auto& c : cases) enemies.push_back(MakeEnemy(engine::math::Rotate({1.5f, 0}, c.degrees + 90)));
    auto* slash = engine::Instantiate(engine::ObjectTemplate::Find(game::kClawSlashTemplate), {})->GetComponent<game::ClawsController>();
    slash->Initialize({0, 1});  // facing up: the cases are measured from +y
    StepFrames(1);
    // The slash keeps its rolled damage here, so the check is whether health dropped and not by
    // how much.
    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->health < 1000, cases[i].struck) << cases[i].degrees;
    const int after = enemies[0]->health;
    // A second sweep by the same slash meets the same colliders. The health must stay put, so the
    // slash has to remember whom it has struck.
    slash->PerformArcAttack();
    EXPECT_EQ(enemies[0]->health, after) << "a slash strikes a collider once";
}

TEST_F(HeroWeapons, TheClawsBreakADestructibleOnItsOwnLayer) {
    // Stops the test if the layer is not defined, since the index is used below to place the rock.
    ASSERT_GE(engine::Layers::NameToLayer("Destructible"), 0);
    auto* rock = MakeEnemy({1, 0}, 1000, "Destructible");
    rock->Object().SetLayer(engine::Layers::NameToLayer("Destructible"));
    auto* slash = engine::Instantiate(engine::ObjectTemplate::Find(game::kClawSlashTemplate), {})->GetComponent<game::ClawsController>();
    slash->Initialize({1, 0});
    StepFrames(1);
    EXPECT_LT(rock->health, 1000);
}

TEST_F(HeroWeapons, ASpearPiercesARowStrikingEachOnceAndTheNextSpearStrikesAgain) {
    auto* gun = MakeWeapon<game::IceSpearGun>(game::kIceSwordTemplate);
    std::vector<game::EnemyController*> row = {MakeEnemy({1.5f, 0}), MakeEnemy({2.5f, 0}), MakeEnemy({3.5f, 0})};
    gun->SpawnSpearWithDirection({1, 0});
    FixSpearDamage(4);
    // Long enough for the spear to pass the last enemy at 3.5 units, yet within its 0.35 s life.
    // The 0.1 s step below then takes it past its end.
    StepSeconds(0.3f);
    // 1000 - 4 = 996 for all three: the first enemy does not stop the spear, and a double strike
    // would show as 992.
    for (auto* e : row) EXPECT_EQ(e->health, 996);
    StepSeconds(0.1f);
    EXPECT_TRUE(engine::FindObjectsOfType<game::IceSpearController>().empty()) << "gone after 0.35 s";
    gun->SpawnSpearWithDirection({1, 0});
    FixSpearDamage(4);
    StepSeconds(0.3f);
    // 996 - 4 = 992, so the record of struck enemies belongs to one spear and does not shield them
    // from the next.
    for (auto* e : row) EXPECT_EQ(e->health, 992);
}

TEST_F(HeroWeapons, TheShotSkillsAddSpearsQuadroThrowingTwoStraightAhead) {
    // aheadHits counts the spears that fly straight at the target; the others fan out past it.
    // With the quadro skill on, the double skill adds nothing: the count stays at 5, and the
    // target loses 2 x 4 = 8.
    const struct {
        bool twin, quadro;
        size_t spears;
        int aheadHits;
    } cases[] = {{false, false, 1, 1}, {true, false, 2, 1}, {false, true, 5, 2}, {true, true, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.twin << " quadro " << c.quadro);
        // Both skills are set outright in each round, on or off, so no case inherits the state of
        // the one before.
        store->doubleShotSkill()->SetIsActive(c.twin);
        store->quadroShotSkill()->SetIsActive(c.quadro);
        auto* gun = MakeWeapon<game::IceSpearGun>(game::kIceSwordTemplate);
        auto* ahead = MakeEnemy({3, 0});
        gun->SpawnSpear(ahead->Object());
        EXPECT_EQ(engine::FindObjectsOfType<game::IceSpearController>().size(), c.spears);
        FixSpearDamage(4);
        StepSeconds(0.3f);
        EXPECT_EQ(ahead->health, 1000 - 4 * c.aheadHits);
        engine::Destroy(&gun->Object());
        engine::Destroy(&ahead->Object());
        // Together with the 0.3 s above this outlasts a spear's 0.35 s life, so none is left over
        // to be counted in the next case.
        StepSeconds(0.2f);
    }
}

TEST_F(HeroWeapons, VampirismHealsOneForEveryClawHitAndHalfOfASpearHitHalvesToEven) {
    Activate(store->vampirismSkill());
    // A claw hit heals 1 whatever its damage. A spear heals half, with ties going to the even
    // number: 5 gives 2.5 and so 2, 3 gives 1.5 and so 2, 6 gives exactly 3.
    const struct {
        bool claws;
        int damage, heal;
    } cases[] = {{true, 5, 1}, {true, 2, 1}, {false, 5, 2}, {false, 3, 2}, {false, 6, 3}};
    for (const auto& c : cases) {
        // Reset in each round so that the heals do not add up and the expected value is simply 50
        // plus this case's heal.
        store->currentHealth = 50;
        auto* enemy = MakeEnemy({20, 20});
        auto* collider = enemy->Object().GetComponent<engine::Collider2D>();
        if (c.claws) IdleSlash(c.damage)->ApplyDamage(*collider);
        else IdleSpear(c.damage)->Strike(*collider);
        EXPECT_EQ(enemy->health, 1000 - c.damage) << (c.claws ? "claws " : "spear ") << c.damage;
        EXPECT_EQ(store->currentHealth, 50 + c.heal) << (c.claws ? "claws " : "spear ") << c.damage;
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(HeroWeapons, MeleeCriticalsNeedTheSkillAndAChanceBelowOneMeansEveryHit) {
    // Without the skill even a chance of 1 yields no critical. With it, 1, 0 and negative values
    // make each roll critical, while INT_MAX is expected to give none in the 20 rolls.
    const struct {
        bool skill;
        int chance;
        bool critical;
    } cases[] = {{false, 1, false}, {true, 0, true}, {true, -3, true}, {true, 1, true}, {true, INT_MAX, false}};
    for (const auto& c : cases) {
        store->SetCriticalDamageSkillActive(c.skill);
        store->criticalHitChance = c.chance;
        for (int i = 0; i < 20; ++i) ASSERT_EQ(game::strike::RollCritical(), c.critical) << c.skill << " " << c.chance;
    }
}

TEST_F(HeroWeapons, TheDamageCardRaisesMeleeHitsToo) {
    bool critical = false;
    // A range of 5 to 5 removes the randomness, so the rise from 5 to 6 after the card comes from
    // the card alone.
    EXPECT_EQ(game::strike::RollDamage(5, 5, critical), 5);
    store->damageSkill()->ApplyEffect();
    EXPECT_EQ(game::strike::RollDamage(5, 5, critical), 6);
    EXPECT_FALSE(critical);
}

TEST_F(HeroWeapons, TheHeroIsOnTheIceWhileInsideThePatchAndOffItOnceOutside) {
    auto* hero = Create("Hero");
    hero->SetTag("Player");
    hero->GetTransform().SetPosition({8, 0});
    hero->AddComponent<engine::Body2D>()->SetFreezeRotation(true);
    hero->AddComponent<engine::CircleCollider2D>(0.34f);
    auto* move = hero->AddComponent<game::PlayerMovement>();
    // The body is added before PlayerMovement and handed to it by hand, so the field is set before
    // the first frame runs.
    move->rb = hero->GetComponent<engine::Body2D>();
    engine::Instantiate(engine::ObjectTemplate::Find(game::kIceZoneTemplate), {});
    StepFrames(3);
    EXPECT_TRUE(move->activeIceZones.empty());
    // The patch reaches to x = 2. The hero's centre at 1.7 is inside, although its 0.34 circle
    // extends to 2.04, slightly over the edge.
    hero->GetTransform().SetPosition({1.7f, 0});  // inside the 4 x 3 patch, near its edge
    StepFrames(3);
    EXPECT_EQ(move->activeIceZones.size(), 1u) << "standing on the ice";
    hero->GetTransform().SetPosition({8, 0});
    StepFrames(3);
    EXPECT_TRUE(move->activeIceZones.empty());
    EXPECT_FALSE(move->IsSliding());
}

TEST_F(HeroWeapons, TheLightningBoltFollowsBothEndsAndCrackles) {
    // The renderer goes on the object first, and the controller is added to the same object to
    // draw through it.
    auto* line = Create("Bolt")->AddComponent<engine::render::LineRenderer>();
    auto* bolt = line->Object().AddComponent<game::LightningLineController>();
    bolt->textures = {engine::render::Sprite{}, engine::render::Sprite{}, engine::render::Sprite{}};
    auto* from = Create("From");
    auto* to = Create("To");
    to->GetTransform().SetPosition({3, 4});
    // The line is checked right after this call with no frame in between, so AssignTarget has to
    // place both points itself.
    bolt->AssignTarget(from, to);
    ASSERT_EQ(line->PositionCount(), 2);
    // The start point sits 0.7 above the From object at the origin, while the end point lies
    // exactly on the target.
    EXPECT_EQ(line->GetPosition(0), (Vec2{0, 0.7f}));
    EXPECT_EQ(line->GetPosition(1), (Vec2{3, 4}));
    to->GetTransform().SetPosition({-2, 1});
    StepFrames(3);  // 30 frames a second: one flip, not a whole round of three
    EXPECT_EQ(line->GetPosition(1), (Vec2{-2, 1}));
    // Three frames are 0.05 s. At 30 flips a second one comes every 0.033 s, so the first has
    // happened and the second, at 0.067 s, has not.
    EXPECT_EQ(bolt->animationStep, 1);
    // Losing one end must empty the line instead of leaving it drawn to the target's last
    // position.
    engine::Destroy(to);
    StepFrames(2);
    EXPECT_EQ(line->PositionCount(), 0);
}

}  // namespace
}  // namespace abilities_test
