/*
 * Switches the tab's animator off while its panel shows, and in LateUpdate copies the animator's
 * current pose to the tab's scale. Without an enabled animator the scale falls back to 1, so a tab
 * made active mid-pulse returns to its normal size at the next LateUpdate.
 */
#include "game/ui/TabButtonAnimatorController.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

namespace game {

void TabButtonAnimatorController::Awake() {
    if (!animator) animator = GetComponent<engine::render::Animator>();
    if (!tabButton) tabButton = GetComponent<engine::ui::Button>();
}

void TabButtonAnimatorController::SetActive(bool active) {
    isActive = active;
    if (engine::render::Animator* a = animator.Get()) a->SetEnabled(!active);
}

void TabButtonAnimatorController::LateUpdate() {
    engine::ui::Button* tab = tabButton.Get();
    if (!tab) return;
    const engine::render::Animator* a = animator.Get();
    const engine::Vec2 scale = a && a->Enabled() ? a->CurrentPose().scale : engine::Vec2{1, 1};
    engine::Transform& t = tab->GetTransform();
    // Written only on a difference, so a tab at rest leaves its transform untouched.
    if (t.LocalScale().xy() != scale) t.SetLocalScale({scale.x, scale.y, 1});
}

}  // namespace game
