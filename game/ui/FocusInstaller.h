#pragma once
// Gives every menu canvas keyboard and gamepad focus, a highlight frame and button sounds,
// without each screen's builder having to remember: each frame, a canvas that has just become
// active and has none gets a CanvasFocusKeeper and a UISelectionFrameController on its root.
// It also fits every canvas to the world's band unless it is a WholeScreenCanvas.
// Screens built later (a new menu, a dialog made at run time) are covered by being canvases.
//
// A canvas whose controls belong to play (the joystick and the dash button) carries
// NoKeyboardFocus and gets no keeper (see CanvasFocusKeeper.h).
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// On a canvas: it covers the whole screen even where the world letterboxes. Every other canvas
// keeps to the world's band, the touch controls too (a phone held upright shows each screen
// whole, as in landscape, with empty bars, and a menu's backdrop dims all there is). For the
// screen fader (it hides everything) and the landscape notice (it lives in a bar).
class WholeScreenCanvas : public engine::Component {};

// The world letterboxes to landscape; on a screen held upright this line, in the band above
// the world, says so. One persistent instance, shown only while the screen is taller than wide.
class LandscapeNotice : public engine::Component {
public:
    static constexpr int kSortingOrder = 900;
    engine::Ref<engine::ui::Text> text;

    static LandscapeNotice* Instance();
    static void EnsureExists();

    void Awake() override;
    void LateUpdate() override;
};

class FocusInstaller : public engine::EngineSystem {
public:
    void BeginFrame() override;

private:
    std::size_t seenCanvases_ = 0;
    std::uintptr_t seenSignature_ = 0;
};

}  // namespace game
