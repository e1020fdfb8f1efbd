/*
 * Checks which skills can be taken, given the ones already taken. Each table row makes a store,
 * takes some skills in order, clears the log and puts one question to game::IsSkillAvailable,
 * comparing both the answer and the refusal line it may log. The rows cover two kinds of rule: a
 * skill that needs an earlier one, and a pair of skills where taking one closes the other. The
 * tests after the table cover a null skill, game::CanOfferSkill and a prerequisite that is no
 * longer active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::SkillId;
using runcore_test::RunCoreWorld;

struct AvailabilityCase {
    const char* name;
    std::vector<SkillId> taken;  // taken in this order through the store
    SkillId asked;
    bool available;
    const char* logged;  // the refusal line, or null
};

// RunCoreWorld already brings the gtest base class, so only the parameter interface is mixed in
// here.
class Availability : public RunCoreWorld, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Availability, FollowsTheSkillTrees) {
    const AvailabilityCase& c = GetParam();
    PlayerStatsSingleton* s = MakeStore();
    // More than any row needs: the longest list takes three skills at a cost of one point each, so
    // a refusal can't come from running out of points.
    s->skillPoints = 10;
    for (SkillId id : c.taken) Take(*s, id);
    // Drops whatever was logged while the skills were taken, so the checks below see only what
    // IsSkillAvailable wrote.
    log().Clear();
    EXPECT_EQ(game::IsSkillAvailable(s->SkillById(c.asked), *s), c.available);
    if (c.logged) {
        EXPECT_TRUE(log().Contains(c.logged)) << c.logged;
    } else {
        // A null line means silence, not "don't care". A row such as HPBoostNeedsMaxHealth is
        // refused and must still leave the log empty.
        EXPECT_TRUE(log().Entries().empty());
    }
}

using enum SkillId;
// In GeminiClosesDogSummon the prerequisite TeenDog is taken, so only the exclusion by Gemini can
// refuse DogSummon, and the expected line names it. The HoneyFlow and HoneyTurret pair excludes
// each other without logging. Row names become test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Availability,
    ::testing::Values(
        AvailabilityCase{"RootsAreOpen", {}, MaxHealth, true, nullptr},
        AvailabilityCase{"HPBoostNeedsMaxHealth", {}, HPBoost, false, nullptr},
        AvailabilityCase{"HPBoostAfterMaxHealth", {MaxHealth}, HPBoost, true, nullptr},
        AvailabilityCase{"VampirismAfterHPBoost", {MaxHealth, HPBoost}, Vampirism, true, nullptr},
        AvailabilityCase{"HyperDashNeedsDash", {}, HyperDash, false, nullptr},
        AvailabilityCase{"RicochetNeedsCriticalDamage", {Damage}, Ricochet, false, nullptr},
        AvailabilityCase{"MintAfterDamage", {Damage}, Mint, true, nullptr},
        AvailabilityCase{"AoeAfterDoubleShot", {AttackSpeed, DoubleShot}, AoeAttack, true, nullptr},
        AvailabilityCase{"TeenDogAfterPuppy", {PuppySummon}, TeenDog, true, nullptr},
        AvailabilityCase{"DogSummonNeedsTeenDog", {PuppySummon}, DogSummon, false,
                         "Skill DogSummonSkill is not available because TeenDogSkill is not upgraded."},
        AvailabilityCase{"GeminiNeedsTeenDog", {}, Gemini, false,
                         "Skill GeminiSkill is not available because TeenDogSkill is not upgraded."},
        AvailabilityCase{"DogSummonAfterTeenDog", {PuppySummon, TeenDog}, DogSummon, true, nullptr},
        AvailabilityCase{"GeminiClosesDogSummon", {PuppySummon, TeenDog, Gemini}, DogSummon, false,
                         "DogSummonSkill is not available because GeminiSkill is already upgraded."},
        AvailabilityCase{"DogSummonClosesGemini", {PuppySummon, TeenDog, DogSummon}, Gemini, false,
                         "GeminiSkill is not available because DogSummonSkill is already upgraded."},
        AvailabilityCase{"FireShieldClosesMintShield", {Shield, FireShield}, MintShield, false,
                         "MintShield is not available because FireShield is already upgraded."},
        AvailabilityCase{"MintShieldClosesFireShield", {Shield, MintShield}, FireShield, false,
                         "FireShield is not available because MintShield is already upgraded."},
        AvailabilityCase{"SunShieldAfterMintShield", {Shield, MintShield}, SunShield, true, nullptr},
        AvailabilityCase{"SunShieldAfterFireShield", {Shield, FireShield}, SunShield, true, nullptr},
        AvailabilityCase{"SunShieldNeedsASecondShield", {Shield}, SunShield, false, nullptr},
        AvailabilityCase{"TwisterClosesChili", {LactoseIntolerance, GarlicStench, Twister}, ChiliCreature, false,
                         "ChiliCreatureSkill is not available because TwisterSkill is already upgraded."},
        AvailabilityCase{"ChiliClosesTwister", {LactoseIntolerance, GarlicStench, ChiliCreature}, Twister, false,
                         "TwisterSkill is not available because ChiliCreatureSkill is already upgraded."},
        AvailabilityCase{"HoneyPotNeedsHoneyShot", {}, HoneyPot, false, nullptr},
        AvailabilityCase{"HoneyTurretAfterPot", {HoneyShot, HoneyPot}, HoneyTurret, true, nullptr},
        AvailabilityCase{"HoneyFlowClosesTurret", {HoneyShot, HoneyPot, HoneyFlow}, HoneyTurret, false, nullptr},
        AvailabilityCase{"HoneyTurretClosesFlow", {HoneyShot, HoneyPot, HoneyTurret}, HoneyFlow, false, nullptr},
        AvailabilityCase{"BirdMineNeedsBirdScream", {BirdSummon}, BirdMine, false, nullptr},
        AvailabilityCase{"BirdCoupleAfterBirdSummon", {BirdSummon}, BirdCouple, true, nullptr},
        AvailabilityCase{"ShadowCloneXAfterShadowClone", {ShadowClone}, ShadowCloneX, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no parameter, so its tests run once each and not once per table row.
class Offers : public RunCoreWorld {};

// A null skill is answered with true. MaxHealth stops being offered once taken, and the same step
// opens HPBoost, which needs it.
TEST_F(Offers, MissingSkillCountsAsAvailableAndTakenSkillsAreNotOffered) {
    PlayerStatsSingleton* s = MakeStore();
    EXPECT_TRUE(game::IsSkillAvailable(nullptr, *s));
    EXPECT_TRUE(game::CanOfferSkill(s->maxHealthSkill(), *s));
    Take(*s, SkillId::MaxHealth);
    EXPECT_FALSE(game::CanOfferSkill(s->maxHealthSkill(), *s));
    EXPECT_TRUE(game::CanOfferSkill(s->hPBoostSkill(), *s));
}

// The row TeenDogAfterPuppy gets true from the same start. Only the active flag differs here, so
// having taken the puppy is not enough: it must also be active.
TEST_F(Offers, TeenDogClosesOnceThePuppyIsNoLongerActive) {
    PlayerStatsSingleton* s = MakeStore();
    Take(*s, SkillId::PuppySummon);
    s->puppySummonSkill()->SetIsActive(false);
    EXPECT_FALSE(game::IsSkillAvailable(s->teenDogSkill(), *s));
}

}  // namespace
