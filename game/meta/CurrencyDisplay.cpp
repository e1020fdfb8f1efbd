/*
 * Copies the stored coin count into a text once at start and again whenever UpdateCoinsDisplay is
 * called; it does not watch the store, so code that changes the coins must ask for the refresh.
 */
#include "game/meta/CurrencyDisplay.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/levels/PrefsKeys.h"

namespace game {

void CurrencyDisplay::Start() {
    const std::string before = coinsText ? coinsText->GetText() : std::string();
    engine::Log::Info("🟢 До изменения: " + before);
    UpdateCoinsDisplay();
    engine::Log::Info("🔵 После изменения: " + (coinsText ? coinsText->GetText() : std::string()));
}

void CurrencyDisplay::UpdateCoinsDisplay() {
    if (coinsText) coinsText->SetText(std::to_string(engine::Prefs::GetInt(keys::Coins, keys::CoinsDefault)));
}

}  // namespace game
