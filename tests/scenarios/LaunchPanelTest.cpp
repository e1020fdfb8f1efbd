// `--show PANEL`: the start scene opens the named panel by itself once settled (a level closes
// its hint first), so screenshots and layout checks reach every screen without playing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "game/LaunchPanel.h"
#include "game/frontend/MainMenu.h"
#include "game/levels/DeathScreenManager.h"
#include "game/levels/LevelHint.h"
#include "game/levels/PauseMenu.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/meta/ChestPrizeUI.h"
#include "game/skills/LevelUpMenu.h"
#include "tests/support/TestWorld.h"

namespace {

// One table drives the test: for each panel name the world is restarted, the game installed with
// that name in its launch options, the scene loaded, and frames stepped until the panel's own
// check holds. No key or click is sent on the way.
class LaunchPanelTest : public testing_support::TestWorld {};

// An unset reference counts as not shown, so the wait goes on instead of dereferencing null.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }

TEST_F(LaunchPanelTest, EachPanelOpensInItsSceneOnce) {
    struct Case {
        const char* panel;
        const char* scene;
        // Looks its object up afresh on every call, since the table is built before any scene is
        // loaded.
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"options", "MainMenu", [] { return engine::FindObjectOfType<game::MainMenu>()->OptionsOpen(); }},
        {"treasure", "CharacterSelection",
         [] { return Shown(engine::FindObjectOfType<game::CharacterSelectionUI>()->treasurePanel); }},
        {"levelup", "Level1",
         [] {
             auto* menu = engine::FindObjectOfType<game::LevelUpMenu>();
             // An active menu without cards does not count as open; the offer must have been dealt
             // too.
             return menu && menu->Object().ActiveInHierarchy() && !menu->Buttons().empty();
         }},
        {"pause", "Level1", [] { return engine::FindObjectOfType<game::PauseMenu>()->PanelShown(); }},
        {"death", "Level1", [] { return Shown(engine::FindObjectOfType<game::DeathScreenManager>()->deathScreen); }},
        {"chest", "Level1", [] { return Shown(engine::FindObjectOfType<game::ChestPrizeUI>()->chestPrizePanel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Restart();
        game::LaunchOptions options;
        options.show = c.panel;
        InstallGame(options);
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately(c.scene));
        // A panel still closed after 240 frames ends the whole test, so later rows are not tried;
        // the trace names the row.
        ASSERT_TRUE(StepUntil(c.open, 240)) << "opened by itself";
        // Scenes without a hint skip this check.
        if (auto* hint = engine::FindObjectOfType<game::LevelHint>()) {
            EXPECT_FALSE(hint->IsShowing()) << "the hint went first";
        }
    }
    // An unknown name yields no panel rather than a default one.
    EXPECT_EQ(game::LaunchPanel::Parse("shop"), std::nullopt);
}

}  // namespace
