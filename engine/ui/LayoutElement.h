#pragma once
// Overrides the layout inputs of its element (canvas units; negative = not set), or takes
// the element out of its parent's layout altogether.
#include "engine/core/Component.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;  // share of the spare room (weights)
};

}  // namespace engine::ui
