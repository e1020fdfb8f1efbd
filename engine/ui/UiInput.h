#pragma once
// One input event for the UI, as the window's SDL events and the synthetic test and
// autoplay calls deliver it. Queued by the UiSystem and handled, in order, by the current
// EventSystem at the start of the next frame.
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

struct UiInput {
    enum class Kind {
        PointerDown,      // position, pointerId, button
        PointerUp,        // position, pointerId, button
        PointerMove,      // position, pointerId
        Scroll,           // value = wheel notches, at the mouse
        NavigateTap,      // one move in direction (no repeat)
        NavigatePress,    // direction held from source until NavigateRelease (repeats)
        NavigateRelease,  // direction, source
        StickAxis,        // value = left stick deflection, -1..1 (y down)
        Submit,
        Cancel,
    };
    // Which held-direction source a press or release belongs to.
    enum class Source { Keyboard, DPad, Synthetic };

    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 value;
    MoveDirection direction = MoveDirection::None;
    Source source = Source::Synthetic;
};

}  // namespace engine::ui
