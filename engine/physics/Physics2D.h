#pragma once
// The game's view of 2D physics settings and queries, on the engine's PhysicsWorld.
// Layer masks are bit masks of object layers (Layers::GetMask({"Enemy", "Boss"})).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast" (layer 2), the default of the queries.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static std::uint32_t GetLayerCollisionMask(int layer);
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Every collider overlapping the circle, in a fixed order (first activation). The vector
    // form reuses the caller's storage and returns the count.
    static int OverlapCircleAll(Vec2 point, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& out);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                     std::uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 point, float radius, std::uint32_t layerMask = kDefaultRaycastLayers);
    // A box of full size `size` centred on point, turned by angle degrees.
    static int OverlapBoxAll(Vec2 point, Vec2 size, float angleDegrees, std::uint32_t layerMask,
                             std::vector<Collider2D*>& out);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angleDegrees,
                                                  std::uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angleDegrees,
                                  std::uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapPointAll(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out);
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);

    static void SyncTransforms();
};

}  // namespace engine
