#pragma once
// The layout pass: layout inputs are gathered bottom-up and sizes handed out top-down, first
// for widths, then for heights (so wrapped text knows its width before its height counts).
namespace engine::ui {

class RectTransform;
class Canvas;

class LayoutRebuilder {
public:
    // Lays out this element's subtree now, using its current size.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void RebuildCanvas(Canvas& canvas);
};

}  // namespace engine::ui
