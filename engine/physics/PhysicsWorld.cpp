/*
 * Runs the Box2D world for the engine and turns its contacts into component callbacks. Transforms
 * moved by code queue their links in dirty_, and SyncTransforms carries them to the bodies before
 * a step or a query. Inside the step the listener keeps pairs_ and records events; after it, poses
 * are written back, fast triggers are swept, and the events are delivered. Contacts that end
 * outside a step go to removalExits_ and are delivered when the outermost removal ends. Links,
 * movers, sweepers and active colliders remember their own slot, so removal swaps with the last
 * entry.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TimeState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsObjectLink.h"

namespace engine {
namespace {

// Relies on every fixture's user data holding its Collider2D pointer; the cast is unchecked.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The smaller serial goes in the high half, so both argument orders give one key: serials 7 and 3
// give (3 << 32) | 7 either way. Two different serials can't give 0, the key PairIndexMap keeps
// for empty slots.
std::uint64_t PairKey(const Collider2D* a, const Collider2D* b) {
    std::uint64_t x = a->Serial(), y = b->Serial();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

// The objects that hear about a collider's contacts: its own, and its body's when the
// collider sits on a child.
unsigned char ReceiverBits(const Collider2D* c) {
    unsigned char bits = c->Object().ContactCallbacks();
    if (Body2D* rb = c->AttachedRigidbody(); rb && &rb->Object() != &c->Object()) bits |= rb->Object().ContactCallbacks();
    return bits;
}

// Asked again before each component's callback, since an earlier handler may have deactivated or
// destroyed the object.
bool CanReceive(const SceneObject& o) { return o.ActiveInHierarchy() && !o.IsDestroyRequested(); }

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

class PhysicsWorld::Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : w_(w) {}
    void BeginContact(b2Contact* contact) override { w_.OnBeginContact(contact); }
    void EndContact(b2Contact* contact) override { w_.OnEndContact(contact); }

private:
    PhysicsWorld& w_;
};

class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.ShouldCollide(a, b); }

private:
    PhysicsWorld& w_;
};

// Gathers the colliders whose pieces overlap a query shape.
class PhysicsWorld::QueryCollector final : public b2QueryCallback {
public:
    QueryCollector(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask, bool hitTriggers,
                   std::vector<Collider2D*>& out)
        : shape_(shape), xf_(xf), mask_(mask), hitTriggers_(hitTriggers), out_(out) {}

    // The tree query only finds boxes that overlap, so the exact shape test follows the cheap
    // sensor and layer tests. Returning true keeps the query going. A collider with several
    // overlapping pieces is added once for each, so users of the list must remove duplicates.
    bool ReportFixture(b2Fixture* f) override {
        if (f->IsSensor() && !hitTriggers_) return true;
        Collider2D* c = ColliderOf(f);
        if ((mask_ & (1u << c->layer_)) == 0) return true;
        // Child index 0 is enough because circles, polygons and single edges have one child each.
        if (b2TestOverlap(&shape_, 0, f->GetShape(), 0, xf_, f->GetBody()->GetTransform())) out_.push_back(c);
        return true;
    }

private:
    // The shape, transform and output list are held by reference and must outlive the collector.
    const b2Shape& shape_;
    const b2Transform& xf_;
    std::uint32_t mask_;
    bool hitTriggers_;
    std::vector<Collider2D*>& out_;
};

// ---------------------------------------------------------------- set-up

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    // All bits set: every layer collides with every other until IgnoreLayerCollision clears a
    // pair.
    layerMasks_.fill(0xFFFFFFFFu);
    // A crowd's step can start hundreds of contacts; room for them up front keeps a busy
    // frame from growing the lists halfway through a fight.
    events_.reserve(kEventsReserved);
    removalExits_.reserve(kEventsReserved / 4);
    // The fast triggers' sweeps: a busy step crosses a few hundred insects, one path meets a few dozen.
    sweptEvents_.reserve(kEventsReserved / 2);
    sweptHits_.reserve(kSweptPerPath);
    sweptCandidates_.reserve(kSweptPerPath);
    // Box2D keeps plain pointers to these two, so they must live as long as the world can call
    // them.
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    world_->SetAllowSleeping(true);
    // Off until a body asks for it: with it on, Box2D sweeps every moving body against every
    // static one and rescans all contacts per impact, which dominates a crowd's step.
    world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Every body belongs to a component, and the engine destroys objects before systems; what
    // is left here is only the holders of links that never released (none in a sound run).
    world_->SetContactListener(nullptr);
    // A link's destructor does not touch its static body; the bodies still left go with the
    // b2World below.
    links_.clear();
    world_.reset();
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Instance()->GetOrCreateSystem<PhysicsWorld>(); }

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    // At least one iteration of each kind, whatever the caller passes.
    velocityIterations_ = std::max(1, velocityIterations);
    positionIterations_ = std::max(1, positionIterations);
}

int PhysicsWorld::BodyCount() const { return world_->GetBodyCount(); }
bool PhysicsWorld::SweepsBodies() const { return world_->GetContinuousPhysics(); }

int PhysicsWorld::Box2DContactCount() const { return world_->GetContactCount(); }

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) { return world_->CreateBody(&def); }

// Box2D ends the body's contacts while destroying it. Outside a step OnEndContact stores their
// exits, and EndRemoval delivers them only after the body is gone.
void PhysicsWorld::DestroyBody(b2Body* body) {
    BeginRemoval();
    world_->DestroyBody(body);
    EndRemoval();
}

// ---------------------------------------------------------------- links and lists

PhysicsObjectLink* PhysicsWorld::AcquireLink(SceneObject& object) {
    // The transform's observer doubles as the lookup from object to link, so a second user of the
    // same object finds the first one's link.
    auto* link = dynamic_cast<PhysicsObjectLink*>(object.GetTransform().Observer());
    if (!link) {
        links_.push_back(std::make_unique<PhysicsObjectLink>(*this, object));
        // Room for the pairs these bodies can touch in, taken while a scene is set up: a packed
        // crowd touches two or three neighbours each, and grows the list only as it closes in.
        const size_t room = kPairsPerLink * links_.size();
        if (pairs_.capacity() < room) {
            pairs_.reserve(std::max(room, 2 * pairs_.capacity()));
            pairIndex_.Reserve(pairs_.capacity());
        }
        // A link is listed as moved at most once, so this list never needs more than one a link.
        if (dirty_.capacity() < links_.size()) dirty_.reserve(std::max(links_.size(), 2 * dirty_.capacity()));
        link = links_.back().get();
        link->slot_ = static_cast<int>(links_.size() - 1);
        object.GetTransform().SetObserver(link);
        object.SetLayerObserver(link);
    }
    // Each acquire must be matched by one ReleaseLink; the link lives until the last user lets go.
    ++link->users_;
    return link;
}

void PhysicsWorld::ReleaseLink(PhysicsObjectLink* link) {
    if (!link || --link->users_ > 0) return;
    // Leave the moved list first, or the next SyncTransforms would follow a pointer to a deleted
    // link. If this link is itself the last entry, the swap writes it onto itself, which is why
    // its slot is reset to -1 last.
    if (link->dirtySlot_ >= 0) {
        PhysicsObjectLink* last = dirty_.back();
        dirty_[static_cast<size_t>(link->dirtySlot_)] = last;
        last->dirtySlot_ = link->dirtySlot_;
        dirty_.pop_back();
        link->dirtySlot_ = -1;
    }
    if (link->staticBody_) {
        DestroyBody(link->staticBody_);
        link->staticBody_ = nullptr;
    }
    SceneObject& o = link->object_;
    if (o.GetTransform().Observer() == link) o.GetTransform().SetObserver(nullptr);
    o.SetLayerObserver(nullptr);
    // The slot is read only now: destroying the static body can run exit handlers, and a link
    // released by one of them can move this one within links_.
    const size_t slot = static_cast<size_t>(link->slot_);
    if (slot + 1 != links_.size()) {
        std::swap(links_[slot], links_.back());
        links_[slot]->slot_ = static_cast<int>(slot);
    }
    // This deletes the link, so the caller's pointer is dead from here on.
    links_.pop_back();
}

void PhysicsWorld::MarkDirty(PhysicsObjectLink* link) {
    // A slot of 0 or more means the link is already queued, so many moves between two syncs cost
    // one entry.
    if (link->dirtySlot_ >= 0) return;
    link->dirtySlot_ = static_cast<int>(dirty_.size());
    dirty_.push_back(link);
}

template <typename T>
static void SlotAdd(std::vector<T*>& list, T* item, int& slot) {
    // The slot doubles as the membership flag, so adding an item twice does nothing.
    if (slot >= 0) return;
    slot = static_cast<int>(list.size());
    list.push_back(item);
}

// Keeps two things in step with the body's settings. A continuous dynamic body counts toward
// switching on Box2D's own continuous physics for the whole world, and a continuous body of any
// type joins sweepers_ for SweepTriggers. Passing gone takes the body out of both.
void PhysicsWorld::RefreshSweeping(Body2D* body, bool gone) {
    const bool solid = !gone && body->continuous_ && body->type_ == BodyType2D::Dynamic;
    // sweepsSolid_ remembers whether this body is in the count, so repeated calls change it only
    // on a real transition. With two such bodies the count is 2, and the world's setting goes off
    // only when both have left.
    if (solid != body->sweepsSolid_) {
        body->sweepsSolid_ = solid;
        continuousBodies_ += solid ? 1 : -1;
        world_->SetContinuousPhysics(continuousBodies_ > 0);
    }
    if (!gone && body->continuous_) {
        // Only a body that is newly listed takes its present position as the start of its path;
        // one already listed keeps the start it has, so the motion since the last sweep isn't
        // lost.
        if (body->sweeperSlot_ < 0 && body->body_) body->sweepFrom_ = ToVec(body->body_->GetPosition());
        SlotAdd(sweepers_, body, body->sweeperSlot_);
    } else if (body->sweeperSlot_ >= 0) {
        Body2D* last = sweepers_.back();
        sweepers_[static_cast<size_t>(body->sweeperSlot_)] = last;
        last->sweeperSlot_ = body->sweeperSlot_;
        sweepers_.pop_back();
        body->sweeperSlot_ = -1;
    }
}

void PhysicsWorld::AddMover(Body2D* body) { SlotAdd(movers_, body, body->moverSlot_); }

void PhysicsWorld::RemoveMover(Body2D* body) {
    if (body->moverSlot_ < 0) return;
    // The last mover fills the gap, so removal costs the same at any list size but changes the
    // order of movers_.
    Body2D* last = movers_.back();
    movers_[static_cast<size_t>(body->moverSlot_)] = last;
    last->moverSlot_ = body->moverSlot_;
    movers_.pop_back();
    body->moverSlot_ = -1;
}

void PhysicsWorld::AddActiveCollider(Collider2D* c) { SlotAdd(active_, c, c->activeSlot_); }

void PhysicsWorld::RemoveActiveCollider(Collider2D* c) {
    if (c->activeSlot_ < 0) return;
    Collider2D* last = active_.back();
    active_[static_cast<size_t>(c->activeSlot_)] = last;
    last->activeSlot_ = c->activeSlot_;
    active_.pop_back();
    c->activeSlot_ = -1;
}

void PhysicsWorld::AddPendingMove(Body2D* body) {
    // The two flags tell whether the body is queued, so call this before setting either of them;
    // afterwards the body would be taken as listed already.
    if (!body->movePending_ && !body->rotatePending_) pendingMoves_.push_back(body);
}

void PhysicsWorld::RemovePendingMove(Body2D* body) {
    if (!body->movePending_ && !body->rotatePending_) return;
    std::erase(pendingMoves_, body);
    body->movePending_ = body->rotatePending_ = false;
}

// ---------------------------------------------------------------- layers and filtering

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Layers outside 0 to 31 have no bit in a 32-bit mask and are ignored.
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    const std::uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    // Both rows change together, keeping the table symmetric. For layers 3 and 5, bit 5 leaves the
    // mask of layer 3 and bit 3 leaves the mask of layer 5. ShouldCollide relies on this and reads
    // one row only.
    if (ignore) {
        layerMasks_[static_cast<size_t>(layerA)] &= ~bitB;
        layerMasks_[static_cast<size_t>(layerB)] &= ~bitA;
    } else {
        layerMasks_[static_cast<size_t>(layerA)] |= bitB;
        layerMasks_[static_cast<size_t>(layerB)] |= bitA;
    }
    for (Collider2D* c : active_)
        if (c->layer_ == layerA || c->layer_ == layerB) c->RefreshFilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return (layerMasks_[static_cast<size_t>(layerA)] & (1u << layerB)) == 0;
}

std::uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return layer >= 0 && layer < 32 ? layerMasks_[static_cast<size_t>(layer)] : 0;
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // Returning when nothing changes also keeps the lists free of duplicates, so one erase undoes
    // one ignore.
    if (&a == &b || GetIgnoreCollision(a, b) == ignore) return;
    if (ignore) {
        a.ignored_.push_back(&b);
        b.ignored_.push_back(&a);
    } else {
        std::erase(a.ignored_, &b);
        std::erase(b.ignored_, &a);
    }
    // Touching pairs end in the next step; freed pairs are found again by the broad phase.
    a.RefreshFilter();
    b.RefreshFilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    // Each partner lists the other, so either list gives the answer and the shorter one is
    // searched.
    const auto& list = a.ignored_.size() <= b.ignored_.size() ? a.ignored_ : b.ignored_;
    const Collider2D* other = &list == &a.ignored_ ? &b : &a;
    return std::find(list.begin(), list.end(), other) != list.end();
}

bool PhysicsWorld::ShouldCollide(const b2Fixture* fa, const b2Fixture* fb) const {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    // Both layer_ values must lie in 0 to 31, as they are used as an index and a shift count
    // without a check.
    if ((layerMasks_[static_cast<size_t>(a->layer_)] & (1u << b->layer_)) == 0) return false;
    // Ignored pairs are listed on both sides, so one empty list already proves the pair isn't
    // ignored and saves the search.
    if (!a->ignored_.empty() && !b->ignored_.empty() && GetIgnoreCollision(*a, *b)) return false;
    return true;
}

// ---------------------------------------------------------------- contacts

unsigned char PhysicsWorld::ListenBit(EventKind kind, bool trigger) {
    // Enter and exit share one bit, so a listener for either makes both be recorded; stay has its
    // own.
    if (kind == EventKind::Stay) return trigger ? Component::kTriggerStayCallbacks : Component::kCollisionStayCallbacks;
    return trigger ? Component::kTriggerCallbacks : Component::kCollisionCallbacks;
}

bool PhysicsWorld::Wants(const ContactPair& pair, EventKind kind) const {
    // If nobody on either side listens, no event is stored. DeliverSide checks again later,
    // because this test doesn't say which receiver is interested.
    return ((ReceiverBits(pair.a) | ReceiverBits(pair.b)) & ListenBit(kind, pair.trigger)) != 0;
}

PhysicsWorld::ContactEvent& PhysicsWorld::PushEvent(std::vector<ContactEvent>& list, EventKind kind,
                                                   const ContactPair& pair) {
    ContactEvent& e = list.emplace_back();
    e.kind = kind;
    e.trigger = pair.trigger;
    e.a = pair.a;
    e.b = pair.b;
    // The generations are noted so Deliver can tell if a collider has left the world since, even
    // when it has come back with new fixtures.
    e.generationA = pair.a->fixtureGeneration_;
    e.generationB = pair.b->fixtureGeneration_;
    return e;
}

// Both colliders must be attached to a body. Triggers and exits carry the relative velocity but no
// contact points.
void PhysicsWorld::FillContact(ContactEvent& e, const ContactPair& pair, b2Contact* contact) const {
    const b2Body* ba = pair.a->attachedBody_;
    const b2Body* bb = pair.b->attachedBody_;
    // Velocity of b as seen from a: with a at (1, 0) and b at (-2, 0) this is (-3, 0). DeliverSide
    // negates it for b.
    e.relativeVelocity = ToVec(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    e.pointCount = 0;
    if (e.trigger || !contact) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const b2Manifold* m = contact->GetManifold();
    // Box2D's normal points from its fixture A to B; keep ours from pair.a to pair.b.
    const float flip = ColliderOf(contact->GetFixtureA()) == pair.a ? 1.0f : -1.0f;
    // A Box2D manifold has at most two points, which is also the room in Collision2D.
    e.pointCount = std::min(m->pointCount, 2);
    for (int i = 0; i < e.pointCount; ++i) {
        ContactPoint2D& p = e.points[i];
        p.point = ToVec(wm.points[i]);
        p.normal = ToVec(wm.normal) * flip;
        p.separation = wm.separations[i];
        p.normalImpulse = m->points[i].normalImpulse;
        p.tangentImpulse = m->points[i].tangentImpulse;
    }
}

b2Contact* PhysicsWorld::FindTouchingContact(const ContactPair& pair) const {
    // The list holds the contacts of the whole body, including those of its other colliders, so
    // both ends are compared. Box2D may name the fixtures in either order.
    for (b2ContactEdge* edge = pair.a->attachedBody_->GetContactList(); edge; edge = edge->next) {
        b2Contact* c = edge->contact;
        if (!c->IsTouching()) continue;
        const Collider2D* x = ColliderOf(c->GetFixtureA());
        const Collider2D* y = ColliderOf(c->GetFixtureB());
        if ((x == pair.a && y == pair.b) || (x == pair.b && y == pair.a)) return c;
    }
    return nullptr;
}

// Box2D reports fixtures, the game hears about colliders. A circle resting where two edge segments
// join begins two contacts: the first creates the pair and its enter event, the second only raises
// touching to 2.
void PhysicsWorld::OnBeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    const std::uint64_t key = PairKey(a, b);
    if (std::uint32_t index = pairIndex_.Find(key); index != detail::PairIndexMap::kNone) {
        // Another piece of the same two colliders (edge segments): still one contact.
        ContactPair& p = pairs_[index];
        ++p.touching;
        // The pair may have lost its remembered contact when another piece separated; this one
        // takes its place.
        if (!p.contact) p.contact = contact;
        return;
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // The step number lets CollectStays leave the pair out in the step that began it.
    pairs_.push_back({key, a, b, contact, 1, stepCount_, trigger});
    pairIndex_.Set(key, static_cast<std::uint32_t>(pairs_.size() - 1));
    const ContactPair& p = pairs_.back();
    // The pair is kept even when nobody listens, since IsTouching and later stay or exit events
    // depend on it.
    if (!Wants(p, EventKind::Enter)) return;
    FillContact(PushEvent(events_, EventKind::Enter, p), p, contact);
}

void PhysicsWorld::OnEndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    const std::uint32_t index = pairIndex_.Find(PairKey(a, b));
    if (index == detail::PairIndexMap::kNone) return;
    ContactPair& p = pairs_[index];
    // The remembered contact must not be kept once it has ended. While other pieces still touch,
    // CollectStays searches for one of them instead.
    if (p.contact == contact) p.contact = nullptr;
    if (--p.touching > 0) return;
    if (Wants(p, EventKind::Exit)) {
        // During the step the exit waits with the other step events. Otherwise a removal or
        // similar change caused it, and it waits in removalExits_ for EndRemoval.
        FillContact(PushEvent(inStep_ ? events_ : removalExits_, EventKind::Exit, p), p, nullptr);
    }
    // This comes last because p refers to the slot that RemovePair overwrites or drops.
    RemovePair(index);
}

// Moves the last pair into the gap and points its key at the new index. Removing index 1 of 4
// moves entry 3 to 1 and maps its key to 1; without that Set the map would point past the end.
// Indices and references into pairs_ are stale afterwards.
void PhysicsWorld::RemovePair(std::uint32_t index) {
    pairIndex_.Erase(pairs_[index].key);
    if (index + 1 != pairs_.size()) {
        pairs_[index] = pairs_.back();
        pairIndex_.Set(pairs_[index].key, index);
    }
    pairs_.pop_back();
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // A pair stays in the table exactly while at least one piece of one collider touches one of
    // the other.
    return pairIndex_.Find(PairKey(&a, &b)) != detail::PairIndexMap::kNone;
}

void PhysicsWorld::EndRemoval() {
    // Only the outermost removal delivers, and never from inside a delivery, so a handler that
    // removes a collider doesn't start a second walk over the same list.
    if (--removalDepth_ > 0 || deliveringRemovals_) return;
    deliveringRemovals_ = true;
    // Handlers may remove more colliders; their exits join the end of this walk.
    for (size_t i = 0; i < removalExits_.size(); ++i) {
        // A copy, because a handler can add exits and make the vector move its storage.
        ContactEvent e = removalExits_[i];
        Deliver(e);
    }
    removalExits_.clear();
    deliveringRemovals_ = false;
}

// Finds what a fast circular trigger passed over between two steps and gives each such collider an
// enter and an exit. It tests the whole path as one shape, then drops whatever the ordinary
// contacts already cover.
void PhysicsWorld::SweepTriggers() {
    sweptEvents_.clear();
    for (Body2D* rb : sweepers_) {
        b2Body* body = rb->body_;
        if (!body) continue;
        const Vec2 from = rb->sweepFrom_;
        // The start point moves on even for a disabled body, so the distance covered while
        // disabled isn't swept once it is enabled again.
        rb->sweepFrom_ = ToVec(body->GetPosition());
        if (!body->IsEnabled()) continue;
        const Vec2 moved = rb->sweepFrom_ - from;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (!f->IsSensor() || f->GetShape()->GetType() != b2Shape::e_circle) continue;
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            // A path shorter than the circle leaves no gap between two overlap tests.
            if (moved.Magnitude() < circle->m_radius) continue;
            Collider2D* self = ColliderOf(f);
            const b2Vec2 endCentre = b2Mul(body->GetTransform(), circle->m_p);
            const Vec2 end = ToVec(endCentre);
            // The path is a straight shift of the circle's final centre by the body's movement;
            // turning during the step isn't followed.
            const Vec2 start = end - moved;
            // The path as a capsule: a thin box from start to end rounded by the radius.
            b2PolygonShape path;
            // For a move of (3, 4) the length is 5, so the box reaches 2.5 each way from the
            // midpoint and is turned along the move. Its other half-size is b2_linearSlop, so it
            // isn't flat.
            const float half = moved.Magnitude() * 0.5f;
            const Vec2 mid = (start + end) * 0.5f;
            path.SetAsBox(half, b2_linearSlop, b2Vec2(0, 0), std::atan2(moved.y, moved.x));
            path.m_radius = circle->m_radius;
            const b2Transform at({mid.x, mid.y}, b2Rot(0));
            b2AABB box;
            path.ComputeAABB(&box, at, 0);
            sweptCandidates_.clear();
            // The trigger's own layer mask serves as the query mask, which applies the layer table
            // here. Other triggers are included whatever queriesHitTriggers_ says.
            QueryCollector collector(path, at, layerMasks_[static_cast<size_t>(self->layer_)], true, sweptCandidates_);
            world_->QueryAABB(&collector, box);
            sweptHits_.clear();
            b2CircleShape disc;
            disc.m_radius = circle->m_radius;
            const b2Transform atStart({start.x, start.y}, b2Rot(0)), atEnd(endCentre, b2Rot(0));
            for (Collider2D* other : sweptCandidates_) {
                // Skips the trigger itself, colliders on its own body and pairs already in the
                // contact table, which get their events from the step.
                if (other == self || other->attachedBody_ == body || IsTouching(*self, *other)) continue;
                if (!other->ignored_.empty() && GetIgnoreCollision(*self, *other)) continue;
                // Overlapped where the path began or where it ends: the ordinary contacts tell those.
                bool atAnEnd = false;
                for (const b2Fixture* g : other->fixtures_) {
                    const b2Transform& gx = g->GetBody()->GetTransform();
                    atAnEnd = atAnEnd || b2TestOverlap(&disc, 0, g->GetShape(), 0, atStart, gx) ||
                              b2TestOverlap(&disc, 0, g->GetShape(), 0, atEnd, gx);
                }
                if (atAnEnd) continue;
                // Where along the path it was met: its nearest piece's centre projected on it.
                float along = 1e30f;
                for (const b2Fixture* g : other->fixtures_) {
                    b2AABB gb = g->GetAABB(0);
                    const Vec2 c = ToVec(gb.GetCenter());
                    // 0 is the start of the path and 1 its end: with a start at (0, 0), a move of
                    // (4, 0) and a centre at (1, 2), the result is 4 / 16 = 0.25. The lower limit
                    // on the divisor avoids dividing by zero. The smallest value over all pieces
                    // counts.
                    along = std::min(along, Vec2::Dot(c - start, moved) / std::max(moved.SqrMagnitude(), 1e-12f));
                }
                sweptHits_.push_back({along, other});
            }
            // Hits are told in the order they were passed, with the serial settling ties, so the
            // order doesn't depend on the tree.
            std::sort(sweptHits_.begin(), sweptHits_.end(), [](const auto& x, const auto& y) {
                return x.first != y.first ? x.first < y.first : x.second->Serial() < y.second->Serial();
            });
            // A collider with several pieces can appear more than once, but each entry got the
            // same value and serial, so the sort has put them side by side for unique.
            sweptHits_.erase(std::unique(sweptHits_.begin(), sweptHits_.end(),
                                         [](const auto& x, const auto& y) { return x.second == y.second; }),
                             sweptHits_.end());
            for (const auto& [along, other] : sweptHits_) {
                // The probe only carries data into the event and never enters pairs_, so
                // IsTouching stays false for it. Enter and exit share a listen bit, so one test
                // covers both.
                const ContactPair probe{0, self, other, nullptr, 1, stepCount_, true};
                if (!Wants(probe, EventKind::Enter)) continue;
                for (EventKind kind : {EventKind::Enter, EventKind::Exit})
                    FillContact(PushEvent(sweptEvents_, kind, probe), probe, nullptr);
            }
        }
    }
}

void PhysicsWorld::CollectStays() {
    // Only pairs with a stay listener on either side cost more than this test (none, in a
    // crowd that only listens for enter and exit).
    if (SceneObject::StayListenersMade() == 0) return;
    const std::uint32_t now = stepCount_;
    for (const ContactPair& p : pairs_) {
        // A pair that began in this step has its enter event and gets its first stay in the next
        // one.
        if (p.beganStep == now || !Wants(p, EventKind::Stay)) continue;
        // Without a remembered contact, another touching piece of the pair supplies the points.
        FillContact(PushEvent(events_, EventKind::Stay, p), p,
                    p.trigger ? nullptr : (p.contact ? p.contact : FindTouchingContact(p)));
    }
}

// Tells side a first, then side b. Both colliders are looked up again for each side, because the
// first side's handlers may have destroyed either one. Exits pass the generation test, as leaving
// the world is one of their causes.
void PhysicsWorld::Deliver(const ContactEvent& e) {
    for (int side = 0; side < 2; ++side) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) return;
        // Enter and stay are void once either collider left the world since they were seen.
        if (e.kind != EventKind::Exit &&
            (a->fixtureGeneration_ != e.generationA || b->fixtureGeneration_ != e.generationB || !a->InWorld() ||
             !b->InWorld()))
            return;
        if (side == 0) {
            DeliverSide(e, *a, *b, true);
        } else {
            DeliverSide(e, *b, *a, false);
        }
    }
}

void PhysicsWorld::DeliverSide(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    const unsigned char bit = ListenBit(e.kind, e.trigger);
    // The collider's own object hears first, then the object of its body if that is a different
    // one, so a collider placed directly on the body's object isn't told twice.
    SceneObject* receivers[2] = {&self.Object(), nullptr};
    if (Body2D* rb = self.AttachedRigidbody(); rb && &rb->Object() != &self.Object()) receivers[1] = &rb->Object();

    Collision2D collision;
    if (!e.trigger) {
        // The names are from the receiver's view: collider_ is the other side and otherCollider_
        // is the receiver's own.
        collision.collider_ = &other;
        collision.otherCollider_ = &self;
        collision.rigidbody_ = other.AttachedRigidbody();
        collision.otherRigidbody_ = self.AttachedRigidbody();
        // The stored value is b minus a, which is already other minus ours when the receiver is a.
        collision.relativeVelocity_ = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
        collision.count_ = e.pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            collision.points_[i] = e.points[i];
            // Stored from a toward b; the receiver sees the normal pointing at itself.
            if (selfIsA) collision.points_[i].normal = -e.points[i].normal;
        }
    }

    for (SceneObject* o : receivers) {
        if (!o || !CanReceive(*o) || (o->ContactCallbacks() & bit) == 0) continue;
        const auto& components = o->Components();
        // Walks by index and reads the size on each pass, since a handler may change the component
        // list.
        for (size_t i = 0; i < components.size(); ++i) {
            if (!CanReceive(*o)) break;  // a handler destroyed or deactivated the object
            Component* c = components[i].get();
            if ((c->ContactCallbacks() & bit) == 0) continue;
            switch (e.kind) {
                case EventKind::Enter:
                    e.trigger ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(collision);
                    break;
                case EventKind::Stay:
                    e.trigger ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(collision);
                    break;
                case EventKind::Exit:
                    e.trigger ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(collision);
                    break;
            }
        }
    }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::SyncTransforms() {
    // Each entry is handled once; moving more objects from here is not possible (no game code runs).
    for (size_t i = 0; i < dirty_.size(); ++i) {
        // The mark is cleared as each link is handled, so it can be queued again by the next move.
        PhysicsObjectLink* link = dirty_[i];
        link->dirtySlot_ = -1;
        Transform& t = link->object_.GetTransform();
        const Vec3 p = t.Position();
        const float angle = t.Rotation() * math::Deg2Rad;
        // The body jumps to the transform's pose without travelling there; anything but a static
        // body is woken so it reacts to its new place.
        if (Body2D* rb = link->body_; rb && rb->body_) {
            rb->body_->SetTransform({p.x, p.y}, angle);
            if (rb->type_ != BodyType2D::Static) rb->body_->SetAwake(true);
            rb->ResetInterpolation();
        }
        if (link->staticBody_) link->staticBody_->SetTransform({p.x, p.y}, angle);
        // Tells FixedStep to look for new pairs before stepping, as the moved shapes may now
        // overlap others.
        pairsStale_ = true;
        // Colliders on a child of a body moved relative to it: reshape in place, so their
        // contacts carry on.
        for (Collider2D* c : link->colliders_)
            if (c->InWorld() && c->attachedRigidbody_ && &c->attachedRigidbody_->Object() != &link->object_)
                c->UpdateShapesInPlace();
    }
    dirty_.clear();
}

void PhysicsWorld::ApplyInterpolation() {
    for (Body2D* rb : movers_) {
        if (!rb->body_ || rb->Interpolation() != Interpolation2D::Interpolate) continue;
        Transform& t = rb->GetTransform();
        const Vec2 p = rb->InterpolatedPosition();
        // Written silently, because a notice would queue the link and the next sync would push the
        // blended pose back into the body. The depth z is kept, since physics works in x and y
        // only.
        t.SetPositionAndRotationSilently({p.x, p.y, t.Position().z}, rb->InterpolatedRotation());
    }
}

// Turns a requested move into the velocity that covers it in one step, so the body travels there
// and meets contacts on the way. FinishPendingMoves puts the old velocity back.
void PhysicsWorld::ApplyPendingMoves(float dt) {
    for (Body2D* rb : pendingMoves_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        rb->savedVelocity_ = ToVec(b->GetLinearVelocity());
        rb->savedAngularVelocity_ = b->GetAngularVelocity();
        if (rb->type_ == BodyType2D::Static) {
            // Velocity doesn't move a static body, so it is placed directly; the part not
            // requested keeps its present value.
            b->SetTransform(rb->movePending_ ? b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y) : b->GetPosition(),
                            rb->rotatePending_ ? rb->rotateTarget_ * math::Deg2Rad : b->GetAngle());
            continue;
        }
        if (rb->movePending_) {
            const b2Vec2 d = b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y) - b->GetPosition();
            // From x = 2 to x = 3 with dt = 0.02 the velocity is 50, and 50 * 0.02 covers the
            // distance of 1. dt must be above zero.
            b->SetLinearVelocity((1.0f / dt) * d);
        }
        if (rb->rotatePending_) b->SetAngularVelocity((rb->rotateTarget_ * math::Deg2Rad - b->GetAngle()) / dt);
        // A sleeping body would not be moved by the step.
        b->SetAwake(true);
    }
}

void PhysicsWorld::FinishPendingMoves() {
    for (Body2D* rb : pendingMoves_) {
        if (b2Body* b = rb->body_; b && rb->type_ != BodyType2D::Static) {
            // Only the velocity that was replaced is restored; the other keeps what the step made
            // of it.
            if (rb->movePending_) b->SetLinearVelocity({rb->savedVelocity_.x, rb->savedVelocity_.y});
            if (rb->rotatePending_) b->SetAngularVelocity(rb->savedAngularVelocity_);
        }
        // With the flags cleared, AddPendingMove can queue the body again.
        rb->movePending_ = rb->rotatePending_ = false;
    }
    pendingMoves_.clear();
}

void PhysicsWorld::WriteBack() {
    // Each mover reads its component (the fields for this lie together), its Box2D body and its
    // object's transform, all in different places on the heap: ask for the component well ahead
    // and, once it has arrived, for the other two.
    constexpr size_t kAhead = 12, kNear = 4;
    const size_t count = movers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const Body2D* ahead = movers_[i + kAhead];
            __builtin_prefetch(&ahead->body_);
            __builtin_prefetch(&ahead->wasAwake_);
        }
        if (i + kNear < count) {
            const Body2D* near = movers_[i + kNear];
            __builtin_prefetch(near->body_);
            __builtin_prefetch(near->transform_);
        }
        Body2D* rb = movers_[i];
        // Used without a null test, so a body must leave movers_ before it loses its b2Body.
        b2Body* b = rb->body_;
        const bool awake = b->IsAwake() && b->IsEnabled();
        // A body that has just fallen asleep is written once more, so its final pose arrives. From
        // the next step on, previous and current are made equal, so there is no movement left to
        // blend, and the transform is left alone.
        if (!awake && !rb->wasAwake_) {
            rb->previousPosition_ = rb->currentPosition_;
            rb->previousRotation_ = rb->currentRotation_;
            continue;
        }
        rb->wasAwake_ = awake;
        const b2Vec2 p = b->GetPosition();
        const float degrees = b->GetAngle() * math::Rad2Deg;
        rb->previousPosition_ = rb->currentPosition_;
        rb->previousRotation_ = rb->currentRotation_;
        rb->currentPosition_ = {p.x, p.y};
        rb->currentRotation_ = degrees;
        Transform& t = *rb->transform_;
        // Without a parent the local z is the world z, which saves working out the world position.
        const float z = t.Parent() ? t.Position().z : t.LocalPosition().z;
        t.SetPositionAndRotationSilently({p.x, p.y, z}, degrees);
    }
}

// Runs one step in a fixed order. Moves made by code come first, so that pending moves measure
// their distance from the right place. All callbacks run at the end, when velocities are restored
// and transforms already show the new poses.
void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    ApplyPendingMoves(dt);
    if (pairsStale_) {
        // Box2D would find pairs of proxies moved or refiltered by code only at the end of this
        // step; look now, so they touch in this step like newly created colliders do.
        const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
        pairsStale_ = false;
    }
    // Raised before the step, so pairs that begin in it carry the number CollectStays compares
    // with.
    ++stepCount_;
    inStep_ = true;
    {
        Engine::PhaseScope timing(PhaseObserver::Phase::Box2DStep);
        world_->Step(dt, velocityIterations_, positionIterations_);
    }
    // Reset before the callbacks run: a collider removed by a handler must send its exits through
    // removalExits_, not into the list being delivered.
    inStep_ = false;
    FinishPendingMoves();
    WriteBack();
    SweepTriggers();
    CollectStays();
    // Delivery may add bodies and remove colliders, but adds no step events: walk by index.
    // What a path crossed comes first: it happened before what overlaps at the step's end.
    for (size_t i = 0; i < sweptEvents_.size(); ++i) Deliver(sweptEvents_[i]);
    sweptEvents_.clear();
    for (size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
    events_.clear();
}

// ---------------------------------------------------------------- queries

int PhysicsWorld::Collect(const void* shapePtr, const void* xfPtr, std::uint32_t layerMask,
                          std::vector<Collider2D*>& out) {
    Engine::PhaseScope timing(PhaseObserver::Phase::Lookup);
    out.clear();
    // Brings in transforms changed since the last step, so a query sees objects where the code has
    // just put them.
    SyncTransforms();
    const b2Shape& shape = *static_cast<const b2Shape*>(shapePtr);
    const b2Transform& xf = *static_cast<const b2Transform*>(xfPtr);
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    QueryCollector collector(shape, xf, layerMask, queriesHitTriggers_, out);
    world_->QueryAABB(&collector, box);
    // The tree's order depends on its history; the game gets first-activation order.
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->Serial() < y->Serial(); });
    // Sorting has put the repeats of a many-piece collider next to each other, so unique leaves
    // one of each.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return static_cast<int>(out.size());
}

int PhysicsWorld::OverlapCircleAll(Vec2 point, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
    b2CircleShape circle;
    // A negative radius is treated as 0, which makes the query a single point.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf({point.x, point.y}, b2Rot(0));
    return Collect(&circle, &xf, layerMask, out);
}

int PhysicsWorld::OverlapBoxAll(Vec2 point, Vec2 size, float angleDegrees, std::uint32_t layerMask,
                                std::vector<Collider2D*>& out) {
    b2PolygonShape box;
    // SetAsBox takes half sizes: a size of (2, -1) gives 1 and 0.5. The lower limit keeps a zero
    // size from making a flat polygon.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
    b2Transform xf({point.x, point.y}, b2Rot(angleDegrees * math::Deg2Rad));
    return Collect(&box, &xf, layerMask, out);
}

int PhysicsWorld::OverlapPointAll(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
    b2CircleShape dot;
    dot.m_radius = 0;
    b2Transform xf({point.x, point.y}, b2Rot(0));
    return Collect(&dot, &xf, layerMask, out);
}

// ---------------------------------------------------------------- debug shapes

void PhysicsWorld::VisitShapesImpl(void (*fn)(const DebugShape2D&, void*), void* ctx) const {
    DebugShape2D s;
    for (const Collider2D* c : active_) {
        for (const b2Fixture* f : c->fixtures_) {
            const b2Body* body = f->GetBody();
            const b2Transform& xf = body->GetTransform();
            s = DebugShape2D{};
            s.collider = c;
            s.isTrigger = f->IsSensor();
            s.awake = body->IsAwake();
            s.bodyType = body->GetType() == b2_dynamicBody     ? BodyType2D::Dynamic
                         : body->GetType() == b2_kinematicBody ? BodyType2D::Kinematic
                                                               : BodyType2D::Static;
            const b2Shape* shape = f->GetShape();
            switch (shape->GetType()) {
                case b2Shape::e_circle: {
                    auto* circle = static_cast<const b2CircleShape*>(shape);
                    s.kind = DebugShape2D::Kind::Circle;
                    s.center = ToVec(b2Mul(xf, circle->m_p));
                    s.radius = circle->m_radius;
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* poly = static_cast<const b2PolygonShape*>(shape);
                    s.kind = DebugShape2D::Kind::Polygon;
                    s.count = poly->m_count;
                    // Box2D gives every polygon a thin skin radius; only a clearly larger one,
                    // from a rounded shape, is reported.
                    s.radius = poly->m_radius > 2 * b2_polygonRadius ? poly->m_radius : 0;
                    for (int i = 0; i < poly->m_count; ++i) s.points[i] = ToVec(b2Mul(xf, poly->m_vertices[i]));
                    break;
                }
                case b2Shape::e_edge: {
                    auto* edge = static_cast<const b2EdgeShape*>(shape);
                    s.kind = DebugShape2D::Kind::Segment;
                    s.count = 2;
                    s.points[0] = ToVec(b2Mul(xf, edge->m_vertex1));
                    s.points[1] = ToVec(b2Mul(xf, edge->m_vertex2));
                    break;
                }
                // Continues the fixture loop, so fn isn't called for a shape type without a
                // drawing form.
                default: continue;
            }
            fn(s, ctx);
        }
    }
}

}  // namespace engine
