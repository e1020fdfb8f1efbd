#pragma once
// "Roach": a flat amber roach, long and fast, the flanker of the later levels.
#include "game/content/InsectLook.h"

namespace game::content {

const InsectStyle& RoachStyle();

}  // namespace game::content
