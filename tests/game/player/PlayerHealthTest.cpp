/*
 * Checks the hero's health together with the stats store, the four shields, death and healing. The
 * store and the hero's bar each hold a health value, and most tests compare both, because a heal
 * or a hit must not leave them apart. Skills are taken through the store, and the hero's component
 * reacts by raising a shield, changing its scale or adding health. Damage goes to a raised shield
 * first and to the bar only when none is up. Time-based rules are tested by stepping just short of
 * a limit and then past it.
 */
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Beetle.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/LevelControl.h"
#include "game/player/PlayerHealth.h"
#include "game/player/ShieldTemplates.h"
#include "game/skills/Crystal.h"
#include "game/skills/Skills.h"
#include "tests/support/TestWorld.h"

namespace {

using game::PlayerHealth;
using game::SkillId;

// Stands in for the level that takes over when the hero dies, and counts how often it is told.
// While it exists, a death outside quick game goes to it instead of falling back to the main menu.
class StoryLevelStub : public engine::Component, public game::LevelControl {
public:
    int deaths = 0;
    Kind ControlKind() const override { return Kind::StoryLevel; }
    bool LevelCompleted() const override { return false; }
    float Timer() const override { return 30; }
    void PlayerDeath() override { ++deaths; }
};

class PlayerHealthTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        game::RegisterShieldTemplates();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    }

    // The hero with all four shield looks, after its first frame.
    PlayerHealth* MakeHero() {
        {
            // The shield prefabs are assigned while the scope is open, and the first frame runs
            // only after it has closed, so the hero starts with all four looks in place.
            engine::Engine::ConstructionScope scope(engine());
            auto* o = Create("Hero");
            o->SetTag("Player");
            o->AddComponent<engine::render::SpriteRenderer>();
            health = o->AddComponent<PlayerHealth>();
            health->shieldPrefab = engine::ObjectTemplate::Find("Shield");
            health->mintShieldPrefab = engine::ObjectTemplate::Find("MintShield");
            health->fireShieldPrefab = engine::ObjectTemplate::Find("FireShield");
            health->sunShieldPrefab = engine::ObjectTemplate::Find("SunShield");
        }
        StepFrames(1);
        return health;
    }

    // No frame is stepped here; the tests step one themselves before they use the enemy.
    game::EnemyController* MakeEnemy(engine::Vec2 at) {
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create("Enemy");
        o->SetTag("Enemy");
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::Body2D>();
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        o->AddComponent<engine::render::SpriteRenderer>();
        o->AddComponent<engine::render::Animator>(game::content::InsectAnimator(game::content::BeetleStyle()));
        return o->AddComponent<game::EnemyController>();
    }

    // As the level-up menu takes it; some shields are paid for with skill points.
    void Take(SkillId id) {
        store->skillPoints += 1;
        store->UpgradeSkill(store->SkillById(id));
    }
    // Each flag counts as 0 or 1, so a sum of 1 means that exactly one kind is up.
    int ShieldsUp() const {
        return health->isShieldActive + health->isMintShieldActive + health->isFireShieldActive + health->isSunShieldActive;
    }

    game::PlayerStatsSingleton* store = nullptr;
    PlayerHealth* health = nullptr;
};

TEST_F(PlayerHealthTest, ShieldAbsorbsABigHitWholeAndReturnsTenSecondsLater) {
    MakeHero();
    Take(SkillId::Shield);
    ASSERT_TRUE(health->isShieldActive);
    EXPECT_TRUE(health->shieldInstance->ActiveSelf());
    EXPECT_EQ(health->currentShieldHealth, 50);

    // The shield goes from 50 to -10 and breaks, but the 10 points beyond its strength are not
    // passed on: bar and store both stay at 100.
    EXPECT_TRUE(health->TakeDamage(60));
    EXPECT_FALSE(health->isShieldActive);
    EXPECT_FALSE(health->shieldInstance->ActiveSelf());
    EXPECT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(store->CurrentHealth(), 100);
    EXPECT_TRUE(log().Contains("Shield took damage: 60. Current Shield Health: -10"));

    // 9.9 s and then 0.2 s more bracket the ten-second return from both sides.
    StepSeconds(9.9f);
    EXPECT_FALSE(health->isShieldActive);
    StepSeconds(0.2f);
    EXPECT_TRUE(health->isShieldActive);
    EXPECT_EQ(health->currentShieldHealth, 50);
}

TEST_F(PlayerHealthTest, HealthHits) {
    struct Case {
        float bar;
        int hit;
        int expectedBar;  // the bar after the hit
        bool dies;
        int expectedStore;
    };
    const Case cases[] = {
        {100, 10, 90, false, 90},
        {99.6f, 10, 89, false, 89},  // the bar's fraction is dropped first
        {5, 5, 5, true, 100},        // exactly 0 is death; neither bar nor store is written
        {5, 40, 5, true, 100},
    };
    for (const Case& c : cases) {
        MakeHero();
        // This sets the bar alone and leaves the store at 100. A hit that the hero survives copies
        // the new bar value to the store, while a deadly one leaves the store's 100 as it was.
        health->SetBarValue(c.bar);
        EXPECT_TRUE(health->TakeDamage(c.hit));
        EXPECT_EQ(health->CurrentHealth(), c.expectedBar) << c.bar << " - " << c.hit;
        EXPECT_EQ(store->CurrentHealth(), c.expectedStore) << c.bar << " - " << c.hit;
        EXPECT_EQ(engine::RunStatus::Result() == "died", c.dies) << c.bar << " - " << c.hit;
        // The run status and the store outlive the hero, so both are reset by hand before the next
        // case; otherwise a "died" from one case would be read in the next.
        engine::RunStatus::Reset();
        store->SetCurrentHealth(100);
        engine::Destroy(&health->Object());
        StepFrames(1);
    }
}

TEST_F(PlayerHealthTest, DeathHandsOverOrFallsBackToTheMainMenu) {
    MakeHero();
    auto* level = Create("Level")->AddComponent<StoryLevelStub>();
    // 500 is far above the full health of 100 and no shield is up, so the hit is deadly.
    health->TakeDamage(500);
    EXPECT_EQ(level->deaths, 1);
    EXPECT_FALSE(log().Contains("LevelManager not found, fallback to MainMenu"));
    EXPECT_EQ(engine::RunStatus::Result(), "died");
    engine::Destroy(&level->Object());
    // The level has to be gone before the next deadly hit, so that the search for it fails and the
    // fallback is taken.
    StepFrames(1);

    health->TakeDamage(500);
    EXPECT_TRUE(log().Contains("LevelManager not found, fallback to MainMenu"));

    // The mode decides which manager is looked for: the same death in a quick game reports a
    // different missing one.
    game::GameModeContext::EnsureExists()->SetQuickGame();
    health->TakeDamage(500);
    EXPECT_TRUE(log().Contains("QuickGameManager not found, fallback to MainMenu"));
}

// Only whole points are added: in one second a rate of 2.7 takes 50 to 52, and 0.9 leaves it at
// 50. A rate of 5 from 98 stops at 100. The rate 3e9 is beyond the range of a 32-bit int, so it
// must be limited before it is turned into whole points.
TEST_F(PlayerHealthTest, RegenerationWholePointsUpToTheStoresMaximum) {
    struct Case {
        float regen;
        int bar;
        int afterOneSecond;
    };
    // An infinite or huge rate (a damaged save) heals to the maximum, with no wrap on the way.
    const Case cases[] = {{2.7f, 50, 52}, {5, 98, 100}, {5, 100, 100}, {0.9f, 50, 50},
                          {std::numeric_limits<float>::infinity(), 50, 100}, {3e9f, 50, 100}};
    MakeHero();
    for (const Case& c : cases) {
        store->healthRegenPerSecond = c.regen;
        // Only the store is written here; the bar is expected to follow it, which is why both are
        // checked below.
        store->SetCurrentHealth(c.bar);
        StepSeconds(1.0f);
        EXPECT_EQ(store->CurrentHealth(), c.afterOneSecond) << c.regen << " from " << c.bar;
        EXPECT_EQ(health->CurrentHealth(), c.afterOneSecond) << c.regen << " from " << c.bar;
    }
}

// Every heal adds to the health the hero has, whichever heal came before it: regeneration
// and Gluton crystals followed by a vampiric heal or a health skill.
TEST_F(PlayerHealthTest, EveryHealAddsToTheHealthTheHeroHas) {
    // The crystals are instantiated from this template, so it must be registered first.
    game::RegisterCrystalTemplate();
    enum class First { Regenerate, GlutonCrystals };
    enum class Then { VampiricHeal, DodgeSkill };
    struct Case {
        const char* name;
        int start;
        First first;
        int afterFirst;
        Then then;
        int amount;  // of the vampiric heal
        int expected;
    };
    const Case cases[] = {
        {"regenerated to 100, then +2", 80, First::Regenerate, 100, Then::VampiricHeal, 2, 100},
        {"regenerated to 100, then DodgeSkill", 80, First::Regenerate, 100, Then::DodgeSkill, 0, 110},
        {"five Gluton crystals, then +1", 40, First::GlutonCrystals, 45, Then::VampiricHeal, 1, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by all cases, so skills taken in one, such as Gluton or Dodge, must
        // be dropped before the next hero is made.
        store->ResetToBaseCharacter();
        MakeHero();
        store->SetCurrentHealth(c.start);
        if (c.first == First::Regenerate) {
            store->healthRegenPerSecond = 2;
            // 10.5 s at 2 points a second give about 21 points, enough to carry 80 to the maximum
            // of 100.
            StepSeconds(10.5f);
        } else {
            Take(SkillId::Gluton);
            // The crystals appear far from the hero and are collected by direct calls, one point
            // each: 40 becomes 45.
            for (int i = 0; i < 5; ++i)
                engine::Instantiate(engine::ObjectTemplate::Find(game::kCrystalTemplate), {40, 40, 0})
                    ->GetComponent<game::Crystal>()
                    ->Collect();
            StepFrames(1);
        }
        // The second heal proves something only if both values already agree here.
        ASSERT_EQ(health->CurrentHealth(), c.afterFirst);
        ASSERT_EQ(store->CurrentHealth(), c.afterFirst);

        if (c.then == Then::VampiricHeal) {
            // A heal that started from an outdated 80 would end at 82 instead of staying at 100;
            // after the crystals, one that started from 40 would end at 41 instead of 46.
            store->RestoreHealth(c.amount);
        } else {
            // Dodge adds 10 health and goes past the former maximum: 100 becomes 110.
            Take(SkillId::Dodge);
        }
        EXPECT_EQ(store->CurrentHealth(), c.expected);
        EXPECT_EQ(health->CurrentHealth(), c.expected);
        store->healthRegenPerSecond = 0;
        engine::Destroy(&health->Object());
        StepFrames(1);
    }
}

TEST_F(PlayerHealthTest, ShieldContactCostsOneAndEachShieldReacts) {
    struct Case {
        SkillId skill;
        const char* log;
        bool freezes, burns;
    };
    const Case cases[] = {
        {SkillId::MintShield, "[SHIELD] Mint -> freeze enemy", true, false},
        {SkillId::FireShield, "[SHIELD] Fire -> burn enemy", false, true},
        {SkillId::SunShield, "[SHIELD] Sun -> temporary freeze (placeholder)", true, false},
        {SkillId::Shield, "[SHIELD] Regular -> no reactive effect", false, false},
    };
    MakeHero();
    for (const Case& c : cases) {
        // Each new kind replaces the one before and starts at 50, so every contact ends at 49
        // although one hero serves all cases.
        Take(c.skill);
        ASSERT_EQ(ShieldsUp(), 1);
        game::EnemyController* enemy = MakeEnemy({0.5f, 0});
        StepFrames(1);
        // MakeHero adds no collider, so the contact is handed to the handler directly.
        health->OnTriggerEnter2D(*enemy->GetComponent<engine::Collider2D>());
        EXPECT_EQ(health->currentShieldHealth, 49) << c.log;
        EXPECT_TRUE(log().Contains(c.log));
        EXPECT_EQ(enemy->isFullFrozen, c.freezes) << c.log;
        EXPECT_EQ(enemy->isBurned, c.burns) << c.log;
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(PlayerHealthTest, TouchingAnEnemyWithoutAShieldCostsNothing) {
    MakeHero();
    game::EnemyController* enemy = MakeEnemy({0.5f, 0});
    StepFrames(1);
    // Touching an enemy does not hurt by itself; damage comes from the enemy's attack.
    health->OnTriggerEnter2D(*enemy->GetComponent<engine::Collider2D>());
    EXPECT_EQ(health->CurrentHealth(), 100);
    EXPECT_FALSE(enemy->isFullFrozen);
}

TEST_F(PlayerHealthTest, AnEnemyAttackOnTheMintOrFireShieldStrikesBack) {
    MakeHero();
    Take(SkillId::MintShield);
    game::EnemyController* enemy = MakeEnemy({1, 0});
    StepFrames(1);
    enemy->target = &health->Object();
    // The attack takes 10 from the mint shield, 50 to 40, and the shield freezes the attacker in
    // return.
    enemy->OnAttack();
    EXPECT_EQ(health->currentShieldHealth, 40);
    EXPECT_TRUE(enemy->isFullFrozen);

    Take(SkillId::FireShield);
    // The fire shield has replaced the mint one by now, so this attack burns the same enemy.
    enemy->OnAttack();
    EXPECT_TRUE(enemy->isBurned);
}

TEST_F(PlayerHealthTest, SwitchingShieldKindsLeavesOnlyTheNewOneAtFullStrength) {
    MakeHero();
    Take(SkillId::Shield);
    // The first shield is worn down to 30 so that a strength carried over to the new kind would
    // show up against the expected 50.
    health->TakeDamage(20);
    EXPECT_EQ(health->currentShieldHealth, 30);
    Take(SkillId::FireShield);
    EXPECT_EQ(ShieldsUp(), 1);
    EXPECT_TRUE(health->isFireShieldActive);
    EXPECT_TRUE(health->fireShieldInstance->ActiveSelf());
    EXPECT_FALSE(health->shieldInstance->ActiveSelf());
    EXPECT_EQ(health->currentShieldHealth, 50);

    // The return timer restarted by the switch finds the fire shield up and changes nothing.
    StepSeconds(10.5f);
    EXPECT_EQ(ShieldsUp(), 1);
    EXPECT_TRUE(health->isFireShieldActive);
    EXPECT_FALSE(health->isShieldActive);
}

TEST_F(PlayerHealthTest, AShieldHeldFromEarlierLevelsIsUpOnTheFirstFrame) {
    // The skill is taken before there is a hero, so the shield can only come from what the store
    // holds when the hero starts.
    Take(SkillId::SunShield);
    MakeHero();
    EXPECT_TRUE(health->isSunShieldActive);
    EXPECT_EQ(health->currentShieldHealth, 50);
}

TEST_F(PlayerHealthTest, InvulnerabilityWindow) {
    MakeHero();
    health->ActivateInvulnerability(2);
    // 1.9 s is still inside the window of 2 s, and 0.2 s more is past it. The result of TakeDamage
    // tells the two apart: false for an ignored hit, true for one that counts.
    StepSeconds(1.9f);
    EXPECT_FALSE(health->TakeDamage(10));
    EXPECT_TRUE(log().Contains("Damage ignored — player is invulnerable!"));
    EXPECT_EQ(health->CurrentHealth(), 100);
    StepSeconds(0.2f);
    EXPECT_TRUE(health->TakeDamage(10));
    EXPECT_EQ(health->CurrentHealth(), 90);
}

TEST_F(PlayerHealthTest, RestoreAfterDeathBringsCollidersAndFullHealthBack) {
    MakeHero();
    auto* collider = health->Object().AddComponent<engine::CircleCollider2D>(0.3f);
    // The collider is added after the hero's first frame, so it is put on the list by hand; death
    // switches off the colliders on this list, and the restore switches them on again.
    health->colliders = {collider};
    health->TakeDamage(200);
    EXPECT_FALSE(collider->Enabled());
    // Besides the health, this also takes the run status from "died" back to "running".
    health->RestoreHealth();
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(engine::RunStatus::Result(), "running");
}

TEST_F(PlayerHealthTest, DodgeShrinksTheHero) {
    MakeHero();
    Take(SkillId::Dodge);
    EXPECT_FLOAT_EQ(health->GetTransform().LocalScale().x, 0.8f);
    EXPECT_TRUE(log().Contains("Dodge skill applied. Transform scale updated to: (0.8, 0.8, 0.8)"));
}

}  // namespace
