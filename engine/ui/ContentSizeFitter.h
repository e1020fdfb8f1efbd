#pragma once
// Sizes its own rectangle to its content's minimum or preferred size on each axis (a scroll
// view's content grows with its items; a label's box fits its text).
#include "engine/core/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
