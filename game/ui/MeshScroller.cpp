#include "game/ui/MeshScroller.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void MeshScroller::Start() {
    if (!meshMaterial) meshMaterial = GetComponent<engine::render::SpriteRenderer>();
}

void MeshScroller::Update() {
    engine::render::SpriteRenderer* renderer = meshMaterial.Get();
    if (!renderer) return;
    // Only the fraction shows (the texture repeats); taking it in double keeps a long session's
    // offset as smooth as its first minute.
    const double travelled = engine::Time::timeAsDouble() * static_cast<double>(scrollSpeed);
    engine::render::Material material = renderer->GetMaterial();
    material.textureOffset = {0, static_cast<float>(travelled - std::floor(travelled))};
    renderer->SetMaterial(material);
}

}  // namespace game
