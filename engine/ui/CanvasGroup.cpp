/*
 * Works out the combined group effect on an object by walking up its parents and then applying the
 * groups found from the outermost inwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

void CanvasGroup::Apply(Effect& e) const {
    if (ignoreParentGroups) {
        e = {alpha, interactable, blocksRaycasts};
        return;
    }
    // Alpha 0.5 inside alpha 0.5 gives 0.25; a switch turned off above cannot be turned on again
    // here.
    e.alpha *= alpha;
    e.interactable = e.interactable && interactable;
    e.blocksRaycasts = e.blocksRaycasts && blocksRaycasts;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    // Gather from the object up, then fold from the top down so ignoreParentGroups resets.
    const CanvasGroup* chain[32];
    int n = 0;
    for (const Transform* t = &object.GetTransform(); t && n < 32; t = t->Parent()) {
        // Disabled groups are passed over, even ones set to ignore their parents.
        if (auto* g = t->Owner().GetComponent<CanvasGroup>(); g && g->Enabled()) {
            chain[n++] = g;
            // Groups further up would be overwritten by this one, so the walk can stop.
            if (g->ignoreParentGroups) break;
        }
    }
    Effect e;
    for (int i = n - 1; i >= 0; --i) chain[i]->Apply(e);
    return e;
}

}  // namespace engine::ui
