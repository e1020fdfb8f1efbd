#pragma once
// The physics of the running game: one Box2D world without gravity, owned by the engine and
// stepped in its fixed step. Each step:
//   1. Transforms moved by code since the last step are pushed into their bodies; pending
//      MovePosition targets become velocities for this step.
//   2. Box2D steps (contacts begin and end inside; nothing of the game runs there).
//   3. Poses of the bodies that moved are written back into their Transforms (silently).
//   4. The contacts collected in the step are delivered: enter and exit in the order they
//      happened, then stay for every pair that was already touching. Each goes to every
//      component of both objects (and of the body's object when a child collider touched)
//      that overrides the callback, enabled or not, while the object is active and not
//      destroyed. Handlers may create, move, disable and destroy anything.
// Removing a collider from the world (disabling it or its body, deactivating or destroying
// its object) ends its contacts at once: the partners that are still alive get their exit
// callbacks right away, while the removed collider still exists.
//
// Scenes: every body belongs to a scene object, so unloading a scene takes its bodies with
// it; bodies of persistent objects stay in the world and go on in the next scene.
//
// Swept triggers: a body with continuous collision also sweeps its circle triggers along the
// path they took since the last step (moved by the Transform or by velocity). A collider the
// path crossed but that the trigger no longer overlaps at the step's end gets an enter and an
// exit, delivered before the step's other contacts, nearest first; so a fast shot hits the
// first insect in its way even when one step carries it past.
//
// Layers use the object's layer (0..31) and a symmetric 32 x 32 collision matrix that also
// filters triggers. Queries go through the broad phase, hit triggers unless told otherwise,
// and return colliders in the order they first entered the world.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PairIndexMap.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
struct b2BodyDef;

namespace engine {

class Collider2D;
class PhysicsObjectLink;

// A collider piece in world coordinates, for debug drawing.
struct DebugShape2D {
    enum class Kind { Circle, Polygon, Segment };
    Kind kind = Kind::Circle;
    Vec2 center{};     // circle
    float radius = 0;  // circle radius, or a polygon's rounding
    Vec2 points[8]{};  // polygon corners or segment ends
    int count = 0;
    bool isTrigger = false;
    BodyType2D bodyType = BodyType2D::Static;
    bool awake = false;
    const Collider2D* collider = nullptr;
};

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The engine's physics world, created on first use.
    static PhysicsWorld& Get();

    void FixedStep(float dt) override;

    // Solver quality; the defaults suit a crowd of a few thousand bodies.
    void SetIterations(int velocityIterations, int positionIterations);
    int VelocityIterations() const { return velocityIterations_; }
    int PositionIterations() const { return positionIterations_; }

    // Collision matrix (also read through Physics2D).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    std::uint32_t GetLayerCollisionMask(int layer) const;
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Queries. The *All forms clear `out` and return how many they found.
    int OverlapCircleAll(Vec2 point, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& out);
    int OverlapBoxAll(Vec2 point, Vec2 size, float angleDegrees, std::uint32_t layerMask,
                      std::vector<Collider2D*>& out);
    int OverlapPointAll(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out);

    // Pushes Transforms moved by code into their bodies now (queries and steps do it anyway).
    void SyncTransforms();
    // Places every interpolating body's transform between its last two steps, so a drawn
    // frame shows smooth motion when frames and physics steps do not line up. The next step
    // starts from the bodies' own poses, so this never feeds back into the simulation.
    void ApplyInterpolation();

    // Visits every collider piece in the world, in world coordinates.
    template <typename Fn>
    void VisitShapes(Fn&& fn) const {
        VisitShapesImpl([](const DebugShape2D& s, void* ctx) { (*static_cast<Fn*>(ctx))(s); }, &fn);
    }

    // Figures for tests, benchmarks and the debug view.
    int BodyCount() const;
    int Box2DContactCount() const;  // every broad-phase pair Box2D keeps, touching or not
    int ContactPairCount() const { return static_cast<int>(pairs_.size()); }
    bool SweepsBodies() const;  // Box2D's continuous collision is on (a dynamic body asked for it)
    long StepCount() const { return static_cast<long>(stepCount_); }
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

private:
    friend class Body2D;
    friend class Collider2D;
    friend class PhysicsObjectLink;
    friend class Physics2D;
    class Listener;
    class Filter;
    class QueryCollector;

    enum class EventKind : std::uint8_t { Enter, Stay, Exit };
    struct ContactPair {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
        b2Contact* contact;  // one touching contact of the pair; null when it must be looked up
        std::uint32_t touching;
        std::uint32_t beganStep;
        bool trigger;
    };
    struct ContactEvent {
        EventKind kind;
        bool trigger;
        Ref<Collider2D> a, b;
        std::uint32_t generationA, generationB;
        Vec2 relativeVelocity;  // b's velocity minus a's
        int pointCount;
        ContactPoint2D points[2];  // normals from a toward b
    };

    // Used by the components.
    PhysicsObjectLink* AcquireLink(SceneObject& object);
    void ReleaseLink(PhysicsObjectLink* link);
    void MarkDirty(PhysicsObjectLink* link);
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    void AddMover(Body2D* body);
    void RemoveMover(Body2D* body);
    void AddPendingMove(Body2D* body);
    void RemovePendingMove(Body2D* body);
    void AddActiveCollider(Collider2D* c);
    // After a body's continuous switch, type or existence changed: Box2D sweeps only while a
    // dynamic body asks; every asking body sweeps its triggers.
    void RefreshSweeping(Body2D* body, bool gone);
    void RemoveActiveCollider(Collider2D* c);
    std::uint32_t NextSerial() { return ++lastSerial_; }
    // Wraps Box2D calls that may end contacts outside the step; delivers their exits after.
    void BeginRemoval() { ++removalDepth_; }
    void EndRemoval();

    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    bool ShouldCollide(const b2Fixture* a, const b2Fixture* b) const;
    static unsigned char ListenBit(EventKind kind, bool trigger);
    bool Wants(const ContactPair& pair, EventKind kind) const;
    static ContactEvent& PushEvent(std::vector<ContactEvent>& list, EventKind kind, const ContactPair& pair);
    void FillContact(ContactEvent& e, const ContactPair& pair, b2Contact* contact) const;
    b2Contact* FindTouchingContact(const ContactPair& pair) const;
    void RemovePair(std::uint32_t index);
    void ApplyPendingMoves(float dt);
    void FinishPendingMoves();
    void WriteBack();
    void CollectStays();
    void SweepTriggers();
    void Deliver(const ContactEvent& e);
    void DeliverSide(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA);
    int Collect(const void* shape, const void* transform, std::uint32_t layerMask, std::vector<Collider2D*>& out);
    void VisitShapesImpl(void (*fn)(const DebugShape2D&, void*), void* ctx) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    int velocityIterations_ = 6;
    int positionIterations_ = 2;
    bool queriesHitTriggers_ = true;
    bool inStep_ = false;
    bool pairsStale_ = false;  // proxies moved or refiltered outside the step
    std::array<std::uint32_t, 32> layerMasks_;
    std::uint32_t lastSerial_ = 0;
    std::uint32_t stepCount_ = 0;

    std::vector<std::unique_ptr<PhysicsObjectLink>> links_;
    std::vector<PhysicsObjectLink*> dirty_;
    std::vector<Body2D*> movers_;        // non-static bodies, written back after each step
    std::vector<Body2D*> pendingMoves_;  // MovePosition / MoveRotation for the next step
    std::vector<Collider2D*> active_;    // colliders in the world

    std::vector<ContactPair> pairs_;     // touching collider pairs
    detail::PairIndexMap pairIndex_;     // pair key -> index in pairs_
    static constexpr size_t kEventsReserved = 1024;
    static constexpr size_t kPairsPerLink = 3;
    static constexpr size_t kSweptPerPath = 64;
    std::vector<ContactEvent> events_;   // collected in the step, delivered after it
    std::vector<ContactEvent> removalExits_;
    std::vector<Collider2D*> scratch_;   // hits of the single-result queries
    int removalDepth_ = 0;
    bool deliveringRemovals_ = false;
    int continuousBodies_ = 0;
    std::vector<Body2D*> sweepers_;          // bodies with continuous collision
    std::vector<ContactEvent> sweptEvents_;  // triggers passed through in this step, nearest first
    std::vector<std::pair<float, Collider2D*>> sweptHits_;
    std::vector<Collider2D*> sweptCandidates_;
};

}  // namespace engine
