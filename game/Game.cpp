#include "game/Game.h"

#include <cstdio>

#include "engine/core/RunStatus.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"
#include "game/ContentRegistration.h"
#include "game/LaunchPanel.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/autoplay/AutoplaySkillPicker.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/core/WorldFingerprint.h"
#include "game/levels/PrefsKeys.h"
#include "game/scenes/BuildList.h"
#include "game/ui/FocusInstaller.h"

namespace game {
namespace {
LaunchOptions gLaunch;
}

const LaunchOptions& Launch() { return gLaunch; }
void SetLaunch(const LaunchOptions& options) { gLaunch = options; }

void InstallGame(engine::Engine& engine, const LaunchOptions& options) {
    SetLaunch(options);
    scenes::RegisterBuildList(engine.Scenes());
    RegisterContent(engine);
    engine.GetOrCreateSystem<FocusInstaller>();
    // The language chosen last time, from the first screen on: a launch straight into a level
    // or the comic reads it as the main menu would.
    const std::string locale = engine::Prefs::GetString(keys::LocaleCode);
    if (!locale.empty() && engine::Localization::FindLocale(locale)) engine::Localization::SetLocale(locale);
    if (auto panel = LaunchPanel::Parse(options.show)) engine.GetOrCreateSystem<LaunchPanel>().panel = *panel;
    if (options.autoplay) {
        engine.GetOrCreateSystem<autoplay::AutoplayPlayer>();
        engine.GetOrCreateSystem<autoplay::AutoplaySkillPicker>();
    }
}

void FillRunSummary(engine::OrderedJson& summary) {
    if (const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        summary["kills"] = stats->enemiesDestroyed;
        summary["character_level"] = stats->characterLevel;
        // The fatal hit writes neither the bar nor the store (a revive or a retry puts the health
        // back), so the health at death is read from the result.
        summary["hero_health"] = engine::RunStatus::Result() == "died" ? 0 : stats->CurrentHealth();
        summary["coins"] = engine::Prefs::GetInt(keys::Coins, keys::CoinsDefault);
    } else {
        summary["kills"] = nullptr;
        summary["character_level"] = nullptr;
        summary["hero_health"] = nullptr;
        summary["coins"] = nullptr;
    }
    if (engine::Engine* e = engine::Engine::Instance()) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(WorldFingerprint(*e)));
        summary["world_hash"] = hex;
    }
}

}  // namespace game
