#pragma once
// Alpha and switches for a whole subtree. Nested groups multiply their alpha and combine
// their switches (all must allow interaction or blocking), unless a group ignores its
// parents, which starts the combination afresh at that group.
#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;             // 0..1, multiplies every graphic below
    bool interactable = true;    // controls below accept input
    bool blocksRaycasts = true;  // graphics below can be hit by the pointer
    bool ignoreParentGroups = false;

    // The effect of every enabled group on an object and its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject& object);
    // Folds this group into the effect inherited from above.
    void Apply(Effect& effect) const;
};

}  // namespace engine::ui
