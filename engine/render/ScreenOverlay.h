#pragma once
// A full-screen tint over the world (under the UI): poison clouds, spores, a freeze. Overlays
// draw in their order, lowest first.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {

class ScreenOverlay : public Component {
public:
    ScreenOverlay() = default;
    explicit ScreenOverlay(Color c) : color_(c) {}

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int Order() const { return order_; }
    void SetOrder(int o) { order_ = o; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    Color color_{0, 0, 0, 0};
    int order_ = 0;
    int renderSlot_ = -1;
};

}  // namespace engine::render
