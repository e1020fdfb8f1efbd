/*
 * Turns a panel name into a request and carries it out once the scene has settled. BeginFrame
 * counts frames and calls Open until it returns true; Open acts through the scene's own objects,
 * and skips quietly when the one it needs is absent.
 */
#include "game/LaunchPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/frontend/MainMenu.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PauseMenu.h"
#include "game/levels/ScreenFader.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/player/PlayerHealth.h"

namespace game {

std::optional<LaunchPanel::Panel> LaunchPanel::Parse(std::string_view name) {
    if (name == "options") return Panel::Options;
    if (name == "treasure") return Panel::Treasure;
    if (name == "levelup") return Panel::LevelUp;
    if (name == "pause") return Panel::Pause;
    if (name == "death") return Panel::Death;
    if (name == "chest") return Panel::Chest;
    return std::nullopt;
}

void LaunchPanel::BeginFrame() {
    // Loading another scene resets the frame count but not this flag, so the panel opens once for
    // the life of the system.
    if (done_) return;
    // Frames under a blocking fader are not counted, so the wait starts after the fade.
    if (const ScreenFader* fader = ScreenFader::Instance(); fader && fader->BlocksInput()) return;
    if (++frames_ < kSettleFrames) return;
    done_ = Open();
}

bool LaunchPanel::Open() {
    switch (panel) {
        case Panel::Options:
            if (auto* menu = engine::FindObjectOfType<MainMenu>()) menu->OpenOptions();
            return true;
        case Panel::Treasure:
            if (auto* shop = engine::FindObjectOfType<CharacterSelectionUI>())
                if (engine::ui::Button* tab = shop->treasureTabButton.Get()) tab->Press();
            return true;
        default: break;
    }
    // A level: its opening hint goes first, and the panel opens on a later frame.
    if (auto* hint = engine::FindObjectOfType<LevelHint>(); hint && hint->IsShowing()) {
        hint->CloseHint();
        // Half the count is kept: from 15, the next attempt comes 15 frames later, when the count
        // reaches 30 again.
        frames_ = kSettleFrames / 2;
        return false;
    }
    switch (panel) {
        case Panel::LevelUp:
            // Collects a whole level's requirement in one go, so the panel comes from levelling up
            // and not from a direct call.
            if (GameManager* levels = GameManager::Instance()) levels->CollectCrystal(levels->GetRequiredCrystalsForNextLevel());
            break;
        case Panel::Pause:
            if (auto* pause = engine::FindObjectOfType<PauseMenu>()) pause->Pause();
            break;
        case Panel::Death:
            if (PlayerHealth* hero = PlayerHealth::Instance()) hero->TakeDamage(1'000'000);
            break;
        case Panel::Chest:
            if (auto* level = engine::FindObjectOfType<LevelManager>()) level->OnChestOpened();
            break;
        default: break;
    }
    return true;
}

}  // namespace game
