#pragma once
// Selects the first usable control of a panel when the panel appears and, while it shows,
// puts the selection back whenever it is lost or strays outside the panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/core/Routine.h"

namespace game {

class AutoSelectFirstUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;  // empty: this object
    bool selectOnEnable = true;
    float delay = 0;  // real seconds; 0 waits for the end of the frame
    bool alsoSetFirstSelected = true;
    bool keepSelectionWhileEnabled = true;
    bool restrictSelectionToThisRoot = true;

    void SelectNow();
    // The first active, interactable control among the root's active descendants, in
    // hierarchy order.
    static engine::ui::Selectable* FindFirstSelectable(const engine::SceneObject& root);
    engine::ui::Selectable* FirstSelectable() const { return firstSelectable_.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SelectAfterDelay();
    engine::Routine KeepSelection();
    engine::SceneObject& Root() { return root ? *root : Object(); }

    engine::Ref<engine::ui::Selectable> firstSelectable_;
    engine::RoutineHandle keepRoutine_;
};

}  // namespace game
