/*
 * Supplies the measures, colours and timings from which the shared insect code draws and animates
 * this mite.
 */
#include "game/content/IceMite.h"

namespace game::content {

const InsectStyle& IceMiteStyle() {
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "IceMite";
        s.length = 0.46f;
        s.width = 0.38f;
        s.shell = {0.72f, 0.9f, 1.0f, 1};
        s.shellShade = {0.38f, 0.6f, 0.85f, 1};
        s.head = {0.16f, 0.26f, 0.42f, 1};
        s.legs = {0.14f, 0.22f, 0.36f, 1};
        s.eyes = {0.9f, 1, 1, 1};
        s.legLength = 0.7f;
        s.legSwing = 30;
        s.spots = 2;
        s.runSeconds = 0.2f;
        s.attackSeconds = 0.4f;
        // Half of attackSeconds, so the blow falls mid-clip.
        s.hitTime = 0.2f;
        return s;
    }();
    // Built on the first call; the reference stays valid afterwards.
    return style;
}

}  // namespace game::content
