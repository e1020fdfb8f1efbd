#pragma once
// Records whether the current play is a story run or a quick-game session. One holder
// survives scene loads; later copies remove themselves.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/GameMode.h"

namespace game {

class GameModeContext : public engine::Component {
public:
    static GameModeContext* Instance();
    // Creates a scene object "GameModeContext" with a holder when none exists; returns the holder.
    static GameModeContext* EnsureExists();
    // True only when a holder exists and its mode is QuickGame.
    static bool IsQuickGame();

    void Awake() override;
    void OnDestroy() override;

    GameMode Mode() const { return mode_; }
    // Stores the mode and raises OnModeChanged, only when it differs.
    void SetMode(GameMode mode);
    void SetStory() { SetMode(GameMode::Story); }
    void SetQuickGame() { SetMode(GameMode::QuickGame); }

    engine::Event<GameMode> OnModeChanged;

private:
    GameMode mode_ = GameMode::Story;
};

}  // namespace game
