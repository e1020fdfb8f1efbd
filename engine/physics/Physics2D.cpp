/*
 * Forwards the game's static physics calls to the one PhysicsWorld, so no state is kept here.
 * Queries come in up to three forms: filling the caller's vector and returning the count,
 * returning a new vector, or returning a single collider or null. The single form still gathers
 * every hit, into a list owned by the world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
std::uint32_t Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Get().GetLayerCollisionMask(layer); }
void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) { PhysicsWorld::Get().IgnoreCollision(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return PhysicsWorld::Get().GetIgnoreCollision(a, b);
}
bool Physics2D::QueriesHitTriggers() { return PhysicsWorld::Get().QueriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

int Physics2D::OverlapCircleAll(Vec2 point, float radius, std::uint32_t mask, std::vector<Collider2D*>& out) {
    return PhysicsWorld::Get().OverlapCircleAll(point, radius, mask, out);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    PhysicsWorld::Get().OverlapCircleAll(point, radius, mask, out);
    return out;
}
// Returns the hit that was activated first, not the nearest one, because the hits come sorted by
// Serial().
Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, std::uint32_t mask) {
    PhysicsWorld& w = PhysicsWorld::Get();
    // scratch_ is shared by the single-result queries, so its contents last only until the next of
    // them; reusing it saves building a vector on each call.
    std::vector<Collider2D*>& hits = w.scratch_;
    return w.OverlapCircleAll(point, radius, mask, hits) ? hits.front() : nullptr;
}
int Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, std::uint32_t mask, std::vector<Collider2D*>& out) {
    return PhysicsWorld::Get().OverlapBoxAll(point, size, angle, mask, out);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    PhysicsWorld::Get().OverlapBoxAll(point, size, angle, mask, out);
    return out;
}
Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, std::uint32_t mask) {
    PhysicsWorld& w = PhysicsWorld::Get();
    std::vector<Collider2D*>& hits = w.scratch_;
    return w.OverlapBoxAll(point, size, angle, mask, hits) ? hits.front() : nullptr;
}
int Physics2D::OverlapPointAll(Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) {
    return PhysicsWorld::Get().OverlapPointAll(point, mask, out);
}
Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t mask) {
    PhysicsWorld& w = PhysicsWorld::Get();
    std::vector<Collider2D*>& hits = w.scratch_;
    return w.OverlapPointAll(point, mask, hits) ? hits.front() : nullptr;
}
// Queries and FixedStep sync by themselves; this is for code that needs the bodies moved sooner.
void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
