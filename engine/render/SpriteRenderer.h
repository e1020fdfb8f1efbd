#pragma once
// Draws a sprite at its object's transform: colour with alpha, flips, a sorting layer and
// order, a material (normal or flash). The world size is the sprite's size times the object's
// scale; a negative x scale mirrors it. An Animator adds a pose (offset, scale, turn) on top,
// which moves the picture only, never the object or its physics body.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine::render {

class Animator;

struct SpritePose {
    Vec2 offset{};          // world units, in the object's frame
    Vec2 scale{1, 1};       // multiplies the object's scale
    float rotation = 0;     // degrees, counter-clockwise
    bool operator==(const SpritePose&) const = default;
};

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int value) { sortingLayer_ = value; }
    void SetSortingLayerName(std::string_view name);  // see SortingLayers
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    const Material& GetMaterial() const { return material_; }
    void SetMaterial(const Material& m) { material_ = m; }

    // The pose as drawn: the playing animator's, worked out when asked (a crowd's animators
    // would otherwise write one into every sprite every frame, drawn or not), else the one set.
    SpritePose Pose() const;
    // Stops following an animator.
    void SetPose(const SpritePose& pose) {
        pose_ = pose;
        poseSource_ = nullptr;
    }
    // The animator that plays on this sprite; it lets go before it is destroyed.
    void FollowPose(const Animator* animator) { poseSource_ = animator; }
    const Animator* PoseSource() const { return poseSource_; }

    // The four corners as drawn, in world units: bottom-left, bottom-right, top-right, top-left
    // of the picture (before flips). False without a sprite.
    bool WorldCorners(Vec2 out[4]) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    Material material_;
    SpritePose pose_;
    const Animator* poseSource_ = nullptr;
    int renderSlot_ = -1;
};

}  // namespace engine::render
