#pragma once
// A 2D physics body on a scene object. Colliders on the object and its children attach to it;
// the physics step moves it and writes its pose back into the Transform, and moving the
// Transform by code moves the body at the next step (or the next query).
//
// Angles are degrees, positions world units, velocities world units per second, mass kg.
// Without gravity "mass" matters for impulses and pushing: an impulse of J changes the
// velocity by J / mass.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class PhysicsObjectLink;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class Interpolation2D { None, Interpolate };

class Body2D : public Component {
public:
    Body2D() = default;
    explicit Body2D(BodyType2D type) : type_(type) {}

    BodyType2D BodyType() const { return type_; }
    void SetBodyType(BodyType2D type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Where the physics keeps this body (null before it exists): only for a caller that sets
    // many bodies' velocities in a row and asks for the next ones ahead (__builtin_prefetch).
    const void* NativeAddress() const { return body_; }
    // Where this component keeps what a velocity change and the step's write-back touch (one
    // or two cache lines): for the same kind of caller, to ask for it ahead.
    const void* MotionFields() const { return &body_; }
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    // Force mode: applied over the next step (N). Impulse mode: changes velocity at once (N·s).
    // Only dynamic bodies respond.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // N·m or N·m·s

    // Moves the body to the point during the next step, colliding on the way (kinematic-style
    // motion; the velocity is restored afterwards). The last call before the step wins.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    // The body's own pose (the Transform shows the same after each step).
    Vec2 Position() const;
    float Rotation() const;
    // Teleports the body and its Transform at once.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    float Mass() const { return mass_; }
    void SetMass(float kg);
    float LinearDrag() const { return linearDrag_; }  // per second: velocity *= 1/(1 + dt*drag)
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Swept collision (Box2D's "bullet"): for a solid body fast enough to pass through another
    // within one step. Box2D's sweeps are one switch for the whole world, and while it is on
    // every moving body is swept against the walls too, which costs a crowd dearly; the world
    // turns them on only while some body asks. Triggers never sweep (a fast trigger looks
    // along its path itself: PhysicsWorld's swept triggers).
    bool ContinuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool on);
    // A body that is not simulated has no contacts and is invisible to queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool on);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    // Rendering: with Interpolate, where the body is between its last two steps at the
    // current frame's point in the fixed-step cycle (one step behind, but smooth). Without,
    // the current pose.
    Interpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation2D mode) { interpolation_ = mode; }
    Vec2 InterpolatedPosition() const;
    float InterpolatedRotation() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnReuse() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    b2Body* EnsureBody();
    void ApplyMass();
    void RefreshEnabled();
    void ResetInterpolation();

    // What the write-back after every step reads and writes, together: a crowd's bodies are
    // walked one after another, each a trip to memory.
    b2Body* body_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which never moves in memory
    Vec2 velocity_{};
    // The last two stepped poses, for interpolation.
    Vec2 previousPosition_{}, currentPosition_{};
    float previousRotation_ = 0, currentRotation_ = 0;
    bool wasAwake_ = true;

    BodyType2D type_ = BodyType2D::Dynamic;
    float angularVelocity_ = 0;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    bool simulated_ = true;
    Interpolation2D interpolation_ = Interpolation2D::None;

    PhysicsWorld* world_ = nullptr;
    PhysicsObjectLink* link_ = nullptr;
    int moverSlot_ = -1;
    int sweeperSlot_ = -1;       // in the world's list of bodies that sweep their triggers
    bool sweepsSolid_ = false;   // counted among the bodies Box2D sweeps
    Vec2 sweepFrom_{};           // where the body's triggers were at the last step
    // MovePosition / MoveRotation waiting for the next step.
    bool movePending_ = false, rotatePending_ = false;
    Vec2 moveTarget_{};
    float rotateTarget_ = 0;
    Vec2 savedVelocity_{};
    float savedAngularVelocity_ = 0;
};

}  // namespace engine
