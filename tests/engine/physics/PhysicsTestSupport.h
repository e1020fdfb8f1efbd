#pragma once
// Shared helpers of the physics suites: objects with bodies and colliders, and a component
// that writes down every contact callback it receives.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

using namespace engine;

constexpr float kStep = Time::kFixedDeltaTime;  // frames of exactly one fixed step

// Records "Kind:OtherName" for each callback, and what a collision carried.
class ContactLog : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("CollisionEnter", c.Collider());
        lastCollision = Copy(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.Collider()); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.Collider()); }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : entries)
            if (e == entry) ++n;
        return n;
    }
    // Entries with consecutive duplicates folded: "A, B x3, C".
    std::string Summary() const {
        std::string out;
        for (size_t i = 0; i < entries.size();) {
            size_t j = i;
            while (j < entries.size() && entries[j] == entries[i]) ++j;
            if (!out.empty()) out += ", ";
            out += entries[i];
            if (j - i > 1) out += " x" + std::to_string(j - i);
            i = j;
        }
        return out;
    }

    struct CollisionCopy {
        std::string other, otherCollider;
        Vec2 relativeVelocity;
        std::vector<ContactPoint2D> contacts;
    };
    std::vector<std::string> entries;
    CollisionCopy lastCollision;
    bool calledWhileDestroyed = false;
    // Outlives the component: what it heard after its object was destroyed.
    std::vector<std::string>* sink = nullptr;
    bool* sinkCalledWhileDestroyed = nullptr;

private:
    void Note(const char* kind, Collider2D& other) {
        const bool dead = Object().IsDestroyRequested() || !Object().ActiveInHierarchy();
        if (dead) calledWhileDestroyed = true;
        if (dead && sinkCalledWhileDestroyed) *sinkCalledWhileDestroyed = true;
        entries.push_back(std::string(kind) + ":" + other.Object().Name());
        if (sink) sink->push_back(entries.back());
    }
    static CollisionCopy Copy(const Collision2D& c) {
        return {c.Object().Name(), c.OtherCollider().Object().Name(), c.RelativeVelocity(),
                {c.Contacts().begin(), c.Contacts().end()}};
    }
};

inline SceneObject* MakeObject(Engine& e, const char* name, Vec2 at, int layer = 0) {
    SceneObject* o = e.CreateObject(name);
    o->GetTransform().SetPosition({at.x, at.y, 0});
    o->SetLayer(layer);
    return o;
}

// A dynamic disc without drag, the usual moving thing of these tests.
inline Body2D* MakeBall(Engine& e, const char* name, Vec2 at, float radius = 0.5f, int layer = 0) {
    SceneObject* o = MakeObject(e, name, at, layer);
    auto* body = o->AddComponent<Body2D>();
    body->SetFreezeRotation(true);
    o->AddComponent<CircleCollider2D>(radius);
    return body;
}

}  // namespace physics_test
