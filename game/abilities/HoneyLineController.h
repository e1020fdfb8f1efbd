#pragma once
// The sticky honey line between two pots, drawn offsetY above them. A thin box along the line
// (colliderThickness across, the pots' distance long) finds what crosses it through the broad
// phase each frame: a ground enemy (tag "Enemy" with an EnemyController; flyers pass over) or a
// boss takes `damage`, each collider at most once per damageCooldown seconds, with a hit effect.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
namespace render {
class LineRenderer;
}
}  // namespace engine

namespace game {

class HoneyLineController : public engine::Component {
public:
    int damage = 2;
    float damageCooldown = 3;          // seconds between two hits of one collider
    float offsetY = 0.8f;              // world units above the pots
    float colliderThickness = 0.25f;   // world units
    engine::ObjectTemplate hitEffect;  // removed after hitEffectDuration
    float hitEffectDuration = 0.41f;
    engine::ObjectTemplate endPointEffect;  // one at each end, children of the line

    engine::Ref<engine::SceneObject> startTarget, endTarget;

    void SetTargets(engine::SceneObject* start, engine::SceneObject* end);
    // The line's two ends now (the targets raised by offsetY).
    engine::Vec2 StartPoint() const;
    engine::Vec2 EndPoint() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateLine();
    void Strike(engine::Collider2D& c);
    engine::Ref<engine::render::LineRenderer> line_;
    engine::Ref<engine::SceneObject> startEffect_, endEffect_;
    // When each collider was last struck: a flat list (a few dozen in the honey at once), so a
    // new insect in the honey takes a kept slot instead of a new map node.
    struct LastHit {
        const engine::Collider2D* collider;
        float time;
    };
    std::vector<LastHit> lastHitTimes_;
    std::size_t pruneAt_ = 64;
    std::vector<engine::Collider2D*> crossing_;
};

}  // namespace game
