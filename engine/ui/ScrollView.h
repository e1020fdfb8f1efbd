#pragma once
// A viewport that shows part of a larger content, which sits under "Viewport/Content". The
// content scrolls by dragging (past the drag threshold, so items can still be pressed), by
// the mouse wheel, and by navigation: moving the selection to an item scrolls just enough to
// keep it in view, and a move with no neighbour in that direction scrolls by a step. The
// content never leaves the viewport's edges. Real time throughout (menus at time scale 0).
//
// Positions are in the content's parent units; keep the viewport and content unscaled.
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IMoveHandler {
public:
    Ref<RectTransform> viewport;  // found as "Viewport" when not set
    Ref<RectTransform> content;   // found as "Viewport/Content" when not set
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60;   // canvas units per wheel notch
    float keyboardStep = 120;       // canvas units per navigation step with no neighbour
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    bool keepSelectionVisible = true;
    float visibleMargin = 16;       // canvas units kept around a selected item
    // Optional bars: each frame they show the visible share and the position, and moving one
    // scrolls the view.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool autoHideScrollbars = true;  // a bar shows only while its axis has something to scroll

    // 0..1 on each axis: x from the left, y from the top (1 = top, as a scroll bar reads).
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    void SetVerticalNormalizedPosition(float t);
    // Scrolls by canvas units: +x shows more to the right, +y shows more below.
    void ScrollBy(Vec2 units);
    // Scrolls the least amount that brings the item (a descendant of the content) into view.
    void ScrollToShow(const RectTransform& item);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void Awake() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;

private:
    RectTransform* View() const;
    // Moves the content by world units, then pulls it back inside the viewport's limits.
    // Returns the movement that remained.
    Vec2 MoveContent(Vec2 worldDelta);
    Vec2 ClampCorrection() const;
    float PixelsPerUnit() const;
    void SyncScrollbars();

    bool dragging_ = false;
    Vec2 dragStartPointer_, dragStartContent_;
    Vec2 lastContentPosition_;
    Vec2 velocity_;
    Ref<SceneObject> lastSelected_;
};

}  // namespace engine::ui
