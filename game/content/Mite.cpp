/*
 * Supplies the Mite's style, built once on the first call and shared by reference afterwards;
 * fields left unset, such as the horn length of 0, keep InsectStyle's defaults.
 */
#include "game/content/Mite.h"

namespace game::content {

const InsectStyle& MiteStyle() {
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "Mite";
        s.length = 0.42f;
        s.width = 0.34f;
        s.shell = {0.95f, 0.22f, 0.18f, 1};
        s.shellShade = {0.62f, 0.08f, 0.08f, 1};
        s.head = {0.25f, 0.08f, 0.07f, 1};
        s.legs = {0.2f, 0.07f, 0.06f, 1};
        s.legLength = 0.75f;
        s.legSwing = 35;
        s.spots = 2;
        s.runSeconds = 0.16f;
        s.attackSeconds = 0.35f;
        s.hitTime = 0.18f;
        return s;
    }();
    return style;
}

}  // namespace game::content
