#pragma once
// The looks of the honey summons: the clay honey pot with its dripping lid, the lobbed blob,
// the small amber drop the turret and the gun's honey shot fire, the honey splash, the pot's
// puff of arrival, the sticky line's tile and the glow at its ends. Amber and warm brown, so
// honey reads apart from the hero's fire and the mint's green.
namespace engine {
class Engine;
class SceneObject;
namespace render {
class Sprite;
}
}  // namespace engine

namespace game::content {

engine::SceneObject* BuildHoneyPotLook(engine::Engine& e);
engine::SceneObject* BuildHoneyBlobLook(engine::Engine& e);
engine::SceneObject* BuildHoneyDropLook(engine::Engine& e);
engine::SceneObject* BuildHoneySplash(engine::Engine& e);
engine::SceneObject* BuildHoneyPotPuff(engine::Engine& e);
engine::SceneObject* BuildHoneyLineEnd(engine::Engine& e);
engine::render::Sprite HoneyLineSprite();

}  // namespace game::content
