/*
 * Turns a control's pointer, selection and submit events into requests to the sound manager. A
 * press is remembered at pointer down and judged at pointer up, while a submit asks for its click
 * at once. Without a manager nothing sounds.
 */
#include "game/ui/UIClickSoundProxy.h"

#include <cmath>

#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/UIButtonSoundManager.h"

namespace game {

float UIClickSoundProxy::DragThreshold() const {
    // The control's own value comes first, then the event system's, then 10; zero or less counts
    // as unset.
    if (dragThresholdOverride > 0) return dragThresholdOverride;
    if (const auto* events = engine::ui::EventSystem::Current(); events && events->dragThreshold > 0) return events->dragThreshold;
    return 10;
}

void UIClickSoundProxy::PlayClick() {
    UIButtonSoundManager* m = UIButtonSoundManager::Instance();
    if (!m) return;
    if (!clickOverride) return m->PlayClickSound();
    // The volume override applies only together with a clip override; without one, the call above
    // has already used the manager's clip and volume.
    m->PlayCustomClick(clickOverride, clickVolumeOverride >= 0 ? clickVolumeOverride : m->clickVolume);
}

void UIClickSoundProxy::PlayHover() {
    UIButtonSoundManager* m = UIButtonSoundManager::Instance();
    if (!m) return;
    if (!hoverOverride) return m->PlayHoverSound();
    m->PlayCustomHover(hoverOverride, hoverVolumeOverride >= 0 ? hoverVolumeOverride : m->hoverVolume);
}

void UIClickSoundProxy::OnPointerEnter(engine::ui::PointerEventData&) { PlayHover(); }
void UIClickSoundProxy::OnSelect(engine::ui::BaseEventData&) { PlayHover(); }
void UIClickSoundProxy::OnSubmit(engine::ui::BaseEventData&) { PlayClick(); }

void UIClickSoundProxy::OnPointerDown(engine::ui::PointerEventData& e) {
    pressed_ = true;
    pressedPointerId_ = e.pointerId;
    pressPos_ = e.position;
    dragged_ = false;
}

void UIClickSoundProxy::OnPointerUp(engine::ui::PointerEventData& e) {
    // Only the pointer that pressed can finish the press; another finger's release leaves it
    // pending.
    if (!pressed_ || e.pointerId != pressedPointerId_) return;
    pressed_ = false;
    // With a threshold of 10, an offset of (6, 8) measures exactly 10 and can still click; (8, 8)
    // is about 11.3 and cannot.
    const engine::Vec2 d = e.position - pressPos_;
    // A press that wandered (a dragged slider handle, a scrolled list) is no click.
    if (e.dragging || std::hypot(d.x, d.y) > DragThreshold()) dragged_ = true;
    if (!dragged_) PlayClick();
}

}  // namespace game
