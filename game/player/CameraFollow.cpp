/*
 * Moves the camera smoothly after its target, keeps the view inside a boundary box and adds a
 * decaying shake. LateUpdate eases toward the target plus offsets, clamps the result, then
 * computes the shake offset for the next frame. Shake starts a routine that owns the remaining
 * time and the amplitude, which RefreshShakeOffset reads. Following uses game time and shaking
 * uses real time, so a shake runs out even while the game is stopped.
 */
#include "game/player/CameraFollow.h"

#include "game/frontend/ComfortSettings.h"

#include <cmath>

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace game {

void CameraFollow::Awake() {
    if (!cam) cam = GetComponent<engine::render::Camera>();
    if (!cam) cam = engine::render::Camera::Main();
    RefreshBounds();
}

void CameraFollow::Start() {
    // A boundary made after the camera enters the world only now.
    if (!hasBounds_) RefreshBounds();
    if (!cam) cam = engine::render::Camera::Main();
}

void CameraFollow::SetBoundary(engine::Collider2D* boundary) {
    boundaryCollider = boundary;
    hasBounds_ = false;
    RefreshBounds();
}

void CameraFollow::RefreshBounds() {
    engine::Collider2D* b = boundaryCollider.Get();
    // A boundary outside the world gives no box yet; hasBounds_ keeps its value, and while it is
    // false LateUpdate tries again.
    if (!b || !b->InWorld()) return;
    const engine::Bounds2D box = b->Bounds();
    minBounds = {box.min.x, box.min.y, 0};
    maxBounds = {box.max.x, box.max.y, 0};
    hasBounds_ = true;
}

// Limits the centre so that the view's edges stay inside the box. With size 5 and aspect 1.6 the
// half width is 8, so a box from -20 to 20 allows x from -12 to 12. A box from -6 to 6 is too
// narrow, and x stays at its middle, 0.
engine::Vec2 CameraFollow::Clamp(engine::Vec2 p) const {
    const engine::render::Camera* c = cam.Get();
    if (!hasBounds_ || !boundaryCollider || !c) return p;
    const float h = c->OrthographicSize();
    const float w = h * c->Aspect();
    auto axis = [](float v, float lo, float hi, float half) {
        if (lo + half > hi - half) return (lo + hi) * 0.5f;  // the area is narrower than the view
        return engine::math::Clamp(v, lo + half, hi - half);
    };
    return {axis(p.x, minBounds.x, maxBounds.x, w), axis(p.y, minBounds.y, maxBounds.y, h)};
}

void CameraFollow::LateUpdate() {
    if (engine::SceneObject* t = target.Get()) {
        if (!hasBounds_ && boundaryCollider) RefreshBounds();
        engine::Transform& self = GetTransform();
        const engine::Vec3 here = self.Position();
        const engine::Vec2 goal = t->GetTransform().Position().xy() + offset + shakeOffset;
        // The exponential makes the easing independent of frame rate: two half-length frames cover
        // the same share as one full frame. With smoothSpeed 5 and 0.1 s, k is about 0.39.
        const float k = engine::math::Clamp01(1.0f - std::exp(-smoothSpeed * engine::Time::deltaTime()));
        engine::Vec2 next = engine::Vec2::Lerp(here.xy(), goal, k);
        next = Clamp(next);
        self.SetPosition({next.x, next.y, here.z});
    }
    RefreshShakeOffset();
}

void CameraFollow::RefreshShakeOffset() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (shakeAmplitude > 0 && shakeTimeLeft > 0) {
        perlinT += dt * shakeFrequency;
        // Centres the noise around zero and scales it: a sample of 0.75 becomes 0.5 of the
        // amplitude. The axes sample different lines of the noise, so they do not move in step.
        shakeOffset = engine::Vec2{(engine::Noise::Perlin(perlinT, 0.123f) - 0.5f) * 2,
                                   (engine::Noise::Perlin(0.456f, perlinT) - 0.5f) * 2} *
                      shakeAmplitude;
    } else {
        // After a shake the offset glides back to zero instead of snapping.
        shakeOffset = engine::Vec2::Lerp(shakeOffset, {}, 1.0f - std::exp(-kOffsetSettleRate * dt));
    }
}

void CameraFollow::Shake(float duration, float amplitude, float frequency) {
    // The comfort setting scales every shake; at zero strength none starts.
    amplitude *= comfort::ShakeStrength();
    if (duration <= 0 || amplitude <= 0) return;
    // Two routines would both count down shakeTimeLeft, and the older one could clear the newer
    // one's amplitude.
    if (shakeRoutine_.IsRunning()) StopRoutine(shakeRoutine_);
    shakeRoutine_ = StartRoutine(ShakeRoutine(duration, amplitude, frequency > 0 ? frequency : defaultFrequency));
}

engine::Routine CameraFollow::ShakeRoutine(float duration, float amplitude, float frequency) {
    shakeTimeLeft = duration;
    shakeAmplitude = amplitude;
    shakeFrequency = frequency;
    // A random starting point in the noise keeps shakes from repeating the same path.
    perlinT = engine::Random::Value() * 100;
    while (shakeTimeLeft > 0) {
        co_await engine::NextFrame();
        shakeTimeLeft -= engine::Time::unscaledDeltaTime();
    }
    shakeAmplitude = 0;
}

}  // namespace game
