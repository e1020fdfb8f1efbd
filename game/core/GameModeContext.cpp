#include "game/core/GameModeContext.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"

namespace game {

using Single = engine::SingleInstance<GameModeContext>;

GameModeContext* GameModeContext::Instance() { return Single::Get(); }

GameModeContext* GameModeContext::EnsureExists() {
    if (GameModeContext* existing = Instance()) return existing;
    engine::SceneObject* object = engine::CreateObject("GameModeContext");
    if (!object) return nullptr;
    auto* holder = object->AddComponent<GameModeContext>();
    // Inside a scene build Awake waits for the build to finish; the caller needs the holder now.
    Single::Claim(holder, /*persistent=*/true);
    return holder;
}

bool GameModeContext::IsQuickGame() {
    const GameModeContext* holder = Instance();
    return holder && holder->Mode() == GameMode::QuickGame;
}

void GameModeContext::Awake() { Single::Claim(this, /*persistent=*/true); }

void GameModeContext::OnDestroy() { Single::Release(this); }

void GameModeContext::SetMode(GameMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    OnModeChanged.Invoke(mode);
}

}  // namespace game
