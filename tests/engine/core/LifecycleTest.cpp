// The documented callback order, recorded by a counting component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::SceneObject;

// Where each Recorder writes. It points at the running test's journal and is null between tests,
// when Note drops what it gets.
std::vector<std::string>* gJournal = nullptr;

// Writes one "id.Callback" line for each callback, so one journal shows the order across several
// components.
class Recorder : public Component {
public:
    explicit Recorder(std::string id = "R") : id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (gJournal) gJournal->push_back(id_ + "." + what);
    }
    std::string id_;
};

class LifecycleTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        gJournal = &journal;
    }
    // The world is torn down first, while the journal still exists, so callbacks caused by the
    // teardown have somewhere to write. Only then is the pointer cleared, before the fixture goes.
    void TearDown() override {
        TestWorld::TearDown();
        gJournal = nullptr;
    }
    // Returns the journal and empties it, so each expectation sees just the calls since the last
    // Take.
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }
    std::vector<std::string> journal;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FullLifeOfAComponentInDocumentedOrder) {
    SceneObject* o = Create();
    o->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"R.Awake", "R.OnEnable"}));

    // 1/50 s is exactly one fixed step.
    engine().Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    o->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"R.OnDisable"}));
    engine().Step(0.02f);
    EXPECT_TRUE(Take().empty()) << "an inactive object gets no callbacks";

    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"R.OnEnable"})) << "Awake and Start run once only";
    engine().Destroy(o);
    EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
    engine().Step(0.02f);
    // An object marked for removal before the step still gets that whole frame, then is disabled
    // and destroyed at its end. Start is missing because it ran in the first step.
    EXPECT_EQ(Take(), (Calls{"R.FixedUpdate", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectNeverAwakesUntilActivated) {
    SceneObject* o = Create();
    o->SetActive(false);
    // Added to an inactive object, the component does not even awake; its first activation brings
    // Awake and OnEnable together.
    o->AddComponent<Recorder>();
    engine().Step(0.02f);
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"R.Awake", "R.OnEnable"}));
    engine().Step(0.02f);
    EXPECT_EQ(Take().front(), "R.Start");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
    SceneObject* o = Create();
    {
        // Without the scope, AddComponent would run OnEnable before SetEnabled(false) could take
        // effect.
        engine::Engine::ConstructionScope scope(engine());
        o->AddComponent<Recorder>()->SetEnabled(false);
    }
    engine().Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"R.Awake"}));
    o->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"R.OnEnable"}));
    engine().Step(0.02f);
    // Start waited for the first frame in which the component was enabled, and comes before the
    // other callbacks of that frame.
    EXPECT_EQ(Take().front(), "R.Start");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
    SceneObject* parent = Create("Parent");
    SceneObject* child = Create("Child");
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->AddComponent<Recorder>("P");
    child->AddComponent<Recorder>("C");
    // Drops the Awake and OnEnable calls from the setup.
    Take();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays on; only the state it gets from its parent changed. That is why
    // it wakes again with the parent.
    EXPECT_TRUE(child->ActiveSelf());
    // Going down, children are disabled before their parent; coming up, the parent is enabled
    // before its children.
    EXPECT_EQ(Take(), (Calls{"C.OnDisable", "P.OnDisable"}));

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"P.OnEnable", "C.OnEnable"}));

    // A child moved under an inactive parent turns inactive with it.
    SceneObject* sleeping = Create("Sleeping");
    sleeping->SetActive(false);
    child->GetTransform().SetParent(&sleeping->GetTransform());
    EXPECT_EQ(Take(), (Calls{"C.OnDisable"}));
}

// Spawns a child object from Update, and destroys itself on the second frame.
class Spawner : public Component {
public:
    // The new object is created in the middle of the frame's updates, so its first Start and
    // Update must wait for the next frame.
    void Update() override {
        ++frames;
        if (frames == 1) Object().GetEngine().CreateObject("Spawned")->AddComponent<Recorder>("S");
        if (frames == 2) Object().GetEngine().Destroy(&Object());
    }
    int frames = 0;
};

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringCallbacks) {
    Create()->AddComponent<Spawner>();
    // 1/60 s is about 0.0167, short of the 0.02 s step. After two frames 0.0333 s has gathered,
    // which holds one step.
    engine().Step(1.0f / 60.0f);  // no fixed step in the first 1/60 s
    EXPECT_EQ(Take(), (Calls{"S.Awake", "S.OnEnable"})) << "a runtime-added component awakes at once";
    engine().Step(1.0f / 60.0f);
    // The new one starts before its first update of the next frame (and gets one fixed step).
    EXPECT_EQ(Take(), (Calls{"S.Start", "S.FixedUpdate", "S.Update", "S.LateUpdate"}));
    EXPECT_EQ(engine().ObjectCount(), 1u) << "the spawner removed itself at the end of its second frame";
}

// Looks for a sibling in Awake: works when both were added in one construction scope.
class NeedsSibling : public Component {
public:
    // Looks just once, in Awake, so the result depends on which siblings exist at that moment.
    void Awake() override { found = GetComponent<Recorder>() != nullptr; }
    bool found = false;
};

TEST_F(LifecycleTest, ConstructionScopeLetsAwakeSeeLaterSiblings) {
    SceneObject* o = Create();
    NeedsSibling* n = nullptr;
    {
        engine::Engine::ConstructionScope scope(engine());
        // Added before the Recorder on purpose: outside a scope its Awake would run right here and
        // find no sibling.
        n = o->AddComponent<NeedsSibling>();
        o->AddComponent<Recorder>();
        EXPECT_TRUE(Take().empty()) << "Awake waits for the scope";
    }
    EXPECT_TRUE(n->found);
    EXPECT_EQ(Take(), (Calls{"R.Awake", "R.OnEnable"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsAndGameTime) {
    Create()->AddComponent<Recorder>();
    engine::Time::SetTimeScale(0);
    Take();
    engine().Step(0.1f);
    // Start, Update and LateUpdate still run in a frozen game, with a deltaTime of 0.
    EXPECT_EQ(Take(), (Calls{"R.Start", "R.Update", "R.LateUpdate"}));
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.1f);
    engine::Time::SetTimeScale(1);
    engine().Step(0.05f);
    int fixed = 0;
    for (auto& c : Take()) fixed += c == "R.FixedUpdate";
    // 0.01 s is left over. The 0.1 s spent frozen must not be made up for here, or there would be
    // more than two steps.
    EXPECT_EQ(fixed, 2) << "0.05 s holds two steps of 0.02 s";
}

}  // namespace
