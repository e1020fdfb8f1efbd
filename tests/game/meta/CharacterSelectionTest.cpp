// The character selection screen built as the game ships it, over the shipped catalogue, and
// the chest's prize draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/CharacterCatalog.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/meta/ChestPrizeUI.h"
#include "game/meta/SkinButton.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
using game::CharacterSelectionUI;
namespace keys = game::keys;

// Tests put progress and coins into Prefs, call Open to build the screen over them, then act
// through the screen's own methods and buttons. The screen belongs to the loaded scene, so Open
// looks it up again at each call.
class CharacterSelection : public testing_support::TestWorld {
protected:
    CharacterSelectionUI* screen = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        InstallGame();
    }
    void Open() {
        engine().Scenes().LoadSceneImmediately("CharacterSelection");
        StepFrames(2);
        screen = engine().FindObjectOfType<CharacterSelectionUI>();
        ASSERT_TRUE(screen);
    }
    std::string Current() const { return screen->selectedCharacter ? screen->selectedCharacter->characterId : ""; }
    game::SkinButton* Skin(size_t i) { return screen->skinButtons.at(i).Get(); }
    void Click(game::SkinButton* b) { b->GetComponent<engine::ui::Button>()->Press(); }
};

TEST_F(CharacterSelection, AFreshPlayerGetsTheFreeCharacterAndItsFirstSkin) {
    Open();
    EXPECT_EQ(Current(), "ember");
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "EmberClassic");
    EXPECT_EQ(Prefs::GetInt(keys::SkinUnlocked("EmberClassic")), 1);
    ASSERT_EQ(screen->skinButtons.size(), 3u);
    EXPECT_TRUE(Skin(0)->outline->ActiveSelf());
    EXPECT_FALSE(Skin(1)->outline->ActiveSelf());
    EXPECT_TRUE(Skin(1)->priceText->Object().ActiveSelf()) << "an unowned skin shows its price";
}

TEST_F(CharacterSelection, UnlockRules) {
    const auto frost = game::CharacterCatalog::Find("frost");  // Level 3
    const auto scratch = game::CharacterCatalog::Find("scratch");  // bought with coins
    ASSERT_TRUE(frost && scratch);
    // Each case sets at most one key after a wipe, so it shows whether that key alone is enough.
    // The character needs level 3: a highest level of 2 falls short, 7 is past it, and either of
    // the level 3 keys will do.
    struct Case {
        const char* name;
        const char* key;
        int value;
        bool frostUnlocked;
    } cases[] = {
        {"nothing done", "", 0, false},
        {"level 2 ever completed", "HighestCompletedLevelEver", 2, false},
        {"level 3 reached mid-run", "Level3_Completed", 1, true},
        {"level 3 done once", "Level3_EverCompleted", 1, true},
        {"a later level done", "HighestCompletedLevelEver", 7, true},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        if (*c.key) Prefs::SetInt(c.key, c.value);
        EXPECT_EQ(CharacterSelectionUI::IsCharacterUnlocked(*frost), c.frostUnlocked) << c.name;
    }
    game::CharacterData low = *frost;
    low.unlockLevel = 0;  // taken as level 1
    Prefs::DeleteAll();
    // Level 0 does not mean free: with nothing done the character stays locked, and finishing
    // level 1 opens it.
    EXPECT_FALSE(CharacterSelectionUI::IsCharacterUnlocked(low));
    Prefs::SetInt(keys::LevelEverCompleted(1), 1);
    EXPECT_TRUE(CharacterSelectionUI::IsCharacterUnlocked(low));
    // Level 1 is done at this point, yet a character sold for coins stays locked until its own key
    // is set.
    EXPECT_FALSE(CharacterSelectionUI::IsCharacterUnlocked(*scratch));
    Prefs::SetInt(keys::CharacterUnlocked("scratch"), 1);
    EXPECT_TRUE(CharacterSelectionUI::IsCharacterUnlocked(*scratch));
}

// A new run erases the run's completion keys but keeps the lifetime ones, so an unlock resting on
// the run key alone would be lost. Opening the screen copies it over: the lifetime key becomes 1
// and the highest level goes from 2 to 3.
TEST_F(CharacterSelection, OpeningRepairsALevelUnlockReachedMidRun) {
    Prefs::SetInt(keys::LevelCompleted(3), 1);
    Prefs::SetInt(keys::HighestCompletedLevelEver, 2);
    Open();
    EXPECT_EQ(Prefs::GetInt(keys::LevelEverCompleted(3)), 1);
    EXPECT_EQ(Prefs::GetInt(keys::HighestCompletedLevelEver), 3);
    EXPECT_TRUE(log().Contains("[CharacterSelectionUI] Fixup: set Level3_EverCompleted=1"));
}

TEST_F(CharacterSelection, AStoredLockedOrUnknownSelectionFallsBackToAnUnlockedOne) {
    for (const char* stored : {"scratch", "nobody"}) {
        Prefs::DeleteAll();
        Prefs::SetString(keys::SelectedCharacterId, stored);
        Open();
        EXPECT_EQ(Current(), "ember") << stored;
        // The fallback is also written back, so code that reads the key later does not meet the
        // locked or unknown id again.
        EXPECT_EQ(Prefs::GetString(keys::SelectedCharacterId), "ember") << stored;
    }
}

// Viewing and selecting use separate keys: browsing moves LastViewedCharacterId, while
// SelectedCharacterId does not follow to a locked character. From ember one step back wraps to
// scratch at the end of the list, and a second reaches frost.
TEST_F(CharacterSelection, BrowsingALockedCharacterNeverSelectsItAndPlayReturnsToTheLastUnlocked) {
    Open();
    screen->SwitchCharacter(-1);  // wraps to scratch, locked
    EXPECT_EQ(Current(), "scratch");
    EXPECT_NE(Prefs::GetString(keys::SelectedCharacterId), "scratch");
    EXPECT_EQ(Prefs::GetString(keys::LastViewedCharacterId), "scratch");
    EXPECT_TRUE(screen->buyButton->Object().ActiveSelf());
    EXPECT_EQ(screen->buyText->GetText(), "4,500");
    for (size_t i = 0; i < screen->skinButtons.size(); ++i) {
        auto* group = Skin(i)->GetComponent<engine::ui::CanvasGroup>();
        ASSERT_TRUE(group);
        EXPECT_EQ(group->alpha, 0.5f);
        EXPECT_FALSE(group->interactable);
    }
    Click(Skin(1));
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "EmberClassic") << "a locked character's skins do nothing";
    screen->SwitchCharacter(-1);  // frost, level-locked
    EXPECT_EQ(screen->lockedText->GetText(), "Complete Level 3 to unlock");
    screen->PlayGame();
    EXPECT_EQ(Current(), "ember");
    StepFrames(60);  // the fade out and in
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "IntroComic") << "a first story run opens with the comic";
}

TEST_F(CharacterSelection, ASkinIsBoughtWhenAffordableAndTriedOnWhenNot) {
    Prefs::SetInt(keys::Coins, 399);
    Open();
    // One coin short of the price, so the click changes neither purse nor ownership and just shows
    // the skin.
    Click(Skin(1));  // 400 coins
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 399);
    EXPECT_EQ(Prefs::GetInt(keys::SkinUnlocked("EmberCandy")), 0);
    EXPECT_EQ(screen->characterImage->sprite, Skin(1)->skinData->previewSprite) << "tried on";
    StepSeconds(2.1f);
    EXPECT_EQ(screen->characterImage->sprite, Skin(0)->skinData->previewSprite) << "and taken off after 2 s";

    // The purse is changed behind the open screen, and the next click must use the new amount: 400
    // - 400 leaves 0.
    Prefs::SetInt(keys::Coins, 400);
    Click(Skin(1));
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 0);
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "EmberCandy");
    EXPECT_TRUE(Skin(1)->checkmarkIcon->ActiveSelf());
    EXPECT_TRUE(Skin(1)->outline->ActiveSelf());
    Click(Skin(1));
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 0) << "an owned skin is chosen, not bought again";
    EXPECT_EQ(std::stoi(screen->coinsText->GetText()), 0);
}

TEST_F(CharacterSelection, ACharacterIsPaidForOnceAndItsPurchaseSurvivesARestart) {
    const auto scratch = game::CharacterCatalog::Find("scratch");
    ASSERT_TRUE(scratch && scratch->price > 0);
    const int price = scratch->price;
    Prefs::SetInt(keys::Coins, price - 1);
    Open();
    screen->SwitchCharacter(-1);
    screen->buyButton->Press();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), price - 1);
    // The Russian text says that there are not enough coins to buy the character.
    EXPECT_TRUE(log().Contains("❌ Недостаточно монет для покупки персонажа"));

    // Enough for two purchases, so that a double charge would show. At a price of 4500 the purse
    // holds 9200; one purchase leaves 4700, two would leave 200.
    Prefs::SetInt(keys::Coins, 2 * price + 200);
    screen->buyButton->Press();
    screen->TryBuyCharacter(scratch);  // a second press before the view catches up
    EXPECT_EQ(Prefs::GetInt(keys::Coins), price + 200) << "paid once";
    EXPECT_EQ(Prefs::GetString(keys::SelectedCharacterId), "scratch");
    StepFrames(2);
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "ScratchClassic") << "its free skin is owned and worn";

    // The test makes no call to store Prefs first, so the purchase itself must have seen to both
    // the coins and the ownership being kept.
    Restart();  // the process dies right after the purchase
    EXPECT_EQ(Prefs::GetInt(keys::Coins), price + 200);
    EXPECT_EQ(Prefs::GetInt(keys::CharacterUnlocked("scratch")), 1);
}

// The chest's draw over the shipped catalogue.
class ChestPrize : public testing_support::TestWorld {
protected:
    game::ChestPrizeUI* prize = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        // The prize object is built without installing the game or loading a scene, so the test
        // hands it the catalogue itself.
        prize = Create("Prize")->AddComponent<game::ChestPrizeUI>();
        prize->allCharacters = game::CharacterCatalog::All();
    }
};

TEST_F(ChestPrize, ASkinPrizeIsNeverOwnedNorAFreeFirstSkin) {
    std::set<std::string> won;
    // Twelve tries are more than the six priced skins, so the loop ends through the break once
    // nothing is left to win.
    for (int i = 0; i < 12; ++i) {
        std::string name;
        std::shared_ptr<engine::ui::UiSprite> icon;
        if (!prize->TryGrantRandomLockedSkin(name, icon)) break;
        EXPECT_TRUE(won.insert(name).second) << name << " was won twice";
        EXPECT_EQ(name.find("Classic"), std::string::npos) << name << " is a free first skin";
        EXPECT_TRUE(icon);
    }
    EXPECT_EQ(won.size(), 6u) << "every priced skin once";
    // Every skin owned: a skin roll pays coins instead.
    prize->skinRewardChance = 1;
    Prefs::SetInt(keys::Coins, 10);
    prize->ShowPrizeWindow();
    EXPECT_FALSE(prize->rewardedSkin);
    EXPECT_TRUE(log().Contains("[REWARD][Chest] No locked skins available, awarding coins instead."));
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 10 + prize->rewardAmount);
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "") << "a won skin is owned, not worn";
}

TEST_F(ChestPrize, CoinPrizesSpanTheirRangeAndAFullPurseStaysFull) {
    prize->allowSkinRewards = false;
    prize->coinRange = {100, 102};
    std::set<int> seen;
    // With three possible values, 40 even draws would miss one of them with a chance of about 3 x
    // (2/3)^40, less than one in a million.
    for (int i = 0; i < 40; ++i) {
        prize->ShowPrizeWindow();
        seen.insert(prize->rewardAmount);
    }
    EXPECT_EQ(seen, (std::set<int>{100, 101, 102})) << "both ends occur, nothing outside";
    Prefs::SetInt(keys::Coins, INT_MAX - 5);
    // A prize of at least 100 on top of INT_MAX - 5 would pass the limit of int by 95 or more, and
    // signed overflow is undefined behaviour in C++, so the purse has to stop at the maximum.
    prize->ShowPrizeWindow();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), INT_MAX);
}

}  // namespace
