/*
 * Awake looks up the UI system for derived graphics and adds a RectTransform when the object lacks
 * one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Graphic::Awake() {
    system_ = &UiSystem::Get();
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

}  // namespace engine::ui
