#pragma once
// A strip through two or more points with a width and colour, optionally textured. In tile mode
// the texture repeats every `tileLength` world units along the line and `textureOffset` (in
// tiles) slides it, which is how beams and lightning scroll.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine::render {

class LineRenderer : public Component {
public:
    enum class TextureMode { Stretch, Tile };

    int PositionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int count);
    Vec2 GetPosition(int index) const { return points_[static_cast<size_t>(index)]; }
    void SetPosition(int index, Vec2 point);
    void SetPositions(const std::vector<Vec2>& points) { points_ = points; }
    const std::vector<Vec2>& Positions() const { return points_; }
    // Points are world positions, or relative to the object when false.
    bool useWorldSpace = true;

    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    void SetWidth(float w) { startWidth = endWidth = w; }
    Color startColor = Color::White();
    Color endColor = Color::White();
    void SetColor(Color c) { startColor = endColor = c; }

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    TextureMode textureMode = TextureMode::Stretch;
    float tileLength = 1;      // world units per repeat of the texture (tile mode)
    float textureOffset = 0;   // tiles (tile mode)

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int v) { sortingLayer_ = v; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v; }

    Vec2 WorldPoint(int index) const;
    float WorldLength() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    std::vector<Vec2> points_{{0, 0}, {1, 0}};
    Sprite sprite_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    int renderSlot_ = -1;
};

}  // namespace engine::render
