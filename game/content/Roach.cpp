/*
 * Fills in one insect's size, colours and timings on the first call and returns that same constant
 * record ever after.
 */
#include "game/content/Roach.h"

namespace game::content {

const InsectStyle& RoachStyle() {
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "Roach";
        s.length = 0.66f;
        s.width = 0.4f;
        s.shell = {0.93f, 0.6f, 0.2f, 1};
        s.shellShade = {0.58f, 0.3f, 0.08f, 1};
        s.head = {0.32f, 0.16f, 0.06f, 1};
        s.legs = {0.28f, 0.14f, 0.05f, 1};
        s.legLength = 0.8f;
        s.legSwing = 32;
        s.seam = true;
        s.runSeconds = 0.18f;
        s.attackSeconds = 0.4f;
        // The hit falls halfway through the 0.4 s attack.
        s.hitTime = 0.2f;
        return s;
    }();
    return style;
}

}  // namespace game::content
