#pragma once
// Quick builders for menus in the game's style (UiTheme). Each makes a scene object with
// its RectTransform and components under the given parent and returns the main component;
// the layout, sizes and texts can be changed afterwards like any other.
//
//   auto* canvas = ui::MakeCanvas("PauseCanvas", 10);
//   auto* panel = ui::MakePanel(canvas->Object(), "Panel");
//   panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {760, 640});
//   ui::MakeVerticalLayout(panel->Object());
//   ui::MakeButton(panel->Object(), "Resume")->onClick.AddListener([] { ... });
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTheme.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Button;
class Canvas;
class Dropdown;
class EventSystem;
class Image;
class RectTransform;
class ScrollView;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;

EventSystem* MakeEventSystem(std::string name = "EventSystem");
// A screen-space canvas scaled from 1920 x 1080, with a raycaster.
Canvas* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0);
// An empty element under parent.
RectTransform* MakeRect(SceneObject& parent, std::string name);
Image* MakeImage(SceneObject& parent, std::string name, Color color);
// A rounded panel with an outline.
Image* MakePanel(SceneObject& parent, std::string name, const UiTheme& theme = UiTheme::Default());
// A full-screen dimming layer that also stops pointer input reaching what lies behind it.
Image* MakeBackdrop(SceneObject& parent, const UiTheme& theme = UiTheme::Default());
Text* MakeText(SceneObject& parent, std::string_view text, float fontSize, std::string name = "Text",
               const UiTheme& theme = UiTheme::Default());
// A rounded button with a centred label (its child "Text").
Button* MakeButton(SceneObject& parent, std::string_view label, const UiTheme& theme = UiTheme::Default());
// Children: "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
Slider* MakeSlider(SceneObject& parent, float minValue = 0, float maxValue = 1, float value = 0,
                   const UiTheme& theme = UiTheme::Default());
// A check box with a label to its right.
Toggle* MakeToggle(SceneObject& parent, std::string_view label, const UiTheme& theme = UiTheme::Default());
// A button that shows the chosen option ("Label") and opens a list of the options.
Dropdown* MakeDropdown(SceneObject& parent, const std::vector<std::string>& options,
                       const UiTheme& theme = UiTheme::Default());
// A scroll view whose "Viewport/Content" stacks its children in a column.
ScrollView* MakeScrollView(SceneObject& parent, std::string name = "Scroll View", const UiTheme& theme = UiTheme::Default());
// A thin bar with a pill handle, for a scroll view's horizontalScrollbar or verticalScrollbar.
// Children: "Track", "Sliding Area/Handle". Size it across the bar with its sizeDelta.
Scrollbar* MakeScrollbar(SceneObject& parent, bool horizontal = true, const UiTheme& theme = UiTheme::Default());
// A column of children with the theme's spacing and padding, aligned at the top centre,
// each as wide as the column.
VerticalLayoutGroup* MakeVerticalLayout(SceneObject& object, const UiTheme& theme = UiTheme::Default());
HorizontalLayoutGroup* MakeHorizontalLayout(SceneObject& object, const UiTheme& theme = UiTheme::Default());

// Applies the theme's tints to a selectable's target image (face and outline).
void StyleSelectable(class Selectable& selectable, const UiTheme& theme = UiTheme::Default());

}  // namespace engine::ui
