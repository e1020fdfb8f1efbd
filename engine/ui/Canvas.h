#pragma once
// The root of a UI tree, drawn over the world in screen space. Canvases draw in ascending
// sortingOrder (equal orders in creation order) and receive pointer raycasts in the reverse
// order, the top one first. The canvas's own RectTransform covers its screen area: the whole
// screen, or the world's band when its CanvasScaler fits the world viewport. Its size in
// canvas units is that area divided by ScaleFactor() (set by a CanvasScaler on the same
// object, 1 without one), and CanvasOrigin() is where the area begins. A canvas receives pointer events only
// with a GraphicRaycaster on its object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class UiSystem;

class Canvas : public Component {
public:
    int sortingOrder = 0;

    float ScaleFactor() const;
    Vec2 CanvasSize() const;    // canvas units
    Vec2 CanvasOrigin() const;  // canvas units from the screen's top-left corner
    Vec2 ScreenSize() const;    // pixels
    long CreationIndex() const { return creationIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Area {
        Vec2 origin, size;  // pixels
    };
    Area ScreenArea() const;

    UiSystem* system_ = nullptr;
    long creationIndex_ = 0;
};

}  // namespace engine::ui
