#pragma once
// The game's look for menus: rounded dark panels, one amber accent, light text in DejaVu
// Sans, and controls at least 96 canvas units tall (comfortable touch targets at the
// 1920 x 1080 reference). The factory helpers build controls in this style.
#include "engine/core/Math.h"

namespace engine::ui {

struct UiTheme {
    Color backdrop{0.06f, 0.07f, 0.10f, 0.72f};   // dims the game behind a menu
    Color panel{0.12f, 0.14f, 0.19f, 0.97f};
    Color panelOutline{0.25f, 0.29f, 0.37f, 1};
    Color control{0.20f, 0.23f, 0.30f, 1};
    Color controlHighlighted{0.27f, 0.31f, 0.40f, 1};
    Color controlPressed{0.80f, 0.55f, 0.06f, 1};
    Color controlSelected{0.24f, 0.28f, 0.37f, 1};
    Color controlDisabled{0.16f, 0.18f, 0.22f, 0.75f};
    Color controlOutline{0.33f, 0.38f, 0.48f, 1};
    Color accent{1.0f, 0.70f, 0.0f, 1};            // amber
    Color track{0.07f, 0.08f, 0.11f, 1};
    Color text{0.96f, 0.96f, 0.97f, 1};
    Color textMuted{0.68f, 0.72f, 0.79f, 1};
    Color textDisabled{0.55f, 0.57f, 0.62f, 1};

    float panelRadius = 32;     // canvas units
    float controlRadius = 22;
    float outlineWidth = 4;
    float panelPadding = 56;
    float spacing = 24;
    float controlHeight = 112;  // at least 96 for touch
    float controlWidth = 640;
    float titleSize = 76;
    float labelSize = 46;
    float bodySize = 38;

    static const UiTheme& Default();
};

}  // namespace engine::ui
