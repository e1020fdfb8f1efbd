// Coins earned in a level buy a skin that the hero then wears in a level; a character whose
// level unlock is reached is chosen on the selection screen and carries its own weapon.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/core/Core.h"
#include "engine/platform/Prefs.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/ui/UI.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/CharacterCatalog.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/meta/SkinButton.h"
#include "game/player/PlayerSkinManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace keys = game::keys;

class CharactersScenario : public testing_support::TestWorld {
protected:
    void PlayLevel1(int seed) {
        DropEngine();
        // The hero ignores damage: this is about the coins a completed level pays, not its fight.
        auto parsed = app::ParseCommandLine({"--headless", "--scene", "Level1", "--autoplay", "--seed", std::to_string(seed),
                                             "--invulnerable", "--data-dir", dataDir().string()});
        ASSERT_TRUE(parsed.error.empty());
        parsed.options.logLevel = engine::LogLevel::Error;
        const app::RunOutcome out = app::RunGame(parsed.options);
        ASSERT_EQ(out.summary["result"].get<std::string>(), "completed") << out.summary.dump();
        Restart();  // the next launch, over the same data folder
        InstallGame();
    }
    game::CharacterSelectionUI* OpenShop() {
        engine().Scenes().LoadSceneImmediately("CharacterSelection");
        StepFrames(2);
        return engine().FindObjectOfType<game::CharacterSelectionUI>();
    }
    game::PlayerSkinManager* EnterLevel2() {
        engine().Scenes().LoadSceneImmediately("Level2");
        StepFrames(2);
        return engine().FindObjectOfType<game::PlayerSkinManager>();
    }
};

TEST_F(CharactersScenario, EarnBuyAndWearASkinThenPlayTheUnlockedCharacter) {
    // Level 1 pays about 150 coins a win: replay it until the second skin is affordable.
    for (int seed = 1; Prefs::GetInt(keys::Coins, 0) < 400 && seed <= 6; ++seed) PlayLevel1(seed);
    const int earned = Prefs::GetInt(keys::Coins, 0);
    ASSERT_GE(earned, 400);

    game::CharacterSelectionUI* shop = OpenShop();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->selectedCharacter->characterId, "ember");
    // A chest may already have given it away; then choosing it costs nothing.
    const bool won = Prefs::GetInt(keys::SkinUnlocked("EmberCandy"), 0) == 1;
    shop->skinButtons.at(1)->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), won ? earned : earned - 400);
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "EmberCandy");

    game::PlayerSkinManager* hero = EnterLevel2();
    ASSERT_TRUE(hero && hero->overrideController);
    const auto candy = game::CharacterCatalog::Find("ember")->availableSkins.at(1);
    EXPECT_EQ(hero->overrideController->Get("Idle"), candy->idleClip) << "the bought skin is worn in Level 2";

    // Finishing level 3 wakes frost; browsing onto it selects it.
    Prefs::SetInt(keys::LevelCompleted(3), 1);
    shop = OpenShop();
    ASSERT_TRUE(shop);
    shop->rightArrow->Press();
    EXPECT_EQ(shop->selectedCharacter->characterId, "frost");
    EXPECT_EQ(Prefs::GetString(keys::SelectedCharacterId), "frost");
    hero = EnterLevel2();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->iceSword && hero->iceSword->ActiveSelf()) << "frost carries the ice spear";
    EXPECT_FALSE(hero->fireball && hero->fireball->ActiveSelf());
}

}  // namespace
