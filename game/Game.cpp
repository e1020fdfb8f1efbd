#include "game/Game.h"

#include "game/scenes/BuildList.h"

namespace game {
namespace {
LaunchOptions gLaunch;
}

const LaunchOptions& Launch() { return gLaunch; }
void SetLaunch(const LaunchOptions& options) { gLaunch = options; }

void InstallGame(engine::Engine& engine, const LaunchOptions& options) {
    SetLaunch(options);
    scenes::RegisterBuildList(engine.Scenes());
}

void FillRunSummary(engine::OrderedJson& summary) {
    summary["kills"] = nullptr;
    summary["character_level"] = nullptr;
    summary["hero_health"] = nullptr;
    summary["coins"] = nullptr;
}

}  // namespace game
