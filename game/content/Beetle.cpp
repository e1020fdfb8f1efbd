/*
 * Supplies the size, colour and timing values of one insect look.
 */
#include "game/content/Beetle.h"

namespace game::content {

const InsectStyle& BeetleStyle() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "Beetle";
        s.length = 0.72f;
        s.width = 0.66f;
        s.shell = {0.45f, 0.85f, 0.3f, 1};
        s.shellShade = {0.12f, 0.45f, 0.14f, 1};
        s.head = {0.14f, 0.3f, 0.12f, 1};
        s.legs = {0.1f, 0.2f, 0.08f, 1};
        s.legLength = 0.5f;
        s.legSwing = 22;
        s.seam = true;
        s.runSeconds = 0.3f;
        s.attackSeconds = 0.5f;
        s.hitTime = 0.25f;
        return s;
    }();
    return style;
}

}  // namespace game::content
