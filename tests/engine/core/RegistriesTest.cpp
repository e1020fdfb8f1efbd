// What the game registers into an engine (templates, layers, sorting layers, sprites, the
// clock) belongs to that engine: the next engine starts from the built-in state.
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCache.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Layers;
using engine::ObjectTemplate;
using engine::Time;
using engine::render::SortingLayers;
using engine::render::SpriteCache;

// Checks that registrations and clock state last exactly as long as their engine, and that a
// template can be named before it exists. The first test fills each registry, proves the entries
// are there, restarts the engine and looks for leftovers. The second instantiates through a handle
// made before its template was registered.
class RegistriesTest : public testing_support::TestWorld {};

TEST_F(RegistriesTest, ANewEngineSeesNothingTheLastOneRegistered) {
    ObjectTemplate::Register("Lantern", [](engine::Engine& e) { return e.CreateObject("Lantern"); });
    Layers::Define(20, "Lanterns");
    SortingLayers::Define("Sky", 40);
    SpriteCache::Get({"test.lantern", 4, 4, {0.5f, 0.5f}, 4, {}});
    Time::SetTimeScale(0.5f);
    StepFrames(10);
    // Asserts, because the checks after the restart would prove nothing if these entries had never
    // been stored.
    ASSERT_TRUE(ObjectTemplate::Exists("Lantern"));
    ASSERT_EQ(Layers::NameToLayer("Lanterns"), 20);
    ASSERT_EQ(SortingLayers::Value("Sky"), 40);
    ASSERT_TRUE(SpriteCache::Contains("test.lantern"));
    ASSERT_GT(Time::time(), 0.0f);

    Restart();

    EXPECT_FALSE(ObjectTemplate::Exists("Lantern"));
    // Named accepts a name nobody registered. The failure comes only on Instantiate, as a null
    // result and a log entry.
    EXPECT_EQ(engine::Instantiate(ObjectTemplate::Named("Lantern")), nullptr);
    EXPECT_TRUE(log().Contains("Object template 'Lantern' is not registered"));
    EXPECT_EQ(Layers::NameToLayer("Lanterns"), -1);
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 8) << "the built-in names come back";
    EXPECT_FALSE(SortingLayers::Has("Sky"));
    EXPECT_EQ(SpriteCache::Count(), 0u);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RegistriesTest, ATemplateHeldByNameFindsOneRegisteredAfterIt) {
    // A lamp post whose template names its lamp before the lamp exists.
    struct Post : engine::Component {
        ObjectTemplate lamp;
    };
    ObjectTemplate::Register("Post", [](engine::Engine& e) {
        auto* o = e.CreateObject("Post");
        o->AddComponent<Post>()->lamp = ObjectTemplate::Named("Lamp");
        return o;
    });
    // The post, and with it the handle to "Lamp", is made before "Lamp" is registered. The handle
    // must therefore look its name up when it is used, not when it is created.
    engine::SceneObject* post = engine::Instantiate(ObjectTemplate::Find("Post"));
    ASSERT_NE(post, nullptr);
    ObjectTemplate::Register("Lamp", [](engine::Engine& e) { return e.CreateObject("Lamp"); });

    engine::SceneObject* lamp = engine::Instantiate(post->GetComponent<Post>()->lamp, {1, 2, 0});
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Name(), "Lamp");
    EXPECT_EQ(lamp->GetTransform().Position(), (engine::Vec3{1, 2, 0}));
}

}  // namespace
