/*
 * Gives collision callbacks the other collider's object and transform, both looked up through its
 * collider pointer.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

SceneObject& Collision2D::Object() const { return collider_->Object(); }
Transform& Collision2D::GetTransform() const { return collider_->GetTransform(); }

}  // namespace engine
