/*
 * Keeps an overlay enrolled with the render system while enabled; disabling only looks the system
 * up, so it never creates one.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void ScreenOverlay::OnEnable() { Object().GetEngine().GetOrCreateSystem<RenderSystem>().Register(this); }
void ScreenOverlay::OnDisable() {
    if (auto* rs = Object().GetEngine().FindSystem<RenderSystem>()) rs->Unregister(this);
}

}  // namespace engine::render
