// Scene loads at the end of the frame, persistence, and the build list.
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;

// Tests scene loading, then the random and noise functions. The fixture registers two small
// scenes; the tests load them and watch the active scene, the load event and which objects
// survive. An asynchronous load is only requested at the call and takes effect when a frame is
// stepped, so the checks are made on both sides of that step. The random and noise tests run
// without a world and check repeatability, bounds and smoothness over many samples.
class Marker : public engine::Component {};

class ScenesTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The order of registration sets the build index: First gets 0 and Second gets 1, as the
        // load event reports them.
        engine().Scenes().Register("First", [](engine::Engine& e) { e.CreateObject("FirstThing")->AddComponent<Marker>(); });
        engine().Scenes().Register("Second", [](engine::Engine& e) { e.CreateObject("SecondThing"); });
    }
};

TEST_F(ScenesTest, LoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    std::vector<std::string> loaded;
    engine().Scenes().sceneLoaded.Subscribe([&](const std::string& name, int index) {
        loaded.push_back(name + "#" + std::to_string(index));
    });
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("First"));
    SceneObject* keeper = Create("Keeper");
    SceneObject* keeperChild = Create("KeeperChild");
    keeperChild->GetTransform().SetParent(&keeper->GetTransform());
    // Only the parent is marked. KeeperChild must survive the load because it hangs below it.
    engine().DontDestroyOnLoad(keeper);
    // Held as a ref and not a raw pointer, so that it can be tested after the load has destroyed
    // the object.
    engine::Ref<SceneObject> firstThing = engine().Find("FirstThing");
    ASSERT_TRUE(firstThing);

    auto op = engine().Scenes().LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "First");
    StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Second");
    EXPECT_EQ(engine().Scenes().ActiveSceneBuildIndex(), 1);
    EXPECT_FALSE(firstThing);
    EXPECT_NE(engine().Find("Keeper"), nullptr);
    EXPECT_NE(engine().Find("KeeperChild"), nullptr);
    EXPECT_NE(engine().Find("SecondThing"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"First#0", "Second#1"}));
}

TEST_F(ScenesTest, UnknownSceneIsLoggedAndChangesNothing) {
    engine().Scenes().LoadSceneImmediately("First");
    engine().Scenes().LoadScene("Nowhere");
    // Only indices 0 and 1 are registered here, so 7 is out of range. Both bad requests must leave
    // First active.
    engine().Scenes().LoadScene(7);
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "First");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Scene 'Nowhere' couldn't be loaded because it has not been added to the build list"));
    EXPECT_TRUE(log().ContainsSubstring("build index 7"));
}

TEST_F(ScenesTest, GameBuildListHasEveryScene) {
    engine::Engine& e = engine();
    InstallGame();
    // The two test scenes come first here; the game's list follows in its fixed order.
    EXPECT_EQ(e.Scenes().SceneCount(), 2 + 19);
    // Offsets hold wherever the list begins. With 19 game scenes, an offset of 18 also means that
    // MainMenu is the first of them and Level13 the last.
    EXPECT_EQ(e.Scenes().IndexOf("Level1") - e.Scenes().IndexOf("MainMenu"), 6);
    EXPECT_EQ(e.Scenes().IndexOf("Level13") - e.Scenes().IndexOf("MainMenu"), 18);
}

TEST(RandomTest, SameSeedSameDrawsAndRangesHold) {
    // Mixes three kinds of draw, 600 values in all, so a repeated seed must reproduce the whole
    // interleaved sequence and not just one kind.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 200; ++i) {
            v.push_back(static_cast<float>(engine::Random::Range(0, 10)));
            v.push_back(engine::Random::Range(-1.0f, 1.0f));
            v.push_back(engine::Random::InsideUnitCircle().x);
        }
        return v;
    };
    engine::Random::InitState(42);
    auto a = draw();
    engine::Random::InitState(42);
    EXPECT_EQ(a, draw());
    engine::Random::InitState(43);
    EXPECT_NE(a, draw());

    bool sawZero = false, sawNine = false;
    for (int i = 0; i < 5000; ++i) {
        int r = engine::Random::Range(0, 10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10) << "the upper bound is exclusive";
        // Collects over all draws whether each end value turned up. With ten possible values and
        // 5000 draws, missing one by chance is practically ruled out.
        sawZero |= r == 0;
        sawNine |= r == 9;
        float f = engine::Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        ASSERT_LE(engine::Random::InsideUnitCircle().Magnitude(), 1.0f);
    }
    EXPECT_TRUE(sawZero && sawNine);
    // An empty integer range gives back its bound, although the upper bound is otherwise excluded.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST(NoiseTest, PerlinStaysInRangeAndIsSmooth) {
    float prev = engine::Noise::Perlin(0.0f, 3.3f);
    for (int i = 1; i < 2000; ++i) {
        // Samples lie 0.01 apart, from 0 up to 19.99, so the walk crosses many whole numbers,
        // where a badly joined noise function would jump.
        float x = static_cast<float>(i) * 0.01f;
        float v = engine::Noise::Perlin(x, 3.3f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LT(std::fabs(v - prev), 0.05f) << "neighbouring samples differ little";
        prev = v;
    }
}

}  // namespace
