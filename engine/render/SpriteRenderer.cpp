/*
 * Works out a sprite's four world corners from its transform, pose, flips and pivot, and enrols
 * the renderer for drawing while it is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine::render {

void SpriteRenderer::SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::Value(name); }

SpritePose SpriteRenderer::Pose() const { return poseSource_ ? poseSource_->CurrentPose() : pose_; }

bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    if (!sprite_) return false;
    const SpritePose pose = Pose();
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    float sx = scale.x * pose.scale.x * (flipX_ ? -1.0f : 1.0f);
    float sy = scale.y * pose.scale.y * (flipY_ ? -1.0f : 1.0f);
    // Mirroring one axis reverses the sense of a turn, so a pose rotation of 10 counts as -10;
    // mirroring both leaves it alone.
    const bool mirrored = (sx < 0) != (sy < 0);
    const float angle = t.Rotation() + (mirrored ? -pose.rotation : pose.rotation);
    const Vec2 size = sprite_.WorldSize(), pivot = sprite_.Pivot();
    const Vec2 origin = t.Position().xy() + math::Rotate(pose.offset, t.Rotation());
    const float cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        // Measured from the pivot, so flips and scales happen around it: a width of 2 with pivot
        // 0.25 spans -0.5 to 1.5, or 0.5 to -1.5 when flipped.
        Vec2 local{(cx[i] - pivot.x) * size.x * sx, (cy[i] - pivot.y) * size.y * sy};
        out[i] = origin + math::Rotate(local, angle);
    }
    return true;
}

void SpriteRenderer::OnEnable() { Object().GetEngine().GetOrCreateSystem<RenderSystem>().Register(this); }
void SpriteRenderer::OnDisable() {
    if (auto* rs = Object().GetEngine().FindSystem<RenderSystem>()) rs->Unregister(this);
}

}  // namespace engine::render
