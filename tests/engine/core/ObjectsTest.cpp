// Destroy, references, lookups, the single-instance rule, named operations.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::SceneObject;

// An unrelated component for tests that need just something attached; Base and Derived are there
// for lookups by base type.
class Plain : public Component {};
class Base : public Component {};
class Derived : public Base {};

class DestroyTest : public testing_support::TestWorld {};

TEST_F(DestroyTest, RefReadsEmptyOnceTheObjectIsGone) {
    SceneObject* o = Create();
    Plain* p = o->AddComponent<Plain>();
    Ref<SceneObject> objectRef = o;
    Ref<Plain> componentRef = p;
    // Destroy only marks the object. References keep working until the step below ends the frame.
    engine().Destroy(o);
    EXPECT_TRUE(objectRef) << "still there until the frame ends";
    EXPECT_TRUE(o->IsDestroyRequested());
    engine().Step(0.016f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);

    // A new object that reuses the slot is not mistaken for the old one.
    SceneObject* fresh = Create();
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(Ref<SceneObject>(fresh));
}

TEST_F(DestroyTest, ChildrenGoWithTheirParentAndDelayedDestroyWaitsGameTime) {
    SceneObject* parent = Create("P");
    SceneObject* child = Create("C");
    child->GetTransform().SetParent(&parent->GetTransform());
    Ref<SceneObject> childRef = child;
    engine().Destroy(parent, 0.5f);
    // Game time is now 0.45 s, just short of the 0.5 s delay; the next 0.1 s passes it, and the
    // child goes although only its parent was named.
    StepSeconds(0.45f);
    EXPECT_TRUE(childRef);
    StepSeconds(0.1f);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

// A child destroyed on its own in the same frame as its parent goes once, whichever was asked
// first and whoever asks: the caller, or an OnDestroy of the parent's subtree.
class DestroysOnDestroy : public Component {
public:
    // Held as a Ref so that OnDestroy reads null, and asks for nothing, if the victim has already
    // gone.
    Ref<SceneObject> victim;
    void OnDestroy() override {
        if (SceneObject* v = victim.Get()) v->GetEngine().Destroy(v);
    }
};

TEST_F(DestroyTest, AChildAskedForWithItsParentIsDestroyedOnce) {
    // Order 0 asks for the parent first, order 1 for the child first, and order 2 has one child
    // ask for the other during the parent's removal.
    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE(order);
        SceneObject* parent = Create("P");
        SceneObject* first = Create("A");
        SceneObject* second = Create("B");
        first->GetTransform().SetParent(&parent->GetTransform());
        second->GetTransform().SetParent(&parent->GetTransform());
        if (order == 0) {
            engine().Destroy(parent);
            engine().Destroy(second);
        } else if (order == 1) {
            engine().Destroy(second);
            engine().Destroy(parent);
        } else {
            // Children go last to first: B's OnDestroy asks for A, still to come in the subtree.
            second->AddComponent<DestroysOnDestroy>()->victim = first;
            engine().Destroy(parent);
        }
        engine().Step(0.016f);
        // Each round must end with an empty world, as the next one builds its own three objects in
        // it.
        EXPECT_EQ(engine().ObjectCount(), 0u);
    }
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    SceneObject* o = Create();
    Plain* p = o->AddComponent<Plain>();
    Ref<Plain> ref = p;
    engine().Destroy(p);
    // The object stops offering the component as soon as its removal is asked for, before the
    // frame ends.
    EXPECT_EQ(o->GetComponent<Plain>(), nullptr);
    engine().Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine().ObjectCount(), 1u);
}

class LookupTest : public testing_support::TestWorld {};

TEST_F(LookupTest, TagsAndTypesSkipInactiveAndDestroyedObjects) {
    SceneObject* a = Create("A");
    SceneObject* b = Create("B");
    SceneObject* c = Create("C");
    for (SceneObject* o : {a, b, c}) o->SetTag("Enemy");
    b->SetActive(false);
    // Both a and c qualify; the first one tagged is returned.
    EXPECT_EQ(engine().FindWithTag("Enemy"), a);
    EXPECT_EQ(engine().FindGameObjectsWithTag("Enemy"), (std::vector<SceneObject*>{a, c}));
    engine().Destroy(a);
    // No frame has ended since the Destroy: a marked object is skipped at once.
    EXPECT_EQ(engine().FindWithTag("Enemy"), c);
    c->SetTag("Player");
    EXPECT_EQ(engine().FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(engine().FindWithTag("Player"), c);
    EXPECT_EQ(engine().FindWithTag("NoSuchTag"), nullptr);
    // A tag resolved before anything carries it answers as its name does.
    const engine::Engine::Tag boss = engine().ResolveTag("Boss");
    EXPECT_EQ(engine().FindWithTag(boss), nullptr);
    c->SetTag("Boss");
    EXPECT_EQ(engine().FindWithTag(boss), c);
    c->SetActive(false);
    EXPECT_EQ(engine().FindWithTag(boss), nullptr);
}

TEST_F(LookupTest, AResolvedTagFollowsEveryChangeBetweenLookups) {
    // A resolved tag remembers its last answer: each change that could move it must be seen,
    // and the answer must match a fresh lookup by name after each.
    SceneObject* parent = Create("Parent");
    SceneObject* a = Create("A");
    SceneObject* b = Create("B");
    a->GetTransform().SetParent(&parent->GetTransform());
    for (SceneObject* o : {a, b}) o->SetTag("Enemy");
    const engine::Engine::Tag enemy = engine().ResolveTag("Enemy");
    SceneObject* c = nullptr;
    struct Case {
        const char* change;
        std::function<void()> act;
        // A function rather than a pointer, because c is still null when the table is built and is
        // only filled by a later case.
        std::function<SceneObject*()> expected;
    };
    // The cases build on each other and must run in this order, each starting from the state the
    // last one left. Objects answer in the order they received the tag, not the order they were
    // made: when b loses the tag and takes it back, it stands behind c, so c is still the answer.
    const Case cases[] = {
        {"nothing", [] {}, [&] { return a; }},
        {"the first switched off", [&] { a->SetActive(false); }, [&] { return b; }},
        {"the first switched on again", [&] { a->SetActive(true); }, [&] { return a; }},
        {"the first's parent switched off", [&] { parent->SetActive(false); }, [&] { return b; }},
        {"the parent switched on again", [&] { parent->SetActive(true); }, [&] { return a; }},
        {"the first's removal asked for", [&] { engine().Destroy(a); }, [&] { return b; }},
        {"the frame ends, the first is gone", [&] { engine().Step(0.016f); }, [&] { return b; }},
        {"a later one made", [&] { c = Create("C"); c->SetTag("Enemy"); }, [&] { return b; }},
        {"the second retagged", [&] { b->SetTag("Other"); }, [&] { return c; }},
        {"the second tagged back (now last)", [&] { b->SetTag("Enemy"); }, [&] { return c; }},
        {"the third switched off", [&] { c->SetActive(false); }, [&] { return b; }},
        {"the second's removal asked for", [&] { engine().Destroy(b); }, [&]() -> SceneObject* { return nullptr; }},
    };
    for (const Case& k : cases) {
        k.act();
        EXPECT_EQ(engine().FindWithTag(enemy), k.expected()) << k.change;
        // The lookup by name must agree with the remembered answer.
        EXPECT_EQ(engine().FindWithTag(enemy), engine().FindWithTag("Enemy")) << k.change;
    }
}

TEST_F(LookupTest, FindObjectsOfTypeFindsDerivedTypesInCreationOrder) {
    Base* b1 = Create()->AddComponent<Base>();
    Derived* d1 = Create()->AddComponent<Derived>();
    // The Derived component counts as a Base as well.
    EXPECT_EQ(engine().FindObjectsOfType<Base>().size(), 2u);
    EXPECT_EQ(engine().FindObjectOfType<Derived>(), d1);
    // A type first seen after the query was made is still found.
    Plain* late = Create()->AddComponent<Plain>();
    EXPECT_EQ(engine().FindObjectOfType<Plain>(), late);
    // A bucket that emptied and refilled keeps answering queries made in between.
    engine().Destroy(&d1->Object());
    engine().Step(0.016f);
    EXPECT_EQ(engine().FindObjectsOfType<Base>(), (std::vector<Base*>{b1}));
    Derived* d2 = Create()->AddComponent<Derived>();
    // The new Derived takes its place after b1, in creation order.
    EXPECT_EQ(engine().FindObjectsOfType<Base>(), (std::vector<Base*>{b1, d2}));
    d2->Object().SetActive(false);
    EXPECT_EQ(engine().FindObjectsOfType<Base>().size(), 1u);
    // Passing true includes components on inactive objects.
    EXPECT_EQ(engine().FindObjectsOfType<Base>(true).size(), 2u);
}

class Solo : public Component {
public:
    // Awake is where the instance is settled: Claim returns true for the first one. A later one
    // gets false, and the true passed here has its object marked for removal.
    void Awake() override { won = engine::SingleInstance<Solo>::Claim(this, true); }
    static Solo* Instance() { return engine::SingleInstance<Solo>::Get(); }
    bool won = false;
};

TEST_F(LookupTest, FirstSingleInstanceWinsAndLaterCopiesDestroyThemselves) {
    Solo* first = Create("First")->AddComponent<Solo>();
    SceneObject* second = Create("Second");
    Solo* copy = second->AddComponent<Solo>();
    EXPECT_TRUE(first->won);
    EXPECT_FALSE(copy->won);
    // The copy's whole object is to go, not just the component.
    EXPECT_TRUE(second->IsDestroyRequested());
    EXPECT_EQ(Solo::Instance(), first);
    engine().Destroy(&first->Object());
    engine().Step(0.016f);
    // Once the holder is destroyed the place is free, so a later object can claim it.
    EXPECT_EQ(Solo::Instance(), nullptr);
    Solo* next = Create("Next")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), next);
}

class Operations : public Component {
public:
    void Ping() { ++pings; }
    void Tick() { ++ticks; }
    // Turns an operation name into a call on this component. Invoke, InvokeRepeating and
    // SendMessage know only names, so an operation must be listed here to be reached.
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"Ping", &Operations::Ping}, {"Tick", &Operations::Tick}});
    }
    int pings = 0, ticks = 0;
};

TEST_F(LookupTest, InvokeRepeatingAndSendMessageByName) {
    SceneObject* o = Create();
    Operations* ops = o->AddComponent<Operations>();
    o->AddComponent<Plain>();
    o->SendMessage("Ping");
    // Neither component knows this name; the message is dropped without an error.
    o->SendMessage("NoReceiver");  // silent
    EXPECT_EQ(ops->pings, 1);

    ops->Invoke("Ping", 0.5f);
    ops->InvokeRepeating("Tick", 0.1f, 0.2f);
    EXPECT_TRUE(ops->IsInvoking("Tick"));
    // Small frames keep each call close to its due time. The sixth tick is due at 1.1 s, well
    // clear of the end at 1.0 s.
    StepSeconds(1.0f, 0.01f);
    // One from SendMessage above and one from Invoke at 0.5 s, which fires just once.
    EXPECT_EQ(ops->pings, 2);
    EXPECT_EQ(ops->ticks, 5);  // at 0.1, 0.3, 0.5, 0.7, 0.9
    ops->CancelInvoke("Tick");
    StepSeconds(1.0f, 0.01f);
    // Left running, Tick would have reached 10 by now, with calls at 1.1, 1.3, 1.5, 1.7 and 1.9 s.
    EXPECT_EQ(ops->ticks, 5);
    EXPECT_FALSE(ops->IsInvoking("Tick"));
}

TEST_F(LookupTest, TransformHierarchyKeepsWorldValuesWhenAsked) {
    SceneObject* parent = Create("P");
    SceneObject* child = Create("C");
    parent->GetTransform().SetPosition({2, 1});
    parent->GetTransform().SetRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    child->GetTransform().SetPosition({3, 1});
    // Passing true keeps the child where it stands in the world and works out new local values to
    // fit the parent.
    child->GetTransform().SetParent(&parent->GetTransform(), true);
    EXPECT_NEAR(child->GetTransform().Position().x, 3, 1e-5);
    EXPECT_NEAR(child->GetTransform().Position().y, 1, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, -0.5f, 1e-5);  // 1 unit along -y of a 90° turn, halved

    SceneObject* other = Create("O");
    other->GetTransform().SetLocalPosition({1, 0});
    // Passing false keeps the local values instead: (1, 0) doubles to (2, 0), turns by 90° to (0,
    // 2), and added to the parent's (2, 1) lands at (2, 3).
    other->GetTransform().SetParent(&parent->GetTransform(), false);
    EXPECT_NEAR(other->GetTransform().Position().x, 2, 1e-5);
    EXPECT_NEAR(other->GetTransform().Position().y, 3, 1e-5);

    SceneObject* content = Create("Content");
    SceneObject* viewport = Create("Viewport");
    viewport->GetTransform().SetParent(&parent->GetTransform());
    content->GetTransform().SetParent(&viewport->GetTransform());
    // Each slash goes one level down, and a name missing on the way gives null.
    EXPECT_EQ(parent->GetTransform().Find("Viewport/Content"), &content->GetTransform());
    EXPECT_EQ(parent->GetTransform().Find("Viewport/Missing"), nullptr);
}

}  // namespace
