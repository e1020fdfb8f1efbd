#pragma once
// The run core in one include: the stats store, the game mode holder, the crystal and level
// manager, and the HUD pieces that show the level and the experience bar.
#include "game/core/GameManager.h"
#include "game/core/GameMode.h"
#include "game/core/GameModeContext.h"
#include "game/core/GameUIInitializer.h"
#include "game/core/LevelDisplay.h"
#include "game/core/PlayerStatsSingleton.h"
