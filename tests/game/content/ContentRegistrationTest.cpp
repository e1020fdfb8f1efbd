// The game's content enters an engine through one entry point, and templates that name each
// other do not depend on the order in which they were registered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/ContentRegistration.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/skills/Crystal.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;

// What a beetle leaves: its own parts, the effects and the crystal it drops.
std::vector<std::string> KillABeetle(engine::Engine& e, const std::function<void(float)>& stepSeconds) {
    SceneObject* beetle = engine::Instantiate(engine::ObjectTemplate::Find("Beetle"), {2, 1, 0});
    EXPECT_NE(beetle, nullptr);
    if (!beetle) return {};
    std::vector<std::string> seen;
    for (const auto& c : beetle->Components()) seen.push_back(typeid(*c).name());
    beetle->GetComponent<game::EnemyController>()->TakeDamage(1000);
    stepSeconds(0.2f);
    for (const char* tag : {"Crystal"})
        for (SceneObject* o : e.FindGameObjectsWithTag(tag)) seen.push_back(std::string(tag) + ":" + o->Name());
    return seen;
}

class ContentRegistrationTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    }
};

TEST_F(ContentRegistrationTest, EnemiesDropTheirCrystalWhateverWasRegisteredFirst) {
    const auto step = [this](float s) { StepSeconds(s); };
    game::RegisterEnemyTemplates();
    game::RegisterCrystalTemplate();
    const std::vector<std::string> enemiesFirst = KillABeetle(engine(), step);

    Restart();
    Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    game::RegisterCrystalTemplate();
    game::RegisterEnemyTemplates();
    const std::vector<std::string> crystalFirst = KillABeetle(engine(), step);

    EXPECT_EQ(enemiesFirst, crystalFirst);
    EXPECT_NE(std::find(crystalFirst.begin(), crystalFirst.end(), "Crystal:Crystal"), crystalFirst.end())
        << "the beetle dropped its crystal";
}

TEST_F(ContentRegistrationTest, TheEntryPointRegistersOncePerEngine) {
    game::RegisterContent(engine());
    // A test's own stand-in survives a second call: nothing is registered again.
    engine::ObjectTemplate::Register("Beetle", [](engine::Engine& e) { return e.CreateObject("StandIn"); });
    game::RegisterContent(engine());
    SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find("Beetle"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Name(), "StandIn");
    for (const char* name : {"Hero", "Fireball", "Crystal", "Mite", "Stag", "DamagePopup", "Shield", "SkillCard"})
        EXPECT_TRUE(engine::ObjectTemplate::Exists(name)) << name;
}

}  // namespace
