#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Awake() {
    system_ = &UiSystem::Get();
    creationIndex_ = system_->NextCanvasIndex();
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { system_->AddCanvas(this); }
void Canvas::OnDisable() { system_->RemoveCanvas(this); }

Vec2 Canvas::ScreenSize() const {
    UiSystem* s = system_ ? system_ : UiSystem::Current();
    return s ? s->ScreenSize() : Vec2{1920, 1080};
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(ScreenSize()) : 1.0f;
}

Vec2 Canvas::CanvasSize() const {
    float s = ScaleFactor();
    Vec2 screen = ScreenSize();
    return s > 0 ? screen / s : screen;
}

}  // namespace engine::ui
