#include "game/levels/QuickGameBootstrap.h"

#include "engine/core/Log.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

void QuickGameBootstrap::Awake() {
    GameModeContext::EnsureExists()->SetQuickGame();
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        stats->StartQuickSession();
    } else {
        engine::Log::Error("QuickGameBootstrap: the stats store is missing; the session plays the story run.");
    }
}

void QuickGameBootstrap::OnDestroy() {
    // The mode stays QuickGame: the story map sets Story when it launches a level.
    if (!GameModeContext::IsQuickGame()) return;
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) stats->EndQuickSessionAndRestoreStory();
}

}  // namespace game
