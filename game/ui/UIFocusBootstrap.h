#pragma once
// Gives a freshly shown screen its first selection a moment after it appears (once its
// controls have been built and laid out), so a gamepad can start at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class UIFocusBootstrap : public engine::Component {
public:
    engine::Ref<engine::SceneObject> searchRoot;  // empty: this object
    bool alsoSetFirstSelected = true;
    float delay = 0;  // real seconds; 0 waits one frame

    void OnEnable() override;

private:
    engine::Routine SelectFirst();
};

}  // namespace game
