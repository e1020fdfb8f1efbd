#pragma once
// "Beetle": a round green beetle with a split shell, the standard kind.
#include "game/content/InsectLook.h"

namespace game::content {

const InsectStyle& BeetleStyle();

}  // namespace game::content
