/*
 * Follows the summoned dogs from the choice of a skill to the end of their lives, then checks
 * bites, shots and obstacles one dog at a time. The summoner sits on the hero and reads the skills
 * from the shared store, which outlives a scene, while dogs and summoner belong to the level.
 * Summon tests step to just before and just after each expected moment, so their step lengths add
 * up to a timeline and cannot be changed singly. Combat tests place a dog or a shot straight from
 * its template and skip the summoner.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "game/skills/AbilitySkill.h"
#include "game/abilities/DogMovement.h"
#include "game/abilities/DogMovementPuppy.h"
#include "game/abilities/DogMovementTeen.h"
#include "game/abilities/DogShot.h"
#include "game/abilities/DogSummoner.h"
#include "game/abilities/DogTemplates.h"
#include "game/abilities/SpiritDogMovement.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/FlyEnemy.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

using engine::Vec2;
using game::DogSummoner;
using game::EnemyController;

constexpr const char* kTestAppear = "TestDogAppear";

class DogTest : public AbilitiesWorld {
protected:
    void SetUp() override {
        AbilitiesWorld::SetUp();
        game::RegisterDogTemplates();
        // A bare tagged object stands in for the appear effect, so the tests can count effects by
        // tag.
        engine::ObjectTemplate::Register(kTestAppear, [](engine::Engine& e) {
            auto* o = e.CreateObject("Appear");
            o->SetTag("DogAppear");
            return o;
        });
    }

    // The hero with its summoner, as a level builds it (the store's skills as they are now).
    DogSummoner* MakeSummoner() {
        engine::Engine::ConstructionScope scope(engine());
        engine::SceneObject* hero = Create("Hero");
        hero->SetTag("Player");
        game::AttachDogSummoner(*hero);
        auto* summoner = hero->GetComponent<DogSummoner>();
        // Set after the summoner is attached, so the test effect replaces whatever the attaching
        // put there.
        summoner->appearEffectPrefab = engine::ObjectTemplate::Find(kTestAppear);
        return summoner;
    }

    template <typename Dog>
    static size_t Count() {
        return engine::FindObjectsOfType<Dog>().size();
    }
    static size_t Appears() { return engine::FindGameObjectsWithTag("DogAppear").size(); }

    engine::SceneObject* Place(const char* dogTemplate, Vec2 at) {
        return engine::Instantiate(engine::ObjectTemplate::Find(dogTemplate), engine::Vec3(at));
    }
};

TEST_F(DogTest, ChoosingThePuppyBringsItThreeSecondsLaterAndAnotherEveryMinute) {
    MakeSummoner();
    // Upgrade is called here instead of the Activate helper, because the choice itself must set
    // off the summon. The summoner already exists at this point.
    store->puppySummonSkill()->Upgrade();

    StepSeconds(2.35f);
    EXPECT_EQ(Appears(), 0u);
    StepSeconds(0.1f);
    EXPECT_EQ(Appears(), 1u);  // 2.4 s: the appear effect, then the puppy 0.6 s later
    EXPECT_EQ(Count<game::DogMovementPuppy>(), 0u);
    // 3.05 s after choosing, just past the 2.4 s wait plus the 0.6 s of the effect.
    StepSeconds(0.6f);
    EXPECT_EQ(Count<game::DogMovementPuppy>(), 1u);

    // The puppy came at about 3 s and lasts until about 33 s; this step ends at 33.25 s.
    StepSeconds(30.2f);  // its 30 seconds are over
    EXPECT_EQ(Count<game::DogMovementPuppy>(), 0u);
    StepSeconds(26.7f);  // 59.95 s after choosing
    EXPECT_EQ(Appears(), 0u);
    StepSeconds(0.1f);
    EXPECT_EQ(Appears(), 1u);
    EXPECT_EQ(Count<game::DogMovementPuppy>(), 0u);
    // The repeat has the same two stages: the effect at 60 s and the puppy 0.6 s later, seen here
    // at 60.67 s.
    StepSeconds(0.62f);
    EXPECT_EQ(Count<game::DogMovementPuppy>(), 1u);
}

TEST_F(DogTest, EverySummonBringsTheStrongestKindTheRunHas) {
    struct Case {
        std::vector<game::Skill*> taken;
        size_t puppies, teens, adults, spirits;
    };
    // The skills of a run pile up, yet only the strongest kind appears. The Gemini skill brings an
    // adult and a spirit together, even without the adult's own skill. The empty case comes last
    // and also shows that the reset below leaves no skill behind.
    const Case cases[] = {
        {{store->puppySummonSkill()}, 1, 0, 0, 0},
        {{store->puppySummonSkill(), store->teenDogSkill()}, 0, 1, 0, 0},
        {{store->puppySummonSkill(), store->teenDogSkill(), store->dogSummonSkill()}, 0, 0, 1, 0},
        {{store->puppySummonSkill(), store->teenDogSkill(), store->geminiSkill()}, 0, 0, 1, 1},
        {{}, 0, 0, 0, 0},
    };
    DogSummoner* summoner = MakeSummoner();
    for (const Case& c : cases) {
        for (game::Skill* s : c.taken) Activate(s);
        summoner->SummonDog({});
        StepFrames(1);
        EXPECT_EQ(Count<game::DogMovementPuppy>(), c.puppies);
        EXPECT_EQ(Count<game::DogMovementTeen>(), c.teens);
        EXPECT_EQ(Count<game::DogMovement>(), c.adults);
        EXPECT_EQ(Count<game::SpiritDogMovement>(), c.spirits);
        // The search by base class finds dogs of every kind, so none is left to be counted in the
        // next case.
        for (game::DogBase* dog : engine::FindObjectsOfType<game::DogBase>()) engine::Destroy(&dog->Object());
        // All four skills are cleared whatever the case had taken, since the store is shared by
        // all cases.
        for (game::Skill* s : std::vector<game::Skill*>{store->puppySummonSkill(), store->teenDogSkill(), store->dogSummonSkill(),
                                                        store->geminiSkill()}) {
            s->SetIsActive(false);
            s->SetIsUpgraded(false);
        }
        StepFrames(1);
    }
}

TEST_F(DogTest, TheAdultDogShootsSevenSecondsInUnlessTheGeminiSkillIsTaken) {
    for (const bool gemini : {false, true}) {
        Activate(store->dogSummonSkill());
        if (gemini) Activate(store->geminiSkill());
        MakeEnemy({0, 20});  // something to hunt, far off
        engine::SceneObject* dog = Place("AdultDog", {});
        auto* animator = dog->GetComponent<engine::render::Animator>();
        // The wind-up is due at 7 - 0.7 = 6.3 s. The steps look at 6.25 s, 6.35 s and, for the
        // shot itself, 7.05 s.
        StepSeconds(6.25f);
        EXPECT_FALSE(animator->GetBool("DogRangeAttack"));
        StepSeconds(0.1f);
        EXPECT_EQ(animator->GetBool("DogRangeAttack"), !gemini);  // the wind-up shows 0.7 s early
        StepSeconds(0.7f);
        EXPECT_EQ(engine::FindObjectsOfType<game::DogShot>().size(), gemini ? 0u : 1u) << "gemini " << gemini;
        // The first pass leaves a shot in the air, which must be gone before the second pass
        // expects a count of zero.
        StepSeconds(20);
        engine::Destroy(dog);
        store->geminiSkill()->SetIsActive(false);
        store->geminiSkill()->SetIsUpgraded(false);
        StepFrames(2);
    }
}

TEST_F(DogTest, AcrossALevelChangeTheDogsStayBehindAndTheSummonsGoOn) {
    auto& scenes = engine().Scenes();
    // Each level builds a hero with a new summoner when it loads, so whatever carries over between
    // levels comes from the store.
    for (const char* name : {"LevelA", "LevelB"}) scenes.Register(name, [this](engine::Engine&) { MakeSummoner(); });
    scenes.LoadSceneImmediately("LevelA");
    store->puppySummonSkill()->Upgrade();
    StepSeconds(3.1f);
    ASSERT_EQ(Count<game::DogMovementPuppy>(), 1u);
    // The teen replaces the puppy as the strongest kind, and choosing it starts another wait of 3
    // s.
    store->teenDogSkill()->Upgrade();
    StepSeconds(3.1f);
    ASSERT_EQ(Count<game::DogMovementTeen>(), 1u);

    scenes.LoadSceneImmediately("LevelB");
    StepFrames(1);
    EXPECT_EQ(Count<game::DogBase>(), 0u);  // dogs do not follow into the next level
    // Together with the single frame this stays just short of one second; the next step crosses
    // it.
    StepSeconds(0.95f);
    EXPECT_EQ(Count<game::DogMovementTeen>(), 0u);
    StepSeconds(0.1f);
    EXPECT_EQ(Count<game::DogMovementTeen>(), 1u);  // one second after entering
    EXPECT_TRUE(engine::FindObjectOfType<DogSummoner>()->RecurringSummonsRunning());
    StepSeconds(40.5f);
    EXPECT_EQ(Count<game::DogMovementTeen>(), 0u);  // its 40 seconds are over
    // The repeat is due at 60 s and the dog follows 0.6 s later, so a check at a bare 60 s would
    // come too early.
    StepSeconds(19.1f);  // 60.65 s after entering: the minute's summon, without choosing again
    EXPECT_EQ(Count<game::DogMovementTeen>(), 1u);
}

TEST_F(DogTest, ABiteWhoseTargetLeftTheReachDealsNothingAndMayComeAgainAtOnce) {
    EnemyController* enemy = MakeEnemy({1, 0}, 100);
    auto* puppy = Place("Puppy", {})->GetComponent<game::DogMovementPuppy>();
    // Waiting for the attack state makes sure the puppy has picked its target and begun to bite
    // before the enemy is moved.
    ASSERT_TRUE(StepUntil([&] { return puppy->GetComponent<engine::render::Animator>()->IsInState("Attack"); }, 300));
    const float before = puppy->lastAttackTime;

    enemy->GetTransform().SetPosition(Vec2{4, 0});
    puppy->PerformAttack();  // the hit frame, with the target gone
    EXPECT_EQ(enemy->health, 100);
    // The time of the last attack stays as it was, so a missed bite starts no cooldown. That is
    // why the second call, with no step in between, can land and take 5 health.
    EXPECT_EQ(puppy->lastAttackTime, before);

    enemy->GetTransform().SetPosition(Vec2{1, 0});
    puppy->PerformAttack();
    EXPECT_EQ(enemy->health, 95);
}

TEST_F(DogTest, APuppyThatBumpsIntoAnObstacleDropsItsTargetAndHuntsTheNextOne) {
    EnemyController* beyond = MakeEnemy({3, 0}, 100);
    EnemyController* behind = MakeEnemy({-6, 0}, 100);
    engine::SceneObject* rock = Create("Rock");
    rock->SetTag("Obstacle");
    // The rock stands between the puppy and its nearer enemy at 3 units; the way to the other one,
    // 6 units to the left, is free.
    rock->GetTransform().SetPosition(Vec2{1.2f, 0});
    rock->AddComponent<engine::BoxCollider2D>(Vec2{0.3f, 4});

    auto* puppy = Place("Puppy", {})->GetComponent<game::DogMovementPuppy>();
    StepFrames(2);
    EXPECT_EQ(&puppy->target->Object(), &beyond->Object());
    // The target may be null between dropping one enemy and finding the next, so it is tested
    // before it is followed.
    ASSERT_TRUE(StepUntil([&] { return puppy->target && &puppy->target->Object() == &behind->Object(); }, 120));
    StepSeconds(0.5f);
    EXPECT_LT(puppy->GetTransform().Position().x, 0.9f);  // it turned round
    EXPECT_LT(puppy->GetTransform().LocalScale().x, 0);   // and faces left
}

TEST_F(DogTest, ADogShotBitesEachGroundEnemyItPassesThenExplodesAndSparesFlyers) {
    // The Wasp template must be registered before it can be looked up below.
    game::RegisterEnemyTemplates();
    std::vector<EnemyController*> line;
    for (float x : {1.0f, 2.0f, 3.0f}) line.push_back(MakeEnemy({x, 0}, 100));
    EnemyController* past = MakeEnemy({7, 0}, 100);  // never touched, in the blast
    engine::SceneObject* wasp = engine::Instantiate(engine::ObjectTemplate::Find("Wasp"), {5, 0, 0});  // passed and blasted
    const int waspHealth = wasp->GetComponent<game::FlyEnemy>()->health;

    engine::SceneObject* shot = engine::Instantiate(engine::ObjectTemplate::Find("DogShot"), {});
    shot->GetComponent<game::DogShot>()->SetDirection({1, 0});
    engine::Ref<engine::SceneObject> alive = shot;
    // Half a second for 5.5 units means 11 units a second. The two steps look at 0.45 s and 0.55
    // s, on either side of the explosion.
    StepSeconds(0.45f);
    EXPECT_TRUE(alive);
    StepSeconds(0.1f);
    EXPECT_FALSE(alive);  // it explodes 0.5 s after firing, 5.5 units on

    EXPECT_EQ(line[0]->health, 95);
    // This enemy is 3.5 units from the blast at x 5.5 and keeps 95, so only the bite reached it.
    EXPECT_EQ(line[1]->health, 95);
    // A bite of 5 and a blast of 10 add up here: 100 - 15 = 85. The enemy at x 7 gets the blast
    // alone and keeps 90.
    EXPECT_EQ(line[2]->health, 85);  // 2.5 units from the blast
    EXPECT_EQ(past->health, 90);
    EXPECT_EQ(wasp->GetComponent<game::FlyEnemy>()->health, waspHealth);
}

}  // namespace
}  // namespace abilities_test
