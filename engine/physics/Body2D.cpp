/*
 * Keeps a Box2D body in step with the settings stored in a component. The body is made late, by
 * EnsureBody: until then setters store their values for the body definition, and afterwards they
 * forward them as well. MovePosition and MoveRotation queue a target with the world, while
 * SetPosition and SetRotation change the Transform and the body at once. Box2D recomputes mass
 * from the shapes on several changes, so ApplyMass has to follow each of them.
 */
#include "engine/physics/Body2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TimeState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsObjectLink.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToBox2D(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: break;
    }
    return b2_staticBody;
}

}  // namespace

// Returns the existing body or builds one from the stored settings and the Transform's pose.
// Callers must check for null, which comes back while there is no body and the object is inactive.
b2Body* Body2D::EnsureBody() {
    if (body_) return body_;
    // Bodies exist for objects that are (or were) live in the scene; an object that never
    // became active never awakes, so it would never clean up.
    if (!Object().ActiveInHierarchy()) return nullptr;
    world_ = &PhysicsWorld::Get();
    link_ = world_->AcquireLink(Object());
    link_->body_ = this;
    const Transform& t = GetTransform();
    const Vec3 p = t.Position();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position = {p.x, p.y};
    def.angle = t.Rotation() * math::Deg2Rad;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * math::Deg2Rad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.gravityScale = 0;
    // A collider can ask for the body while this component is disabled; the body then starts
    // disabled, and RefreshEnabled turns it on later.
    def.enabled = simulated_ && Object().ActiveInHierarchy() && Enabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->CreateBody(def);
    transform_ = &GetTransform();
    world_->RefreshSweeping(this, false);
    // The world lists non-static bodies as movers; SetBodyType and OnDestroy keep that list right.
    if (type_ != BodyType2D::Static) world_->AddMover(this);
    ApplyMass();
    ResetInterpolation();
    return body_;
}

// A collider with a nearer Body2D of its own fails the parent test below and stays on that body.
void Body2D::Awake() {
    EnsureBody();
    // Colliders that entered the world before this body existed (on this object or below it)
    // move onto it.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true))
        if (c->InWorld() && c->attachedRigidbody_ != this && c->GetComponentInParent<Body2D>() == this) c->Reattach();
}

void Body2D::OnEnable() { RefreshEnabled(); }
void Body2D::OnDisable() { RefreshEnabled(); }

void Body2D::RefreshEnabled() {
    if (!body_) return;
    const bool on = simulated_ && IsActiveAndEnabled();
    if (body_->IsEnabled() == on) return;
    // Disabling a body ends its contacts, so the switch sits inside a removal bracket. Exit
    // handlers can run from EndRemoval and may destroy this component, so nothing here touches
    // body_ after it.
    world_->BeginRemoval();
    body_->SetEnabled(on);
    world_->EndRemoval();
}

void Body2D::OnReuse() {
    // A body from a pool starts at rest, like a new one.
    if (!body_) return;
    // Box2D keeps velocities across a disable, so the motion of the previous life has to be
    // cleared by hand.
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
    body_->SetAwake(true);  // and awake with its sleep timer at zero, not where the last life left it
    // Where it is handed out, before its colliders come back: they enter the broad phase there.
    const Transform& t = GetTransform();
    const Vec3 p = t.Position();
    body_->SetTransform({p.x, p.y}, t.Rotation() * math::Deg2Rad);
    ResetInterpolation();
}

void Body2D::OnDestroy() {
    if (!body_) return;
    // Colliders still attached (this component destroyed on its own) fall back to the next
    // body up or to the static holder.
    std::vector<Collider2D*> orphans;
    // Colliders are gathered before any is detached, because DestroyFixtures changes the list
    // being walked. One with three fixtures appears three times in it and is kept once.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (std::find(orphans.begin(), orphans.end(), c) == orphans.end()) orphans.push_back(c);
    }
    // This must come before DestroyBody, which frees the fixtures that the colliders still point
    // to.
    for (Collider2D* c : orphans) c->DestroyFixtures();
    world_->RemoveMover(this);
    world_->RemovePendingMove(this);
    world_->RefreshSweeping(this, true);
    world_->DestroyBody(body_);
    body_ = nullptr;
    link_->body_ = nullptr;
    world_->ReleaseLink(link_);
    link_ = nullptr;
    for (Collider2D* c : orphans)
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroyRequested()) c->CreateFixtures();
}

// Gives a dynamic body exactly mass_ while its shapes decide the centre and the spread. Does
// nothing for other types or before the body exists, so callers need not check.
void Body2D::ApplyMass() {
    if (!body_ || type_ != BodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // The shapes give the distribution, the component gives the mass.
    if (md.mass > 0) {
        // Inertia grows in proportion to mass: shapes weighing 4 with inertia 2 and a mass_ of 1
        // give 0.5. Box2D reads and writes inertia about the body origin, so one factor also
        // covers an off-centre mass.
        md.I *= mass_ / md.mass;
    } else {
        md.center = {0, 0};
        md.I = 0;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

// Makes both stored poses equal, so that after a teleport rendering doesn't glide in from the old
// place.
void Body2D::ResetInterpolation() {
    if (!body_) return;
    const b2Vec2 p = body_->GetPosition();
    currentPosition_ = previousPosition_ = {p.x, p.y};
    currentRotation_ = previousRotation_ = body_->GetAngle() * math::Rad2Deg;
}

// ---------------------------------------------------------------- properties

void Body2D::SetBodyType(BodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    // Box2D destroys the body's contacts when its type changes, so this needs the same bracket as
    // a removal.
    world_->BeginRemoval();
    body_->SetType(ToBox2D(type));
    world_->EndRemoval();
    if (!body_) return;  // an exit handler destroyed this component
    if (type == BodyType2D::Static) {
        world_->RemoveMover(this);
    } else {
        world_->AddMover(this);
    }
    world_->RefreshSweeping(this, false);
    // SetType has put back the mass computed from the shapes; this restores mass_.
    ApplyMass();
}

// Once a body exists its own velocity is the answer, since collisions and damping change it
// without touching velocity_.
Vec2 Body2D::Velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Body2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * math::Rad2Deg : angularVelocity_;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (freezeRotation_) degreesPerSecond = 0;  // Box2D would still turn a fixed-rotation body
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * math::Deg2Rad);
}

// Without a body the force is dropped, not stored for later as a velocity would be. The true
// argument wakes a sleeping body, which would otherwise ignore the push.
void Body2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Body2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || freezeRotation_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

// Creates the body if need be, since the queue holds bodies. Position and rotation have separate
// flags, so one step can carry both, and a repeated call overwrites its own target.
void Body2D::MovePosition(Vec2 position) {
    if (!EnsureBody()) return;
    world_->AddPendingMove(this);
    movePending_ = true;
    moveTarget_ = position;
}

void Body2D::MoveRotation(float degrees) {
    if (!EnsureBody()) return;
    world_->AddPendingMove(this);
    rotatePending_ = true;
    rotateTarget_ = degrees;
}

// Reads the body without syncing first, so a Transform just moved by code shows here after the
// next step or query.
Vec2 Body2D::Position() const {
    if (!body_) return GetTransform().Position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Body2D::Rotation() const { return body_ ? body_->GetAngle() * math::Rad2Deg : GetTransform().Rotation(); }

void Body2D::SetPosition(Vec2 position) {
    Transform& t = GetTransform();
    const Vec3 old = t.Position();
    t.SetPositionAndRotationSilently({position.x, position.y, old.z}, t.Rotation());
    if (!body_) return;
    body_->SetTransform({position.x, position.y}, body_->GetAngle());
    // SetTransform doesn't wake a body, and Box2D leaves contacts between sleeping bodies as they
    // were.
    if (type_ != BodyType2D::Static) body_->SetAwake(true);
    ResetInterpolation();
    sweepFrom_ = position;  // a teleport is no path
}

void Body2D::SetRotation(float degrees) {
    Transform& t = GetTransform();
    t.SetPositionAndRotationSilently(t.Position(), degrees);
    if (!body_) return;
    body_->SetTransform(body_->GetPosition(), degrees * math::Deg2Rad);
    ResetInterpolation();
}

void Body2D::SetMass(float kg) {
    // The floor matters because Box2D replaces a dynamic body's mass of zero with 1 kg.
    mass_ = std::max(kg, 0.0001f);
    ApplyMass();
}

void Body2D::SetLinearDrag(float drag) {
    linearDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void Body2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Body2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze) angularVelocity_ = 0;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // Changing the fixed-rotation flag makes Box2D recompute the mass from the shapes, so mass_
    // has to be set again.
    ApplyMass();
}

void Body2D::SetContinuousCollision(bool on) {
    continuous_ = on;
    if (!body_) return;
    body_->SetBullet(on);
    world_->RefreshSweeping(this, false);
}

void Body2D::SetSimulated(bool on) {
    simulated_ = on;
    RefreshEnabled();
}

bool Body2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Body2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Body2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

Vec2 Body2D::InterpolatedPosition() const {
    if (!body_ || interpolation_ == Interpolation2D::None) return Position();
    const TimeState& ts = TimeState::Get();
    // The share of a step already gathered: 0.005 s of a 0.02 s step gives 0.25, a quarter of the
    // way from the previous pose to the current one. A zero step length gives 1, the current pose.
    const float alpha = ts.fixedDelta > 0 ? math::Clamp01(static_cast<float>(ts.fixedAccumulator / ts.fixedDelta)) : 1;
    return Vec2::Lerp(previousPosition_, currentPosition_, alpha);
}

float Body2D::InterpolatedRotation() const {
    if (!body_ || interpolation_ == Interpolation2D::None) return Rotation();
    const TimeState& ts = TimeState::Get();
    const float alpha = ts.fixedDelta > 0 ? math::Clamp01(static_cast<float>(ts.fixedAccumulator / ts.fixedDelta)) : 1;
    // Box2D angles don't wrap at a full turn, so a plain blend is right: 350 to 370 passes through
    // 360 instead of swinging back.
    return previousRotation_ + (currentRotation_ - previousRotation_) * alpha;
}

}  // namespace engine
