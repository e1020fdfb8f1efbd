/*
 * Follows crystals from drop to collection: how the collect level sets their pull, how they reach
 * the hero, how a crowded field merges them and what they pay out. The level and health live in
 * the stats store, collected value ends up in the manager's count, and crystals read from the one
 * and report to the other. Collection or merging removes a crystal, so tests hold an engine::Ref
 * and check whether it has gone empty; a raw pointer could not tell.
 */
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/Crystal.h"
#include "game/skills/GlutonSkill.h"
#include "game/skills/UIManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;
using game::Crystal;

class CrystalTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        manager = Create("GameManager")->AddComponent<game::GameManager>();
        StepFrames(3);  // the manager takes the store's level a frame after it starts
        // Drop finds the template by name, so it has to be registered before any test body runs.
        game::RegisterCrystalTemplate();
    }

    engine::SceneObject* MakeHero(Vec2 at) {
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create("Hero");
        o->SetTag("Player");
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::Body2D>();
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        health = o->AddComponent<game::PlayerHealth>();
        return o;
    }

    // A crystal with a small radius, as the template makes it (base values from the test).
    Crystal* Drop(Vec2 at, float baseRadius = 1, float baseSpeed = 4) {
        auto* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kCrystalTemplate), engine::Vec3(at));
        auto* c = o->GetComponent<Crystal>();
        // Set before the crystal's first frame, so the radius and speed worked out from the level
        // start from these values.
        c->baseAttractionRadius = baseRadius;
        c->baseAttractionSpeed = baseSpeed;
        return c;
    }

    game::PlayerStatsSingleton* store = nullptr;
    game::GameManager* manager = nullptr;
    game::PlayerHealth* health = nullptr;
};

TEST_F(CrystalTest, RadiusAndSpeedFollowTheCollectRadiusLevelForEveryLiveCrystal) {
    store->collectRadiusLevel = 3;
    Crystal* early = Drop({5, 0}, 100, 10);
    StepFrames(1);
    // Each level adds 1 to the radius and 5 to the speed: 100 + 3 = 103 and 10 + 3 * 5 = 25.
    EXPECT_FLOAT_EQ(early->attractionRadius, 103);
    EXPECT_FLOAT_EQ(early->attractionSpeed, 25);
    EXPECT_TRUE(log().Contains("Collect Radius level: 3. Attraction radius: 103, Attraction speed: 25"));

    Crystal* late = Drop({-5, 0}, 1, 4);
    StepFrames(1);
    // The level becomes 5 and the new values are checked without stepping a frame, so the change
    // must reach live crystals within this call: 1 + 5 = 6 and 4 + 5 * 5 = 29.
    store->IncreaseCollectRadiusLevel(2);
    EXPECT_FLOAT_EQ(early->attractionRadius, 105);
    EXPECT_FLOAT_EQ(late->attractionRadius, 6);
    EXPECT_FLOAT_EQ(late->attractionSpeed, 29);
}

TEST_F(CrystalTest, AnAttractedCrystalKeepsFollowingTheHeroOutOfItsRadiusAndIsCollectedOnArrival) {
    // At level 0 the radius is the bare base of 1, which takes in the crystal at 0.9 and leaves
    // out the one at 4.
    store->collectRadiusLevel = 0;
    engine::SceneObject* hero = MakeHero({0, 0});
    Crystal* near = Drop({0.9f, 0}, 1, 2);
    Crystal* far = Drop({4, 0}, 1, 2);
    const engine::Ref<Crystal> nearRef = near, farRef = far;
    StepFrames(1);
    EXPECT_TRUE(near->isAttracted);
    EXPECT_FALSE(far->isAttracted);
    // The distance jumps to 6.9 with a radius of 1. The pull has to persist once begun; a fresh
    // distance test each frame would drop the crystal here.
    hero->GetTransform().SetPosition({-6, 0, 0});  // far out of the radius, at once
    StepFrames(2);
    ASSERT_TRUE(nearRef);
    EXPECT_TRUE(near->isAttracted);
    EXPECT_LT(near->GetTransform().Position().x, 0.9f);
    // At a speed of 2 the crystal needs about three and a half seconds to arrive, so the limit of
    // 600 frames only matters if it gets stuck.
    EXPECT_TRUE(StepUntil([&] { return !nearRef; }, 600));
    EXPECT_EQ(manager->GetCrystalCount(), 1);
    EXPECT_TRUE(farRef) << "a resting crystal stays put";
}

TEST_F(CrystalTest, TouchingTheHeroCollectsACrystalThatIsNotAttracted) {
    store->collectRadiusLevel = 0;
    MakeHero({0, 0});
    Crystal* c = Drop({0.3f, 0}, 0.01f, 0);  // never attracted: radius below the distance
    const engine::Ref<Crystal> ref = c;
    StepFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(manager->GetCrystalCount(), 1);
}

TEST_F(CrystalTest, GlutonHealsOnePointUpToTheMaximumAndAWorthlessCrystalStillHeals) {
    MakeHero({0, 0});
    StepFrames(1);
    // The skill is both learned and switched on here, so healing is in force for all the cases.
    store->glutonSkill()->SetIsUpgraded(true);
    store->glutonSkill()->SetIsActive(true);
    struct Case {
        int value;
        int healthBefore, healthAfter;
        int crystalsAfter;
    };
    // Healing doesn't depend on the value: 0 and -2 still heal 1 point, and a negative value takes
    // nothing from the count. At 100 the health stays at its maximum.
    const Case cases[] = {{1, 50, 51, 1}, {0, 50, 51, 0}, {-2, 70, 71, 0}, {1, 100, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Restarts the count at 0 with 4 needed, so no case adds to another or reaches a level-up.
        manager->SetCounters(0, 4, 1);
        store->SetCurrentHealth(c.healthBefore);
        Crystal* crystal = Drop({0.1f, 0});
        crystal->crystalValue = c.value;
        const engine::Ref<Crystal> ref = crystal;
        StepFrames(2);
        EXPECT_FALSE(ref);
        EXPECT_EQ(store->CurrentHealth(), c.healthAfter);
        // The store and the hero's health component must agree after the heal, as both are read
        // elsewhere.
        EXPECT_EQ(health->CurrentHealth(), c.healthAfter);
        EXPECT_EQ(manager->GetCrystalCount(), c.crystalsAfter);
    }
    // All four cases log the heal, including the one already at full health.
    EXPECT_EQ(log().Count("Gluton skill active: Health restored by 1."), 4);
}

TEST_F(CrystalTest, PastAFullFieldTheFarthestRestingCrystalHandsItsValueToItsNearestNeighbour) {
    MakeHero({0, 0});
    // Counts the live crystals and adds up their value; merging may lower the first but never the
    // second.
    const auto field = [] {
        int count = 0, value = 0;
        for (const Crystal* c : engine::FindObjectsOfType<Crystal>()) {
            ++count;
            value += c->crystalValue;
        }
        return std::pair{count, value};
    };
    // A row going away from the hero, out of every crystal's reach.
    constexpr int kPast = 3;
    std::vector<engine::Ref<Crystal>> row;
    // The row starts at 5 with a spacing of 0.1, a radius of 1 and a speed of 0, so nothing is
    // pulled in and every crystal counts as resting. The last one dropped is the farthest from the
    // hero.
    for (int i = 0; i < Crystal::kMaxResting + kPast; ++i) row.push_back(Drop({5 + 0.1f * static_cast<float>(i), 0}, 1, 0));
    StepFrames(1);
    EXPECT_EQ(field(), (std::pair{Crystal::kMaxResting, Crystal::kMaxResting + kPast})) << "no experience lost";
    for (int i = 0; i < kPast; ++i) EXPECT_FALSE(row[row.size() - 1 - static_cast<size_t>(i)]) << "the far end went first";
    const engine::Ref<Crystal>& farEnd = row[static_cast<size_t>(Crystal::kMaxResting) - 1];
    ASSERT_TRUE(farEnd);
    // Its own 1 plus 1 from each of the three that went, 4 in all.
    EXPECT_EQ(farEnd->crystalValue, 1 + kPast) << "each went into the nearest one left";

    // A crystal from the pool (one that gave its value away) is worth a crystal again.
    Crystal* next = Drop({4, 0}, 1, 0);
    StepFrames(1);
    EXPECT_EQ(next->crystalValue, 1);
    // The new crystal at 4 is nearer to the hero than the whole row, so it stays and another one
    // merges: the count is unchanged and the total grows by its 1.
    EXPECT_EQ(field(), (std::pair{Crystal::kMaxResting, Crystal::kMaxResting + kPast + 1}));

    // Collected, the merged crystals pay everything they hold.
    manager->SetCounters(0, 100000, 1);
    for (Crystal* c : engine::FindObjectsOfType<Crystal>()) c->Collect();
    StepFrames(1);
    // With 100000 needed for a level, no level-up can take anything from the count, so it equals
    // the whole value of the field.
    EXPECT_EQ(manager->GetCrystalCount(), Crystal::kMaxResting + kPast + 1);
}

TEST_F(CrystalTest, TheExperienceBarWaitsForTheFirstCollectedCrystal) {
    engine::ui::Slider* slider = engine::ui::MakeSlider(engine::ui::MakeCanvas()->Object(), 0, 10, 7);
    auto* bar = slider->Object().AddComponent<game::UIManager>();
    bar->crystalSlider = slider;
    store->experienceProgress = 2;
    StepFrames(3);
    // The slider keeps the 7 it was made with; neither the stored progress of 2 nor the manager's
    // count of 0 may be written before a crystal is collected.
    EXPECT_FLOAT_EQ(slider->Value(), 7) << "untouched before the first crystal";
    manager->CollectCrystal(1);
    // The bar shows the manager's count, 0 + 1, out of the 4 needed, and not the stored 2 plus 1.
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 4);
}

}  // namespace
