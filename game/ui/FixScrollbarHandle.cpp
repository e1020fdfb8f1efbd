/*
 * A handle set beforehand wins over the Scrollbar's own; with neither, nothing is resized. The
 * size is written once, at start.
 */
#include "game/ui/FixScrollbarHandle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace game {

void FixScrollbarHandle::Start() {
    if (!handle)
        if (auto* bar = GetComponent<engine::ui::Scrollbar>()) handle = bar->handleRect;
    if (engine::ui::RectTransform* h = handle.Get()) h->sizeDelta = {kHandleSize, kHandleSize};
}

}  // namespace game
