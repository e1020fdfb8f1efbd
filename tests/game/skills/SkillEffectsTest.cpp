/*
 * Checks what skills do to the player's store when they are taken and when they are reset. The
 * Skills fixture holds one store per test and looks skills up in it by id. Plain tests cover
 * texts, point spending, repeated taking and the multipliers, while three tables drive the store
 * events, the health skills and the resets. A reset is not always the exact inverse of taking:
 * several tests pin down a value that stays changed afterwards, so read the expected numbers
 * before altering a Reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::Skill;
using game::SkillId;
using runcore_test::RunCoreWorld;

class Skills : public RunCoreWorld {
protected:
    // The base fixture is set up first, then the store is made. Gtest builds a new fixture for
    // each test, so this runs again every time.
    void SetUp() override {
        RunCoreWorld::SetUp();
        s = MakeStore();
    }
    Skill* Get(SkillId id) { return s->SkillById(id); }
    PlayerStatsSingleton* s = nullptr;
};

// Walks the whole registry in its starting state: each skill costs one point and is neither
// upgraded nor active.
TEST_F(Skills, EveryClassHasItsOwnTextAndIcon) {
    std::set<std::string> descriptions, icons;
    for (const auto& skill : s->GetAllSkills()) {
        // The second member of the insert result is false when the text is already in the set, so
        // a description shared by two skills fails here with the class name of the later one.
        EXPECT_TRUE(descriptions.insert(std::string(skill->GetDescription())).second) << skill->ClassName();
        EXPECT_TRUE(icons.insert(std::string(skill->GetIcon())).second) << skill->ClassName();
        EXPECT_EQ(skill->Cost(), 1);
        EXPECT_FALSE(skill->IsUpgraded());
        EXPECT_FALSE(skill->IsActive());
    }
    // Uniqueness would still hold if two skills had swapped their texts, so a few exact strings
    // are checked as well.
    EXPECT_EQ(Get(SkillId::TeenDog)->GetIcon(), "TeenDogSummonIcon");
    EXPECT_EQ(Get(SkillId::MaxHealth)->GetIcon(), "MaxHpIcon");
    EXPECT_EQ(Get(SkillId::Dodge)->GetDescription(), "HP +10%, CHARACTER SIZE x0.75");
    EXPECT_EQ(Get(SkillId::ShadowClone)->GetDescription(), "YOUGURT CLONE THAT GIVES YOU HIS LIFE");
}

// The loop casts 0 to kSkillCount - 1 to SkillId, so the enum values have to stay contiguous from
// zero.
TEST_F(Skills, OnlyDashHyperDashAndMintShieldSpendSkillPoints) {
    for (size_t i = 0; i < game::kSkillCount; ++i) {
        s->ResetToBaseCharacter();  // a fresh registry for every skill
        // Fetched after the reset, because a pointer taken before it would belong to the previous
        // registry.
        Skill* fresh = Get(static_cast<SkillId>(i));
        const bool spends = fresh->Id() == SkillId::Dash || fresh->Id() == SkillId::HyperDash ||
                            fresh->Id() == SkillId::MintShield;
        s->skillPoints = 0;
        // CanUpgrade is false without points for every skill, yet UpgradeSkill below still takes
        // the ones that don't spend any. The two answers differ on purpose in this test, so
        // CanUpgrade can't stand in for "UpgradeSkill will work".
        EXPECT_EQ(fresh->CanUpgrade(), false);
        s->UpgradeSkill(fresh);
        EXPECT_EQ(fresh->IsUpgraded(), !spends) << fresh->ClassName() << " with no points";
        // The other skills were already taken at zero points, so nothing is left to try on them.
        if (!spends) continue;
        // Starting from two points shows that exactly one is spent: 2 - 1 = 1. The refused attempt
        // above must not have marked the skill as taken, or this one would do nothing.
        s->skillPoints = 2;
        EXPECT_TRUE(fresh->CanUpgrade());
        s->UpgradeSkill(fresh);
        EXPECT_TRUE(fresh->IsUpgraded());
        EXPECT_EQ(s->skillPoints, 1) << fresh->ClassName();
    }
}

// Tries the repeat through three entry points: UpgradeSkill, Upgrade and ApplyEffect. Maximum
// health ends at 100 + 20 = 120, not 140, and two Dash upgrades cost one point, 5 to 4, not two.
TEST_F(Skills, ATakenSkillIsNotTakenAgain) {
    Skill* maxHealth = Get(SkillId::MaxHealth);
    s->UpgradeSkill(maxHealth);
    s->UpgradeSkill(maxHealth);
    EXPECT_EQ(s->maxHealth, 120);
    s->skillPoints = 5;
    Skill* dash = Get(SkillId::Dash);
    dash->Upgrade();
    dash->Upgrade();
    EXPECT_EQ(s->skillPoints, 4);
    Skill* vampirism = Get(SkillId::Vampirism);
    vampirism->ApplyEffect();
    // Clears the line of the first, real application, so an empty log afterwards shows that the
    // second call returned without doing its work.
    log().Clear();
    vampirism->ApplyEffect();
    EXPECT_TRUE(log().Entries().empty());
}

// Every skill whose effect is a store event raises it when taken and again when taken back.
struct EventCase {
    SkillId skill;
    // A pointer to member, so a row can name an event before any store exists. The test binds it
    // to its own store with s->*.
    engine::Event<> PlayerStatsSingleton::*event;
};

class SkillEvents : public Skills, public ::testing::WithParamInterface<EventCase> {};

TEST_P(SkillEvents, RaiseTheirStoreEventOnTakeAndOnReset) {
    Skill* skill = Get(GetParam().skill);
    int raised = 0;
    engine::Connection c = (s->*GetParam().event).Connect([&] {
        ++raised;
        // The counter goes up before the check, so raised == 1 is true during the take and false
        // during the reset, which is just what the flag should read at each moment. An event
        // raised before the flag changes would fail here.
        EXPECT_EQ(skill->IsActive(), raised == 1) << "listeners see the flag already set";
    });
    // Applied directly, without first taking the skills it depends on: the HyperDash row runs
    // without Dash.
    skill->ApplyEffect();
    EXPECT_TRUE(skill->IsUpgraded());
    EXPECT_TRUE(skill->IsActive());
    EXPECT_EQ(raised, 1);
    skill->Reset();
    EXPECT_FALSE(skill->IsUpgraded());
    EXPECT_FALSE(skill->IsActive());
    EXPECT_EQ(raised, 2);
}

using P = PlayerStatsSingleton;
// ShadowClone and ShadowCloneX share one event, and so do BirdSummon and BirdCouple. Test names
// come from the skill's class name, not from the event, so they stay unique.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SkillEvents,
    ::testing::Values(
        EventCase{SkillId::HyperDash, &P::OnHyperDashChanged}, EventCase{SkillId::AoeAttack, &P::OnAoeAttackChanged},
        EventCase{SkillId::DoubleShot, &P::OnDoubleShotSkillChanged},
        EventCase{SkillId::QuadroShot, &P::OnQuadroShotSkillChanged},
        EventCase{SkillId::Ricochet, &P::OnRicochetSkillChanged},
        EventCase{SkillId::PuppySummon, &P::OnPuppySummonChanged}, EventCase{SkillId::TeenDog, &P::OnTeenDogChanged},
        EventCase{SkillId::DogSummon, &P::OnDogSummonChanged}, EventCase{SkillId::Gemini, &P::OnGeminiChanged},
        EventCase{SkillId::Shield, &P::OnShieldSkillChanged},
        EventCase{SkillId::MintShield, &P::OnMintShieldSkillChanged},
        EventCase{SkillId::FireShield, &P::OnFireShieldSkillChanged},
        EventCase{SkillId::SunShield, &P::OnSunShieldSkillChanged},
        EventCase{SkillId::LactoseIntolerance, &P::OnLactoseIntoleranceChanged},
        EventCase{SkillId::GarlicStench, &P::OnGarlicStenchChanged},
        EventCase{SkillId::ChiliCreature, &P::OnChiliCreatureChanged}, EventCase{SkillId::Twister, &P::OnTwisterChanged},
        EventCase{SkillId::MintWave, &P::OnMintWaveAttackChanged}, EventCase{SkillId::Mint, &P::OnMintAttackChanged},
        EventCase{SkillId::ShadowClone, &P::OnShadowCloneChanged},
        EventCase{SkillId::ShadowCloneX, &P::OnShadowCloneChanged},
        EventCase{SkillId::BirdSummon, &P::OnBirdSummonChanged}, EventCase{SkillId::BirdMine, &P::OnBirdMineChanged},
        EventCase{SkillId::BirdScream, &P::OnBirdScreamChanged},
        EventCase{SkillId::BirdCouple, &P::OnBirdSummonChanged},
        EventCase{SkillId::Gluton, &P::OnGlutonSkillChanged}, EventCase{SkillId::Dash, &P::OnDashChanged}),
    [](const auto& info) { return std::string(game::SkillClassName(info.param.skill)); });

// Shot skills multiply: 1 x 0.8 = 0.8, then 0.8 x 0.7 = 0.56. Damage adds 0.2, giving 0.76.
TEST_F(Skills, ShotSkillsMultiplyDamageAndKeepTheFactorWhenTakenBack) {
    Take(*s, SkillId::DoubleShot);
    EXPECT_FLOAT_EQ(s->damageMultiplier, 0.8f);
    Take(*s, SkillId::QuadroShot);
    EXPECT_FLOAT_EQ(s->damageMultiplier, 0.56f);
    Take(*s, SkillId::Damage);
    EXPECT_FLOAT_EQ(s->damageMultiplier, 0.76f);
    EXPECT_TRUE(s->isDamageSkillActive);
    EXPECT_TRUE(s->IsDoubleShotSkillActive());
    EXPECT_TRUE(s->IsQuadroShotSkillActive());
    // Resetting the shots clears their flags but leaves 0.76 as it is. Resetting Damage then
    // subtracts its 0.2 from the current value, which gives 0.56 and not the starting 1.
    Get(SkillId::QuadroShot)->Reset();
    Get(SkillId::DoubleShot)->Reset();
    EXPECT_FLOAT_EQ(s->damageMultiplier, 0.76f);
    EXPECT_FALSE(s->IsDoubleShotSkillActive());
    Get(SkillId::Damage)->Reset();
    EXPECT_FLOAT_EQ(s->damageMultiplier, 0.56f);
    EXPECT_FALSE(s->isDamageSkillActive);
    EXPECT_TRUE(log().Contains("DamageSkill reset: damageMultiplier reverted."));
}

// Both multipliers go 1 to 1.6 on taking and 1.6 to 1.3 on reset, so 0.3 stays behind.
// GetAttackSpeed divides, 1 / 1.6 = 0.625, so a higher multiplier gives a smaller result, while
// GetBulletSpeed multiplies, 10 x 1.6 = 16.
TEST_F(Skills, AttackSpeedAddsPointSixAndTakesBackOnlyPointThree) {
    Take(*s, SkillId::AttackSpeed);
    EXPECT_FLOAT_EQ(s->attackSpeedMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(s->bulletSpeedMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(s->GetAttackSpeed(), 0.625f);
    EXPECT_FLOAT_EQ(s->GetBulletSpeed(), 16.0f);
    Get(SkillId::AttackSpeed)->Reset();
    EXPECT_FLOAT_EQ(s->attackSpeedMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(s->bulletSpeedMultiplier, 1.3f);
    EXPECT_FALSE(s->isAttackSpeedApplied);
}

TEST_F(Skills, CriticalDamageSetsOneInThreeAndItsResetEndsCriticalHits) {
    // Odd starting values show that the skill overwrites both numbers and doesn't add to them. The
    // reset doesn't bring 7 and 5 back either: it writes 0, which means no critical hits, and a
    // multiplier of 1.
    s->criticalHitChance = 7;
    s->criticalDamageMultiplier = 5;
    Take(*s, SkillId::CriticalDamage);
    EXPECT_EQ(s->GetCriticalHitChance(), 3);
    EXPECT_EQ(s->GetCriticalDamageMultiplier(), 2);
    // The skill also adds 0.1 to the general damage multiplier, and that part is taken back in
    // full.
    EXPECT_FLOAT_EQ(s->damageMultiplier, 1.1f);
    EXPECT_TRUE(s->IsCriticalDamageSkillActive());
    Get(SkillId::CriticalDamage)->Reset();
    EXPECT_EQ(s->GetCriticalHitChance(), 0);
    EXPECT_EQ(s->GetCriticalDamageMultiplier(), 1);
    EXPECT_FLOAT_EQ(s->damageMultiplier, 1.0f);
    EXPECT_FALSE(s->IsCriticalDamageSkillActive());
}

struct HealthSkillCase {
    const char* name;
    SkillId skill;
    int healthBefore;
    int maxAfter, healthAfter;
    float regenAfter, dodgeAfter;
};

class HealthSkills : public Skills, public ::testing::WithParamInterface<HealthSkillCase> {};

// The same amount goes onto the maximum and the current health. MaxHealthHurt: 100 + 20 = 120 and
// 80 + 20 = 100, so a hurt player is not filled up. Dodge: 100 + 10 = 110 and 50 + 10 = 60.
TEST_P(HealthSkills, RaiseMaximumAndHealTheSameAmount) {
    const HealthSkillCase& c = GetParam();
    s->SetCurrentHealth(c.healthBefore);
    int maxEvents = 0, healthEvents = 0;
    // Connected after the starting health is set, so that change isn't counted. The checks ask for
    // at least one event, since a skill may raise one more than once on the way.
    engine::Connection a = s->OnMaxHealthChanged.Connect([&] { ++maxEvents; });
    engine::Connection b = s->OnHealthChanged.Connect([&] { ++healthEvents; });
    Take(*s, c.skill);
    EXPECT_EQ(s->maxHealth, c.maxAfter);
    EXPECT_EQ(s->CurrentHealth(), c.healthAfter);
    EXPECT_FLOAT_EQ(s->healthRegenPerSecond, c.regenAfter);
    EXPECT_FLOAT_EQ(s->dodge, c.dodgeAfter);
    EXPECT_GE(maxEvents, 1);
    EXPECT_GE(healthEvents, 1);
}

// Each row starts from a store with no skills, so HPBoost is measured alone, without the 20 that
// MaxHealth would add.
INSTANTIATE_TEST_SUITE_P(Table, HealthSkills,
                         ::testing::Values(HealthSkillCase{"MaxHealthHurt", SkillId::MaxHealth, 80, 120, 100, 0, 0},
                                           HealthSkillCase{"MaxHealthFull", SkillId::MaxHealth, 100, 120, 120, 0, 0},
                                           HealthSkillCase{"HPBoost", SkillId::HPBoost, 100, 120, 120, 2, 0},
                                           HealthSkillCase{"Dodge", SkillId::Dodge, 50, 110, 60, 0, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// What taking a skill back (a snapshot restore) does to the store.
struct ResetCase {
    const char* name;
    std::function<void(PlayerStatsSingleton&)> arrange;  // takes the skill, sets the scene up
    SkillId skill;
    std::function<void(const PlayerStatsSingleton&)> check;
};

class SkillResets : public Skills, public ::testing::WithParamInterface<ResetCase> {};

// The flags must be down for every row, even one whose skill was never taken. What the reset
// leaves in the store differs by skill, so that is left to the row's check.
TEST_P(SkillResets, UndoTheirEffect) {
    GetParam().arrange(*s);
    Skill* skill = Get(GetParam().skill);
    skill->Reset();
    EXPECT_FALSE(skill->IsUpgraded());
    EXPECT_FALSE(skill->IsActive());
    GetParam().check(*s);
}

// For the table's lambdas, which are built outside any fixture. It goes through UpgradeSkill,
// which doesn't ask for prerequisites but does need a point for skills that spend one.
void TakeIt(PlayerStatsSingleton& s, SkillId id) { s.UpgradeSkill(s.SkillById(id)); }

INSTANTIATE_TEST_SUITE_P(
    Table, SkillResets,
    ::testing::Values(
        ResetCase{"MaxHealthNeverBelowHundred",
                  [](P& s) {
                      TakeIt(s, SkillId::MaxHealth);
                      // Taking the skill gave 120, now cut to 110. Removing 20 would leave 90, so
                      // the reset stops at the floor of 100, and current health comes down from
                      // 110 with it.
                      s.maxHealth = 110;
                      s.SetCurrentHealth(110);
                  },
                  SkillId::MaxHealth,
                  [](const P& s) {
                      EXPECT_EQ(s.maxHealth, 100);
                      EXPECT_EQ(s.CurrentHealth(), 100);
                  }},
        ResetCase{"MaxHealthNotTakenStillLowersHealth",
                  [](P& s) {
                      // Never taken, so there are no 20 points to remove and the maximum stays at
                      // 90. Current health is still pulled down to that maximum, from 100 to 90.
                      s.maxHealth = 90;
                  },
                  SkillId::MaxHealth,
                  [](const P& s) {
                      EXPECT_EQ(s.maxHealth, 90);
                      EXPECT_EQ(s.CurrentHealth(), 90);
                  }},
        ResetCase{"HPBoost",
                  [](P& s) {
                      // Two increases of 20 give 140. Resetting HPBoost removes only its own,
                      // leaving 120, and its regeneration goes back to 0.
                      TakeIt(s, SkillId::MaxHealth);
                      TakeIt(s, SkillId::HPBoost);
                  },
                  SkillId::HPBoost,
                  [](const P& s) {
                      EXPECT_EQ(s.maxHealth, 120);
                      EXPECT_EQ(s.CurrentHealth(), 120);
                      EXPECT_EQ(s.healthRegenPerSecond, 0);
                  }},
        ResetCase{"DodgeNeverBelowZero",
                  [](P& s) {
                      TakeIt(s, SkillId::Dodge);
                      // The skill gave 0.2. With only 0.1 left, subtracting it would give -0.1, so
                      // the result is held at 0.
                      s.SetDodge(0.1f);
                  },
                  SkillId::Dodge,
                  [](const P& s) {
                      EXPECT_EQ(s.maxHealth, 100);
                      EXPECT_EQ(s.CurrentHealth(), 100);
                      EXPECT_EQ(s.dodge, 0);
                  }},
        ResetCase{"CollectRadius", [](P& s) { TakeIt(s, SkillId::CollectRadius); }, SkillId::CollectRadius,
                  [](const P& s) { EXPECT_EQ(s.collectRadiusLevel, 1); }},
        ResetCase{"Gluton",
                  [](P& s) {
                      // Resetting CollectRadius alone ends at level 1, while this ends at 2:
                      // Gluton gives back its own share and leaves the level from CollectRadius.
                      TakeIt(s, SkillId::CollectRadius);
                      TakeIt(s, SkillId::Gluton);
                  },
                  SkillId::Gluton, [](const P& s) { EXPECT_EQ(s.collectRadiusLevel, 2); }},
        ResetCase{"RunSpeed", [](P& s) { TakeIt(s, SkillId::RunSpeed); }, SkillId::RunSpeed,
                  [](const P& s) { EXPECT_EQ(s.runSpeed, 5); }},
        ResetCase{"AccelerateKeepsItsIncrement", [](P& s) { TakeIt(s, SkillId::Accelerate); }, SkillId::Accelerate,
                  [](const P& s) {
                      // The flag drops but the increment stays at 1.5. The maximum speed still
                      // reads 5, the same as the plain run speed, so a stored increment alone must
                      // not speed the player up.
                      EXPECT_FALSE(s.accelerateSkillActive);
                      EXPECT_EQ(s.accelerateSpeedIncrement, 1.5f);
                      EXPECT_EQ(s.GetMaxAccelerateSpeed(), 5);
                  }},
        ResetCase{"Dash",
                  [](P& s) {
                      // Dash spends a point. Without one it would not be taken, and the checks
                      // below would pass without testing anything.
                      s.skillPoints = 1;
                      TakeIt(s, SkillId::Dash);
                  },
                  SkillId::Dash,
                  [](const P& s) {
                      EXPECT_FALSE(s.canDash);
                      EXPECT_EQ(s.dashLevel, 0);
                      EXPECT_EQ(s.GetDashSpeed(), 0);
                      EXPECT_EQ(s.GetDashCooldown(), 0);
                  }},
        ResetCase{"HoneyShot", [](P& s) { TakeIt(s, SkillId::HoneyShot); }, SkillId::HoneyShot,
                  [](const P& s) { EXPECT_FALSE(s.IsHoneyShotSkillActive()); }},
        ResetCase{"HoneyTurret",
                  [](P& s) {
                      TakeIt(s, SkillId::HoneyShot);
                      TakeIt(s, SkillId::HoneyPot);
                      TakeIt(s, SkillId::HoneyTurret);
                  },
                  SkillId::HoneyTurret,
                  [](const P& s) {
                      // The turret switched the pot off when it was taken, and its reset doesn't
                      // switch it on again. The pot stays upgraded but inactive.
                      EXPECT_TRUE(s.honeyPotSkill()->IsUpgraded());
                      EXPECT_FALSE(s.honeyPotSkill()->IsActive());
                  }},
        ResetCase{"Vampirism", [](P& s) { TakeIt(s, SkillId::Vampirism); }, SkillId::Vampirism,
                  [](const P& s) { EXPECT_FALSE(s.vampirismSkill()->IsActive()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skills, HoneyFlowAndHoneyTurretSwitchThePotOff) {
    Take(*s, SkillId::HoneyShot);
    Take(*s, SkillId::HoneyPot);
    int potEvents = 0;
    // Connected after the pot was taken, so the single event counted is the one raised when
    // HoneyFlow switches it off.
    engine::Connection c = s->OnHoneyPotSummonChanged.Connect([&] { ++potEvents; });
    Take(*s, SkillId::HoneyFlow);
    EXPECT_TRUE(s->honeyFlowSkill()->IsActive());
    EXPECT_FALSE(s->honeyPotSkill()->IsActive());
    // Switched off is not taken back: the pot keeps its upgraded flag and loses only the active
    // one.
    EXPECT_TRUE(s->honeyPotSkill()->IsUpgraded());
    EXPECT_EQ(potEvents, 1);
    s->honeyFlowSkill()->Reset();
    EXPECT_TRUE(log().Contains("Honey Flow Skill deactivated."));
}

}  // namespace
