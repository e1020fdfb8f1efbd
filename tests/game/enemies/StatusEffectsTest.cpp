#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/enemies/StatusEffects.h"
#include "tests/support/TestWorld.h"

namespace enemies_test {
namespace {

using game::StatusKind;

// A creature that is not a ground enemy wearing the effects: all it gives is a health, a
// speed and a record of flags.
class Creature : public engine::Component, public game::StatusFlags, public game::StatusHost {
public:
    int health = 100;
    float speed = 4;
    bool died = false;

    game::StatusFlags& Flags() override { return *this; }
    void TickDamage(int amount) override {
        health -= amount;
        if (health <= 0) died = true;
    }
    bool Alive() const override { return health > 0; }
    float& Speed() override { return speed; }
    engine::SceneObject* Threat() const override { return nullptr; }
    engine::SceneObject* EffectPoint() const override { return nullptr; }
    const engine::ObjectTemplate& Visual(StatusKind) const override { return none_; }
    void Face(float) override {}
    void SetRunning(bool) override {}
    void DieFromStatus() override { died = true; }
    float SpreadRadius() const override { return 0.5f; }
    float SpreadYOffset() const override { return 0; }

private:
    engine::ObjectTemplate none_;
};

class StatusEffectsTest : public testing_support::TestWorld {
protected:
    game::StatusEffects* Wear(Creature*& creature) {
        auto* o = Create("Creature");
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        o->AddComponent<engine::Body2D>();
        creature = o->AddComponent<Creature>();
        auto* status = o->AddComponent<game::StatusEffects>();
        status->Bind(*creature);
        return status;
    }
};

// The table's rows run the same for any wearer: damage over time, the speed it leaves, the
// layer of a full freeze, and every flag cleared at the end.
TEST_F(StatusEffectsTest, AnyWearerRunsTheTableRows) {
    struct Case {
        StatusKind kind;
        int damageAfterSixSeconds;
        float scaledSpeedAfterOneSecond;  // what a chase of 4 would use
        bool onFrozenLayer;
    };
    const Case cases[] = {
        {StatusKind::Burn, 15, 4, false},      {StatusKind::SmallBurn, 6, 4, false},
        {StatusKind::FullFreeze, 9, 4, true},  {StatusKind::MintFreeze, 0, 2, false},
        {StatusKind::HoneySlow, 0, 2.82f, false},  // a third of the way down to 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Creature* creature = nullptr;
        game::StatusEffects* status = Wear(creature);
        status->Apply(c.kind);
        StepSeconds(1.01f);
        EXPECT_NEAR(status->ScaledSpeed(creature->speed), c.scaledSpeedAfterOneSecond, 0.05f);
        EXPECT_EQ(creature->Object().Layer() == engine::Layers::NameToLayer("FrozenEnemies"), c.onFrozenLayer);
        EXPECT_EQ(status->HoldsStill(), c.kind == StatusKind::FullFreeze);
        StepSeconds(5.2f);
        EXPECT_EQ(100 - creature->health, c.damageAfterSixSeconds);
        EXPECT_FALSE(creature->isBurned || creature->isSmallBurning || creature->isFullFrozen || creature->isMintFrozen)
            << "every course is over";
        EXPECT_FALSE(creature->isHoneySlowed);
        EXPECT_FLOAT_EQ(creature->speed, 4) << "the honey gives the speed back";
        EXPECT_EQ(creature->Object().Layer(), engine::Layers::NameToLayer("Enemy"));
        engine::Destroy(&creature->Object());
        StepFrames(1);
    }
}

// A wearer that dies of a tick stops its course at once.
TEST_F(StatusEffectsTest, ADeathEndsTheCourseAtTheLethalTick) {
    Creature* creature = nullptr;
    game::StatusEffects* status = Wear(creature);
    creature->health = 5;
    status->Burn();
    StepSeconds(2.05f);
    EXPECT_TRUE(creature->died);
    EXPECT_EQ(creature->health, -1);
    StepSeconds(3);
    EXPECT_EQ(creature->health, -1) << "no tick after the lethal one";
}

}  // namespace
}  // namespace enemies_test
