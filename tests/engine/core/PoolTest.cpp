// Pooled templates: Destroy parks the object, Instantiate hands it out again as if new, and
// nothing of its last life (references, timers, delayed destroys, state) reaches the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::ObjectTemplate;
using engine::Ref;
using engine::SceneObject;

// Records its lifecycle into a shared journal and carries state that a life changes.
class Spark : public engine::Component {
public:
    // Static, because the template's builder adds each Spark with no chance to hand it a journal.
    // The fixture points this at its own vector for the length of one test; while it is null, Note
    // drops the entry.
    static inline std::vector<std::string>* journal = nullptr;
    int hits = 0;  // changed during a life, undone by OnReuse
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Undoes what a life changed, here hits. The tests expect this call ahead of OnEnable in a
    // reused life, so the state is already clean when the component becomes enabled.
    void OnReuse() override {
        Note("OnReuse");
        hits = 0;
    }
    // The string in the table is the name the timer test passes to Invoke. It is separate from the
    // text Fizzle writes into the journal, so a rename has to touch both.
    bool Call(std::string_view op) override { return CallByName(this, op, {{"Fizzle", &Spark::Fizzle}}); }
    void Fizzle() { Note("Fizzle"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(what);
    }
};

class PoolTest : public testing_support::TestWorld {
protected:
    // The base goes first because templates belong to the running engine, so there has to be one
    // before "Spark" is registered. The Glow child makes the pooled object a small hierarchy,
    // which lets the tests follow a child through parking too.
    void SetUp() override {
        TestWorld::SetUp();
        Spark::journal = &journal;
        ObjectTemplate::RegisterPooled("Spark", [](engine::Engine& e) {
            SceneObject* o = e.CreateObject("Spark");
            SceneObject* glow = e.CreateObject("Glow");
            glow->GetTransform().SetParent(&o->GetTransform(), false);
            o->AddComponent<Spark>();
            return o;
        });
    }
    // The base goes first here as well: callbacks raised while the world comes down still find a
    // live vector. The static pointer is then cleared before the fixture, and the journal in it,
    // is gone.
    void TearDown() override {
        TestWorld::TearDown();
        Spark::journal = nullptr;
    }
    SceneObject* Spawn(engine::Vec3 at = {}) { return engine::Instantiate(ObjectTemplate::Find("Spark"), at); }

    std::vector<std::string> journal;
};

TEST_F(PoolTest, ADestroyedObjectIsParkedAndHandedOutAgainAsNew) {
    SceneObject* first = Spawn({1, 0, 0});
    Spark* spark = first->GetComponent<Spark>();
    SceneObject* glow = &first->GetTransform().Children()[0]->Owner();
    // Gives the first life a frame to get through its Start, so the Start expected further down
    // can only come from the second life.
    StepFrames(1);
    spark->hits = 3;
    // The refs are taken while the objects live and must turn empty on parking. The raw pointers
    // stay in use after that, since a parked object keeps its memory; they show whether the same
    // object returns.
    const Ref<SceneObject> objectRef = first, glowRef = glow;
    const Ref<Spark> sparkRef = spark;
    journal.clear();

    engine().Destroy(first);
    StepFrames(1);
    EXPECT_FALSE(objectRef) << "a parked object reads as destroyed";
    EXPECT_FALSE(glowRef);
    EXPECT_FALSE(sparkRef);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(engine().FindObjectOfType<Spark>(true), nullptr) << "lookups do not see the pool";
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDisable"})) << "parked, not destroyed";

    journal.clear();
    // The position differs from the first life's {1, 0, 0}, so a transform left over from that
    // life would show.
    SceneObject* second = Spawn({4, 2, 0});
    EXPECT_EQ(second, first) << "the same object, from the pool";
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(second->GetTransform().Position(), (engine::Vec3{4, 2, 0}));
    EXPECT_EQ(spark->hits, 0);
    EXPECT_EQ(engine().FindObjectOfType<Spark>(), spark);
    EXPECT_FALSE(objectRef) << "old references stay empty in the new life";
    // Same address, yet this new ref holds while objectRef stays empty: a ref has to tell one life
    // of an object from another, not just compare pointers.
    EXPECT_TRUE(Ref<SceneObject>(second));
    StepFrames(1);
    // There is no Awake, since nothing was built, but Start runs again for the new life.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnReuse", "OnEnable", "Start"}));

    // Two alive at once: the pool is empty, so the second is built.
    EXPECT_NE(Spawn(), second);
}

TEST_F(PoolTest, TheLastLifesTimersAndDelayedDestroysDoNotReachTheNext) {
    SceneObject* o = Spawn();
    Spark* spark = o->GetComponent<Spark>();
    // Both are still pending when the object is destroyed at 0.1 s: Fizzle is due at 0.5 s and the
    // delayed destroy at 0.6 s. The later step of 1.0 s passes both times within the next life.
    spark->Invoke("Fizzle", 0.5f);
    engine().Destroy(o, 0.6f);
    StepSeconds(0.1f);
    engine().Destroy(o);
    StepFrames(1);
    // An assert, because the checks below mean something only if the very same object came back.
    ASSERT_EQ(Spawn(), o);
    journal.clear();
    StepSeconds(1.0f);
    EXPECT_TRUE(o->ActiveInHierarchy()) << "the old delayed destroy was for the old life";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Fizzle"), 0);
}

TEST_F(PoolTest, APooledChildOfADestroyedParentGoesBackToItsPool) {
    SceneObject* holder = Create("Holder");
    SceneObject* child = engine::Instantiate(ObjectTemplate::Find("Spark"), {}, 0, &holder->GetTransform());
    // Only the holder is named. The child is reached through it, and must be detached and parked
    // instead of being destroyed with its parent.
    engine().Destroy(holder);
    StepFrames(1);
    EXPECT_EQ(child->GetTransform().Parent(), nullptr);
    EXPECT_EQ(Spawn(), child);
}

// A pooled object parks only what its template built: a number or a visual attached during its
// life must not come back with the next life.
TEST_F(PoolTest, WhatALifeAttachedToAPooledObjectDoesNotStayWithIt) {
    ObjectTemplate::RegisterPooled("Holder", [](engine::Engine& e) {
        SceneObject* o = e.CreateObject("Holder");
        e.CreateObject("Part")->GetTransform().SetParent(&o->GetTransform(), false);
        return o;
    });
    SceneObject* holder = engine::Instantiate(ObjectTemplate::Find("Holder"));
    SceneObject* part = &holder->GetTransform().Children()[0]->Owner();
    // Hung under the template's own part and not under the root, so parking the holder has to look
    // below its direct children to find it.
    SceneObject* spark = engine::Instantiate(ObjectTemplate::Find("Spark"), {}, 0, &part->GetTransform());
    SceneObject* plain = Create("Plain");
    plain->GetTransform().SetParent(&holder->GetTransform(), false);
    const Ref<SceneObject> plainRef = plain;
    engine().Destroy(holder);
    StepFrames(1);

    EXPECT_FALSE(plainRef) << "a plain child is destroyed";
    EXPECT_EQ(spark->GetTransform().Parent(), nullptr);
    EXPECT_EQ(Spawn(), spark) << "another pool's object went back to its own pool";
    SceneObject* again = engine::Instantiate(ObjectTemplate::Find("Holder"));
    ASSERT_EQ(again, holder);
    // Two children here would mean that Plain came back with the holder. The assert also guards
    // the index on the following line.
    ASSERT_EQ(again->GetTransform().Children().size(), 1u) << "the template's own part stays, alone";
    EXPECT_EQ(&again->GetTransform().Children()[0]->Owner(), part);
    EXPECT_TRUE(part->GetTransform().Children().empty());
}

// A parent and its child destroyed in the same frame, the parent first: the child goes once.
TEST_F(PoolTest, AChildDestroyedInTheSameFrameAsItsParentGoesOnce) {
    // Each pass ends with both spawned Sparks still alive and the pool empty, so the second pass
    // builds a new child and does not depend on the first.
    for (bool pooledParent : {false, true}) {
        SCOPED_TRACE(pooledParent ? "pooled parent" : "plain parent");
        if (pooledParent)
            ObjectTemplate::RegisterPooled("Box", [](engine::Engine& e) { return e.CreateObject("Box"); });
        SceneObject* parent = pooledParent ? engine::Instantiate(ObjectTemplate::Find("Box")) : Create("Box");
        SceneObject* pooledChild = engine::Instantiate(ObjectTemplate::Find("Spark"), {}, 0, &parent->GetTransform());
        SceneObject* plainChild = Create("Plain");
        plainChild->GetTransform().SetParent(&parent->GetTransform(), false);
        // Every child is now due twice, once through its parent and once by its own request. Had
        // the pooled child been parked twice, both spawns below would return it.
        engine().Destroy(parent);
        engine().Destroy(pooledChild);
        engine().Destroy(plainChild);
        StepFrames(1);
        EXPECT_EQ(Spawn(), pooledChild);
        EXPECT_NE(Spawn(), pooledChild) << "parked once, so handed out once";
    }
}

TEST_F(PoolTest, LeavingTheSceneReallyDestroysPooledObjects) {
    engine().Scenes().Register("Field", [](engine::Engine&) {});
    engine().Scenes().Register("Other", [](engine::Engine&) {});
    // Loaded before anything is spawned, so that both Sparks belong to a scene that is later left.
    engine().Scenes().LoadSceneImmediately("Field");
    SceneObject* o = Spawn();
    // The first Spark is still alive, so this spawn builds a second one. Destroying the first then
    // leaves one parked and one live.
    const Ref<Spark> alive = Spawn()->GetComponent<Spark>();
    engine().Destroy(o);
    StepFrames(1);
    journal.clear();
    engine().Scenes().LoadSceneImmediately("Other");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnDestroy"), 2) << "the parked one and the live one";
    EXPECT_FALSE(alive);
    EXPECT_EQ(engine().ObjectCount(), 0u);
    EXPECT_NE(Spawn(), nullptr) << "a new scene builds new ones";
}

// Filling a pool ahead builds the objects now (awake, then parked), so as many spawns later
// build nothing and each begins its life as a reused object does.
TEST_F(PoolTest, AFilledPoolHandsOutObjectsBuiltAhead) {
    int built = 0;
    ObjectTemplate::RegisterPooled("Ember", [&built](engine::Engine& e) {
        ++built;
        SceneObject* o = e.CreateObject("Ember");
        o->AddComponent<Spark>();
        return o;
    });
    const ObjectTemplate ember = ObjectTemplate::Find("Ember");
    ember.FillPool(3);
    EXPECT_EQ(built, 3);
    for (const char* step : {"Awake", "OnEnable", "OnDisable"}) EXPECT_EQ(std::count(journal.begin(), journal.end(), step), 3) << step;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 0) << "parked before its first frame";
    EXPECT_EQ(engine().FindObjectOfType<Spark>(true), nullptr) << "parked, out of the lookups";
    // The argument is a total to reach, not a number to add: three are parked, two are asked for,
    // so the builder does not run.
    ember.FillPool(2);
    EXPECT_EQ(built, 3) << "the pool already holds that many";

    journal.clear();
    std::vector<SceneObject*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(engine::Instantiate(ember, {static_cast<float>(i), 0, 0}));
    EXPECT_EQ(built, 3) << "spawns take the objects built ahead";
    StepFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnReuse"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 3);
    for (SceneObject* o : taken) EXPECT_TRUE(o->ActiveInHierarchy());
    // The three built ahead are all taken and alive, so this fourth spawn has to run the builder.
    engine::Instantiate(ember);
    EXPECT_EQ(built, 4) << "past the filled count the pool builds again";
}

TEST_F(PoolTest, FillingIsRefusedWhereItCannotWork) {
    ObjectTemplate::Register("Plain", [](engine::Engine& e) { return e.CreateObject("Plain"); });
    // "Plain" exists but was added with Register and not RegisterPooled, so it has no pool to fill
    // and the call only logs.
    ObjectTemplate::Find("Plain").FillPool(2);
    EXPECT_TRUE(log().ContainsSubstring("'Plain' is not a registered pooled template"));
    {
        // Puts the engine in its building state until the closing brace. "Spark" is a proper
        // pooled template, so the scope alone is the reason for the refusal.
        engine::Engine::ConstructionScope scope(engine());
        ObjectTemplate::Find("Spark").FillPool(2);
    }
    EXPECT_TRUE(log().ContainsSubstring("cannot be filled while objects are being built"));
    EXPECT_TRUE(journal.empty()) << "nothing was built";
}

}  // namespace
