#pragma once
// Finds the graphics of its canvas under a screen point, topmost first. Graphics count when
// they are raycast targets, active and enabled, inside every mask above them, and not under
// a canvas group that stops blocking.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

class GraphicRaycaster : public Component {
public:
    // Appends the hits (topmost first) to out.
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
};

}  // namespace engine::ui
