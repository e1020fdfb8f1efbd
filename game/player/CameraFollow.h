#pragma once
// The level camera: follows its target smoothly in game time (so it stops while the game is
// paused), keeps the view inside the level's boundary, and shakes on request. The shake runs
// on real time, so it goes on and settles even while paused; a new shake replaces the one
// under way.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
namespace render {
class Camera;
}
}  // namespace engine

namespace game {

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;      // what the camera follows (the hero)
    engine::Vec2 offset{};                        // world units added to the target's position
    float smoothSpeed = 8;                        // follow responsiveness per second
    engine::Ref<engine::Collider2D> boundaryCollider;  // optional; its bounds limit the view
    engine::Vec3 minBounds{}, maxBounds{};        // the boundary's corners, world units
    engine::Ref<engine::render::Camera> cam;      // the main camera unless set
    float defaultFrequency = 18;                  // noise steps per real second
    engine::Vec2 shakeOffset{};                   // world units
    float shakeAmplitude = 0;                     // world units
    float shakeFrequency = 0;
    float shakeTimeLeft = 0;                      // real seconds
    float perlinT = 0;

    static constexpr float kOffsetSettleRate = 12;  // per real second, once a shake is over

    // Ignored for a duration or amplitude of zero or less; a frequency of zero or less means
    // defaultFrequency.
    void Shake(float duration, float amplitude, float frequency = -1);
    bool IsShaking() const { return shakeRoutine_.IsRunning(); }

    // Takes a boundary (or none) and reads its corners.
    void SetBoundary(engine::Collider2D* boundary);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine ShakeRoutine(float duration, float amplitude, float frequency);
    void RefreshBounds();
    engine::Vec2 Clamp(engine::Vec2 p) const;
    void RefreshShakeOffset();

    engine::RoutineHandle shakeRoutine_;
    bool hasBounds_ = false;
};

}  // namespace game
