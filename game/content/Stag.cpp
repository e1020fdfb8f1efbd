/*
 * Fills one InsectStyle on the first call and hands every caller a reference to that same constant
 * object; the language runs a static's initialiser once even when threads race, so no lock is
 * needed.
 */
#include "game/content/Stag.h"

namespace game::content {

const InsectStyle& StagStyle() {
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "Stag";
        s.length = 1.05f;
        s.width = 0.78f;
        s.shell = {0.62f, 0.38f, 0.2f, 1};
        s.shellShade = {0.32f, 0.17f, 0.08f, 1};
        s.head = {0.36f, 0.2f, 0.1f, 1};
        s.legs = {0.18f, 0.1f, 0.05f, 1};
        s.legLength = 0.45f;
        s.legSwing = 15;
        s.seam = true;
        s.hornLength = 0.45f;
        s.runSeconds = 0.5f;
        s.attackSeconds = 0.7f;
        s.hitTime = 0.4f;
        return s;
    }();
    return style;
}

}  // namespace game::content
