/*
 * Lets the autoplay skill picker answer real level-up panels and checks which skill ends up taken.
 * The fixture builds the skill store, the game manager and the fight HUD, then starts the picker
 * as an engine system. Each test first narrows the skills on offer, then collects crystals to open
 * the panel, and steps frames until the picker has closed it. The tests never press a card
 * themselves, so a closed panel is the picker's doing.
 */
#include <algorithm>

#include "engine/core/Core.h"
#include "game/autoplay/AutoplaySkillPicker.h"
#include "game/content/LevelUpHud.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/DeathScreenManager.h"
#include "game/skills/LevelUpMenu.h"
#include "game/skills/Skills.h"
#include "tests/support/TestWorld.h"

namespace {

using game::SkillId;

class AutoplaySkillPickerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        manager = Create("GameManager")->AddComponent<game::GameManager>();
        game::content::BuildFightHud();
        engine().GetOrCreateSystem<game::autoplay::AutoplaySkillPicker>();
        StepFrames(3);
        // The panel is hidden until a level-up, so the search has to include inactive objects.
        menu = engine::FindObjectOfType<game::LevelUpMenu>(true);
    }
    // Works by exclusion: every skill not listed is marked as already upgraded and the listed ones
    // as not. An empty list therefore leaves nothing to offer.
    void OnlyEligible(std::initializer_list<SkillId> ids) {
        for (const auto& s : store->GetAllSkills())
            s->SetIsUpgraded(std::find(ids.begin(), ids.end(), s->Id()) == ids.end());
    }
    bool PanelOpen() const { return menu->Object().ActiveSelf(); }

    game::PlayerStatsSingleton* store = nullptr;
    game::GameManager* manager = nullptr;
    game::LevelUpMenu* menu = nullptr;
};

TEST_F(AutoplaySkillPickerTest, ReadsTheCardsAndTakesTheOneItPrefersThroughTheMenu) {
    // Attack speed ranks first, wherever the draw puts its card.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        OnlyEligible({SkillId::AttackSpeed, SkillId::Dodge, SkillId::Shield});
        // The maximum is asked for anew each round, so the panel opens even if the last level-up
        // changed it.
        manager->CollectCrystal(manager->GetMaxCrystalCount());
        ASSERT_TRUE(PanelOpen());
        // The picker acts over several frames, so the wait ends as soon as the panel closes and
        // fails after 600.
        ASSERT_TRUE(StepUntil([&] { return !PanelOpen(); }, 600));
        EXPECT_TRUE(store->attackSpeedSkill()->IsUpgraded());
        EXPECT_FALSE(store->dodgeSkill()->IsUpgraded());
        EXPECT_FALSE(store->shieldSkill()->IsUpgraded());
        // Closing the panel must also lift the pause, or the level would stand still.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        store->attackSpeedSkill()->SetIsUpgraded(false);
    }
}

TEST_F(AutoplaySkillPickerTest, PressesThePanelsOnlyButtonWhenNothingIsLeft) {
    OnlyEligible({});
    manager->CollectCrystal(4);
    ASSERT_TRUE(PanelOpen());
    EXPECT_TRUE(StepUntil([&] { return !PanelOpen(); }, 600));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The hero falls with a level-up panel open: the death screen lies over the cards and takes the
// taps. The cards wait for it, and once the revive hides it the panel is answered as usual.
TEST_F(AutoplaySkillPickerTest, LeavesThePanelUnderADeathScreenAndAnswersItAfterTheRevive) {
    auto* death = Create("DeathScreenManager")->AddComponent<game::DeathScreenManager>();
    death->deathScreen = Create("DeathScreen");
    StepFrames(2);  // the manager hides its screen on its first frame
    OnlyEligible({SkillId::AttackSpeed, SkillId::Dodge});
    manager->CollectCrystal(manager->GetMaxCrystalCount());
    ASSERT_TRUE(PanelOpen());
    // Shown directly, with no real death, so the only thing that changes for the picker is the
    // screen over the cards.
    death->deathScreen->SetActive(true);
    StepFrames(300);
    EXPECT_TRUE(PanelOpen()) << "a card was taken under the death screen";
    EXPECT_FALSE(store->attackSpeedSkill()->IsUpgraded());
    // Hiding the screen stands for the revive. The same panel is still open, with no new crystals
    // collected, and must now be answered with the preferred card.
    death->deathScreen->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return !PanelOpen(); }, 600));
    EXPECT_TRUE(store->attackSpeedSkill()->IsUpgraded());
}

}  // namespace
