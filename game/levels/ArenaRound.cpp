/*
 * The first reported death starts a wait in real time that ends in the main menu; later reports
 * are ignored.
 */
#include "game/levels/ArenaRound.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void ArenaRound::PlayerDeath() {
    if (heroFell_) return;
    heroFell_ = true;
    engine::Log::Info("[ARENA] The hero fell; back to the main menu.");
    StartRoutine(BackToMenu());
}

engine::Routine ArenaRound::BackToMenu() {
    co_await engine::WaitRealtime(kBackDelay);
    // A time scale left at zero would open the menu frozen.
    engine::Time::SetTimeScale(1);
    Object().GetEngine().Scenes().LoadScene(kMainMenuScene);
}

}  // namespace game
