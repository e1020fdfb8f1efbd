/*
 * Turns the pieces a collider subclass describes into Box2D fixtures on the Body2D at or above its
 * object, or on a static body if there is none. Awake has to run first, as it supplies the world
 * and link; enabling then creates the fixtures and disabling destroys them, and an empty fixtures_
 * means the collider is out of the world. Shape edits overwrite live fixtures where they can and
 * otherwise rebuild them through Reattach. Geometry queries sync moved Transforms before reading
 * fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsObjectLink.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kMinExtent = 0.005f;  // world units: smaller boxes and circles degenerate

// Where a collider's object sits in the frame of the body it is attached to.
struct LocalFrame {
    b2Transform xf;
    Vec2 scale;
};

// Box2D bodies have no scale, so scale is returned apart from the pose and applied to the points.
// The pose stays identity for a collider on the body's own object or without a Body2D. For a body
// at (2, 0) turned 90 degrees and a collider at (2, 3), the difference (0, 3) turns back to (3,
// 0).
LocalFrame FrameOf(const Collider2D& c, const Body2D* rb) {
    const Transform& t = c.GetTransform();
    const Vec3 s = t.LossyScale();
    LocalFrame f{b2Transform(b2Vec2(0, 0), b2Rot(0)), {s.x, s.y}};
    if (rb && &rb->Object() != &c.Object()) {
        const Transform& bt = rb->GetTransform();
        const Vec2 d = math::Rotate(t.Position().xy() - bt.Position().xy(), -bt.Rotation());
        f.xf = b2Transform({d.x, d.y}, b2Rot((t.Rotation() - bt.Rotation()) * math::Deg2Rad));
    }
    return f;
}

// A piece in the body frame. Storage for all three kinds, one of them used.
struct BuiltShape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    // Points into this same object, so a copy would still refer to the original; fill it and use
    // it in place.
    b2Shape* shape = nullptr;
};

void Build(const detail::ShapeDesc& d, const LocalFrame& f, BuiltShape& out) {
    auto place = [&](Vec2 p) { return b2Mul(f.xf, b2Vec2(p.x * f.scale.x, p.y * f.scale.y)); };
    // A circle can't become an ellipse, so the larger scale wins: (2, -3) multiplies the radius by
    // 3.
    const float radiusScale = std::max(std::fabs(f.scale.x), std::fabs(f.scale.y));
    switch (d.kind) {
        case detail::ShapeDesc::Kind::Circle:
            out.circle.m_p = place(d.center);
            out.circle.m_radius = std::max(d.radius * radiusScale, kMinExtent);
            out.shape = &out.circle;
            return;
        case detail::ShapeDesc::Kind::Polygon: {
            b2Vec2 v[b2_maxPolygonVertices];
            // Points beyond Box2D's vertex limit are dropped, which also keeps v from overflowing.
            const int n = std::min(d.count, static_cast<int>(b2_maxPolygonVertices));
            for (int i = 0; i < n; ++i) v[i] = place(d.points[i]);
            // Set builds the convex hull itself, so a negative scale that reverses the corner
            // order does no harm.
            out.polygon.Set(v, n);
            // With no rounding asked for, the polygon keeps Box2D's usual thin skin.
            out.polygon.m_radius = d.radius > 0 ? d.radius * radiusScale : b2_polygonRadius;
            out.shape = &out.polygon;
            return;
        }
        case detail::ShapeDesc::Kind::Segment:
            out.edge.SetTwoSided(place(d.points[0]), place(d.points[1]));
            out.shape = &out.edge;
            return;
    }
}

}  // namespace

Collider2D::~Collider2D() = default;

const std::string& Collider2D::Tag() const { return Object().Tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return Object().CompareTag(tag); }
int Collider2D::Layer() const { return Object().Layer(); }

// ---------------------------------------------------------------- lifecycle

void Collider2D::Awake() {
    world_ = &PhysicsWorld::Get();
    serial_ = world_->NextSerial();
    link_ = world_->AcquireLink(Object());
    link_->colliders_.push_back(this);
}

void Collider2D::OnEnable() { CreateFixtures(); }
void Collider2D::OnDisable() { DestroyFixtures(); }

// A collider from a pool sorts in queries as the newest one, where a new collider would.
void Collider2D::OnReuse() {
    if (world_) serial_ = world_->NextSerial();
}

void Collider2D::OnDestroy() {
    DestroyFixtures();
    // Ignoring is recorded on both sides, so each partner has to forget this pointer before it
    // dangles.
    for (Collider2D* other : ignored_) std::erase(other->ignored_, this);
    ignored_.clear();
    if (link_) {
        std::erase(link_->colliders_, this);
        world_->ReleaseLink(link_);
        link_ = nullptr;
    }
}

// Does nothing when fixtures exist already or Awake hasn't run, so repeated calls can't double
// them.
void Collider2D::CreateFixtures() {
    if (!fixtures_.empty() || !world_) return;
    Body2D* rb = GetComponentInParent<Body2D>();
    b2Body* body = rb ? rb->EnsureBody() : nullptr;
    if (!body) {
        // Clearing rb covers a Body2D that could not supply a body, so attachedRigidbody_ never
        // names a body the fixtures aren't on.
        rb = nullptr;
        body = link_->EnsureStaticBody();
    }
    attachedRigidbody_ = rb;
    attachedBody_ = body;
    layer_ = std::clamp(Object().Layer(), 0, 31);
    const LocalFrame frame = FrameOf(*this, rb);
    const int n = ShapeCount();
    for (int i = 0; i < n; ++i) {
        detail::ShapeDesc d;
        DescribeShape(i, d);
        BuiltShape built;
        Build(d, frame, built);
        b2FixtureDef def;
        def.shape = built.shape;
        def.friction = friction_;
        def.restitution = bounciness_;
        def.density = density_;
        def.isSensor = isTrigger_;
        // Body2D::OnDestroy reads this back to find the colliders still attached.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        // Box2D clones the shape here, so built may go out of scope with each round.
        fixtures_.push_back(body->CreateFixture(&def));
    }
    // Adding fixtures with density changes the body's mass, so mass_ is put back once, after the
    // last piece.
    if (rb) rb->ApplyMass();
    world_->AddActiveCollider(this);
}

void Collider2D::DestroyFixtures() {
    if (fixtures_.empty()) return;
    ++fixtureGeneration_;
    world_->RemoveActiveCollider(this);
    // Kept in locals because the fields are cleared before EndRemoval; an exit handler run from
    // there must already see this collider as detached.
    b2Body* body = attachedBody_;
    Body2D* rb = attachedRigidbody_;
    world_->BeginRemoval();
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
    attachedBody_ = nullptr;
    attachedRigidbody_ = nullptr;
    // DestroyFixture recomputes the mass from the shapes that remain.
    if (rb) rb->ApplyMass();
    // Partners hear of the end now, while this collider still exists.
    world_->EndRemoval();
}

// Looks for the parent body afresh, so it serves a new body as well as a changed shape. A disabled
// collider just loses its fixtures.
void Collider2D::Reattach() {
    DestroyFixtures();
    if (IsActiveAndEnabled()) CreateFixtures();
}

void Collider2D::ShapeChanged() {
    if (fixtures_.empty()) return;
    if (static_cast<int>(fixtures_.size()) != ShapeCount()) {
        Reattach();
        return;
    }
    UpdateShapesInPlace();
}

// Writes new geometry into the live fixtures instead of replacing them, so contacts that still
// hold don't end and begin again. Needs one fixture for each described piece, which ShapeChanged
// has checked.
void Collider2D::UpdateShapesInPlace() {
    const LocalFrame frame = FrameOf(*this, attachedRigidbody_);
    for (size_t i = 0; i < fixtures_.size(); ++i) {
        detail::ShapeDesc d;
        DescribeShape(static_cast<int>(i), d);
        BuiltShape built;
        Build(d, frame, built);
        b2Shape* shape = fixtures_[i]->GetShape();
        // Box2D can't change a fixture's shape type. Pieces already overwritten don't matter,
        // since Reattach rebuilds them all.
        if (shape->GetType() != built.shape->GetType()) {
            Reattach();
            return;
        }
        switch (shape->GetType()) {
            case b2Shape::e_circle: *static_cast<b2CircleShape*>(shape) = built.circle; break;
            case b2Shape::e_polygon: *static_cast<b2PolygonShape*>(shape) = built.polygon; break;
            case b2Shape::e_edge: *static_cast<b2EdgeShape*>(shape) = built.edge; break;
            default: break;
        }
    }
    // Setting the same pose refreshes the broad-phase boxes of every piece on the body.
    attachedBody_->SetTransform(attachedBody_->GetPosition(), attachedBody_->GetAngle());
    world_->pairsStale_ = true;
    // A sleeping body would not notice that its new shape touches something or no longer does.
    if (attachedBody_->GetType() != b2_staticBody) attachedBody_->SetAwake(true);
    if (attachedRigidbody_) attachedRigidbody_->ApplyMass();
}

// layer_ is a copy taken when fixtures are created, so a change of the object's layer takes effect
// through this call.
void Collider2D::RefreshFilter() {
    layer_ = std::clamp(Object().Layer(), 0, 31);
    for (b2Fixture* f : fixtures_) f->Refilter();
    if (world_ && !fixtures_.empty()) world_->pairsStale_ = true;
}

// ---------------------------------------------------------------- properties

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // Contacts change kind: end them and let the next step begin them again.
    if (!fixtures_.empty()) Reattach();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    // Contacts that already exist keep the friction Box2D mixed when they began.
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = math::Clamp01(bounciness);
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    // SetDensity alone leaves the body's mass data as it was. The total stays mass_, so density
    // decides how much each collider weighs in the centre and inertia.
    if (attachedRigidbody_) attachedRigidbody_->ApplyMass();
}

// ---------------------------------------------------------------- geometry

Bounds2D Collider2D::Bounds() const {
    // Without fixtures the result is a box of zero size at the object's position.
    if (fixtures_.empty()) {
        const Vec2 p = GetTransform().Position().xy();
        return {p, p};
    }
    world_->SyncTransforms();
    b2AABB total{};  // filled by the first fixture; initialised so the optimiser can see it
    fixtures_.front()->GetShape()->ComputeAABB(&total, fixtures_.front()->GetBody()->GetTransform(), 0);
    for (size_t i = 1; i < fixtures_.size(); ++i) {
        b2AABB box;
        fixtures_[i]->GetShape()->ComputeAABB(&box, fixtures_[i]->GetBody()->GetTransform(), 0);
        total.Combine(box);
    }
    return {{total.lowerBound.x, total.lowerBound.y}, {total.upperBound.x, total.upperBound.y}};
}

// Measures from a circle of zero radius to each piece and keeps the nearest surface point. The
// position itself comes back both when it is inside and when there are no fixtures, so the result
// can't tell those cases apart.
Vec2 Collider2D::ClosestPoint(Vec2 position) const {
    if (fixtures_.empty()) return position;
    world_->SyncTransforms();
    b2CircleShape dot;
    dot.m_radius = 0;
    b2DistanceInput input;
    input.proxyA.Set(&dot, 0);
    input.transformA = b2Transform({position.x, position.y}, b2Rot(0));
    // Counts the shapes' radii; without it a circle would measure as its centre and a capsule as
    // its thin core.
    input.useRadii = true;
    float best = -1;
    Vec2 nearest = position;
    for (const b2Fixture* f : fixtures_) {
        input.proxyB.Set(f->GetShape(), 0);
        input.transformB = f->GetBody()->GetTransform();
        b2SimplexCache cache;
        // Box2D reads the cache as a starting guess, so a fresh one must say it is empty.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        if (out.distance <= 0) return position;  // inside
        if (best < 0 || out.distance < best) {
            best = out.distance;
            nearest = {out.pointB.x, out.pointB.y};
        }
    }
    return nearest;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (fixtures_.empty()) return false;
    world_->SyncTransforms();
    b2CircleShape dot;
    dot.m_radius = 0;
    const b2Transform xf({point.x, point.y}, b2Rot(0));
    // The overlap test includes the shapes' radii, so a point in a polygon's thin skin counts as
    // inside.
    for (const b2Fixture* f : fixtures_)
        if (b2TestOverlap(&dot, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    // world_ is tested first because it is null until Awake has run.
    return world_ && InWorld() && other.InWorld() && world_->IsTouching(*this, other);
}

}  // namespace engine
