#pragma once
// "Stag": a big brown stag beetle with long horns, the slow heavy kind.
#include "game/content/InsectLook.h"

namespace game::content {

const InsectStyle& StagStyle();

}  // namespace game::content
