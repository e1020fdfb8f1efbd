#pragma once
// The bosses' object templates, registered by name: "BossRividi" (the dormant boss with its
// trigger zone and its three phase templates "RividiPhase0".."RividiPhase2"), the footprint
// "BossRividiStep", the spit "BossBullet" and their effects, and Dadadad's (DadadadTemplates.h).
// Safe to call again.
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Sprite.h"

namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioSource;
}
namespace render {
class AnimatorController;
}
}  // namespace engine

namespace game {

inline constexpr const char* kBossRividiTemplate = "BossRividi";

void RegisterBossTemplates();

// What the bosses' templates share. A phase's body is tagged and layered so that weapons strike
// it, and dynamic, since the hero's bullets are kinematic and two kinematic bodies never touch.
struct BossPhaseShape {
    engine::Vec2 size;  // world units
    engine::CapsuleDirection2D direction = engine::CapsuleDirection2D::Horizontal;
    engine::Vec2 offset{};  // world units from the object's origin
    float mass = 200;       // kg
};
engine::SceneObject* BuildBossPhaseBody(engine::Engine& e, const char* name, engine::render::Sprite sprite,
                                        std::shared_ptr<const engine::render::AnimatorController> machine,
                                        const BossPhaseShape& shape);
// An audio source that plays only when told.
engine::audio::AudioSource* AddBossSource(engine::SceneObject& o);

}  // namespace game
