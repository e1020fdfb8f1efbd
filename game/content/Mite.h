#pragma once
// "Mite": a tiny red beetle on quick legs, the swarming kind.
#include "game/content/InsectLook.h"

namespace game::content {

const InsectStyle& MiteStyle();

}  // namespace game::content
