#include "game/levels/DeathScreenFreeze.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "game/player/PlayerMovement.h"

namespace game {

bool DeathScreenFreeze::AnyApplied() {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return false;
    // Asked each time a menu closes: the matcher walks the type index and gathers no list.
    return e->FindObjectOfType<DeathScreenFreeze>([](const DeathScreenFreeze& freeze) { return freeze.applied; },
                                                  /*includeInactive=*/true) != nullptr;
}

void DeathScreenFreeze::SetHeroControls(bool on) {
    engine::SceneObject* hero = engine::FindWithTag("Player");
    if (!hero) return;
    if (!on)
        if (auto* body = hero->GetComponent<engine::Body2D>()) body->SetVelocity({0, 0});
    if (auto* movement = hero->GetComponent<PlayerMovement>()) movement->SetEnabled(on);
}

void DeathScreenFreeze::OnEnable() {
    if (applied) return;
    applied = true;
    prevTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    engine::audio::AudioListener::SetPause(true);
    SetHeroControls(false);
}

void DeathScreenFreeze::OnDisable() {
    if (!applied) return;
    applied = false;
    // Only a clock still stopped is this freeze's to start again. Play again and Leave set the
    // time scale for the scene they load before this scene is torn down; putting back the
    // scale found at the death there would freeze the next scene for good whenever that was
    // zero (a level-up menu that opened in the moment of the fatal hit).
    if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(prevTimeScale);
    engine::audio::AudioListener::SetPause(false);
    SetHeroControls(true);
}

}  // namespace game
