#pragma once
// Draws a highlight frame around the selected control so the player driving a menu by
// keyboard or gamepad always sees where Enter will land. The frame follows the selection in
// real time (menus are often shown with the game paused) and hides while nothing it may frame
// is selected.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {

class UISelectionFrameController : public engine::Component {
public:
    engine::ObjectTemplate frameTemplate = DefaultFrameTemplate();  // the frame's look
    engine::Ref<engine::ui::RectTransform> frameParent;  // empty: the enclosing canvas
    engine::Vec2 padding{8, 8};                      // canvas units around the control
    engine::Ref<engine::SceneObject> focusRoot;      // optional: frame only controls under it
    bool smoothFollow = true;
    float followSpeed = 18;
    std::vector<engine::Ref<engine::ui::Selectable>> ignoreSelectables;

    // An amber ring with rounded corners, drawn over the control.
    static engine::ObjectTemplate DefaultFrameTemplate();

    engine::SceneObject* Frame() const { return frame_.Get(); }
    engine::ui::Selectable* Target() const { return target_.Get(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::ui::Selectable* FindTarget() const;

    engine::Ref<engine::SceneObject> frame_;
    engine::Ref<engine::ui::Selectable> target_;
};

}  // namespace game
