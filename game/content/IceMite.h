#pragma once
// "IceMite": a pale blue mite of the snowfield, a little tougher than its meadow cousin.
#include "game/content/InsectLook.h"

namespace game::content {

const InsectStyle& IceMiteStyle();

}  // namespace game::content
