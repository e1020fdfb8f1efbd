#pragma once

namespace game {

// Which flow the current play follows. A missing GameModeContext counts as Story.
enum class GameMode { Story = 0, QuickGame = 1 };

}  // namespace game
