/*
 * Plays level-ups through the real fight HUD: collected crystals make the manager raise the level,
 * the menu draws up to three eligible skills onto cards and stops time, and a choice marks its
 * skill as taken, closes the panel and sets time running again. The skills belong to the stats
 * store, while the menu and its cards hold plain pointers into that registry. Selection and
 * injected input take effect on a frame, so a step follows them before anything is checked. The
 * last two tests need no world and cover card titles and icon pictures.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/UI.h"
#include "game/content/LevelUpHud.h"
#include "game/content/SkillIcons.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/LevelUpMenu.h"
#include "game/skills/LevelUpMenuActivator.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillButton.h"
#include "game/skills/Skills.h"
#include "tests/support/TestWorld.h"

namespace {

namespace ui = engine::ui;
using game::Skill;
using game::SkillId;

class LevelUpMenuTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        store = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
        manager = Create("GameManager")->AddComponent<game::GameManager>();
        game::content::BuildFightHud();
        StepFrames(3);
        // The panel is inactive until a level-up, so the search has to include inactive objects.
        menu = engine::FindObjectOfType<game::LevelUpMenu>(true);
        activator = engine::FindObjectOfType<game::LevelUpMenuActivator>();
    }

    // Everything else counts as taken.
    void OnlyEligible(std::initializer_list<SkillId> ids) {
        for (const auto& s : store->GetAllSkills())
            s->SetIsUpgraded(std::find(ids.begin(), ids.end(), s->Id()) == ids.end());
    }

    // The pointers stay valid only as long as the store keeps its current registry. Card slots
    // that are empty are left out.
    std::vector<Skill*> Offered() const {
        std::vector<Skill*> out;
        for (const auto& b : menu->Buttons())
            if (b) out.push_back(b->GetComponent<game::SkillButton>()->currentSkill);
        return out;
    }
    bool PanelOpen() const { return menu->Object().ActiveSelf(); }
    ui::EventSystem& Events() { return *ui::EventSystem::Current(); }
    engine::SceneObject* Selected() { return Events().CurrentSelected(); }
    // Clicks at the card's place on screen, so the event system has to find the card itself, as
    // with a real pointer.
    void ClickCentreOf(engine::SceneObject& o) {
        Events().InjectClick(o.GetComponent<ui::RectTransform>()->ScreenRect().Center());
    }
    int Taken() const {
        int n = 0;
        for (const auto& s : store->GetAllSkills()) n += s->IsUpgraded() ? 1 : 0;
        return n;
    }

    game::PlayerStatsSingleton* store = nullptr;
    game::GameManager* manager = nullptr;
    game::LevelUpMenu* menu = nullptr;
    game::LevelUpMenuActivator* activator = nullptr;
};

TEST_F(LevelUpMenuTest, OffersThreeDifferentOfFiveAndExactlyTheTwoOfTwo) {
    ASSERT_NE(menu, nullptr);
    const std::initializer_list<SkillId> five = {SkillId::MaxHealth, SkillId::Dodge, SkillId::RunSpeed, SkillId::Damage,
                                                 SkillId::Shield};
    OnlyEligible(five);
    std::set<SkillId> seen;
    // A single draw of three from five leaves out a given skill two times in five; that it happens
    // 200 times running is practically impossible, so a skill missing from the set means it can't
    // be drawn.
    for (int i = 0; i < 200; ++i) {
        const auto offer = menu->GetRandomSkills(3);
        ASSERT_EQ(offer.size(), 3u);
        std::set<SkillId> ids;
        for (Skill* s : offer) {
            ids.insert(s->Id());
            EXPECT_NE(std::find(five.begin(), five.end(), s->Id()), five.end());
        }
        // Equal ids would collapse in the set, so a size of 3 proves three different skills.
        EXPECT_EQ(ids.size(), 3u);
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(seen.size(), 5u) << "every eligible skill turns up";

    OnlyEligible({SkillId::Dodge, SkillId::Shield});
    bool dodgeFirst = false, shieldFirst = false;
    for (int i = 0; i < 100; ++i) {
        const auto offer = menu->GetRandomSkills(3);
        // Asking for more than there is gives a shorter offer, without repeats or empty entries.
        ASSERT_EQ(offer.size(), 2u);
        EXPECT_NE(offer[0], offer[1]);
        (offer[0]->Id() == SkillId::Dodge ? dodgeFirst : shieldFirst) = true;
    }
    EXPECT_TRUE(dodgeFirst && shieldFirst) << "in random order";
}

TEST_F(LevelUpMenuTest, NeverOffersASkillWhosePrerequisiteIsMissingOrOneAlreadyTaken) {
    // Two different exclusions are in play: RunSpeed is out because it is taken, HPBoost because
    // MaxHealth, which it needs, is not.
    store->runSpeedSkill()->SetIsUpgraded(true);
    for (int i = 0; i < 300; ++i)
        for (Skill* s : menu->GetRandomSkills(3)) {
            EXPECT_NE(s->Id(), SkillId::HPBoost) << "before MaxHealth";
            EXPECT_NE(s->Id(), SkillId::RunSpeed) << "taken";
        }
}

TEST_F(LevelUpMenuTest, ALevelUpPausesWithTheFirstCardSelectedAndTheKeyboardTakesAnotherAndResumesAtOne) {
    // An odd scale before the pause shows what resuming does: it sets 1 and doesn't bring back the
    // earlier 0.5.
    engine::Time::SetTimeScale(0.5f);
    EXPECT_FALSE(PanelOpen());
    // The first level costs exactly 4.
    manager->CollectCrystal(4);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Noted before the choice, because the checks on what was taken come after the panel has
    // closed.
    const auto offer = Offered();
    ASSERT_EQ(offer.size(), 3u);
    StepFrames(1);
    EXPECT_EQ(Selected(), menu->Buttons()[0].Get());

    Events().InjectNavigate(ui::MoveDirection::Right);
    StepFrames(1);
    EXPECT_EQ(Selected(), menu->Buttons()[1].Get());
    Events().InjectSubmit();
    StepFrames(1);
    EXPECT_TRUE(offer[1]->IsUpgraded());
    EXPECT_FALSE(offer[0]->IsUpgraded());
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelUpMenuTest, ADoubleClickTakesTheSkillOnce) {
    manager->CollectCrystal(4);
    StepFrames(1);
    const int before = Taken();
    engine::SceneObject& card = *menu->Buttons()[2].Get();
    Skill* skill = Offered()[2];
    ClickCentreOf(card);
    // Both clicks are queued before a frame runs, so the second arrives while the first is still
    // being dealt with.
    ClickCentreOf(card);
    StepFrames(2);
    EXPECT_TRUE(skill->IsUpgraded());
    EXPECT_EQ(Taken(), before + 1);
    EXPECT_EQ(log().Count("Skill selected: " + std::string(skill->ClassName())), 1);

    // And straight at the card, as an animation event or a second finger would.
    manager->CollectCrystal(8);
    StepFrames(1);
    // Calling the card directly goes around the event system, so the card or menu must refuse the
    // second call by itself.
    auto* button = menu->Buttons()[0]->GetComponent<game::SkillButton>();
    const int taken = Taken();
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(Taken(), taken + 1);
}

TEST_F(LevelUpMenuTest, SeveralLevelsFromOneCrystalRedrawTheOfferAndOneClickTakesOneSkill) {
    // The levels cost 4, 8 and 12, so 24 crystals lift the level from 1 to 4 in one call and
    // ShowMenu runs three times before a frame passes.
    manager->CollectCrystal(4 + 8 + 12);
    EXPECT_EQ(store->characterLevel, 4);
    EXPECT_EQ(log().Count("ShowMenu called"), 3);
    StepFrames(2);
    ASSERT_EQ(Offered().size(), 3u);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const int before = Taken();
    ClickCentreOf(*menu->Buttons()[0].Get());
    StepFrames(1);
    // Each new offer replaces the one before; they don't queue up. Three levels gained this way
    // therefore give one skill, and a single click ends the pause.
    EXPECT_EQ(Taken(), before + 1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelUpMenuTest, WithNothingLeftToLearnThePanelSaysSoAndItsButtonLetsTheFightGoOn) {
    OnlyEligible({});
    manager->CollectCrystal(4);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(Offered().empty());
    ASSERT_TRUE(menu->emptyOfferNotice->ActiveInHierarchy());
    StepFrames(1);
    // With no card to select, the continue button takes the selection. Otherwise a keyboard player
    // would have no way out while time stands still.
    EXPECT_EQ(Selected(), &menu->continueButton->Object());
    Events().InjectSubmit();
    StepFrames(1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Skills to learn again (a new run): the notice is gone with the next offer.
    OnlyEligible({SkillId::Dodge});
    manager->CollectCrystal(8);
    EXPECT_FALSE(menu->emptyOfferNotice->ActiveSelf());
    EXPECT_EQ(Offered().size(), 1u);
}

TEST_F(LevelUpMenuTest, CardsShowTheReadableTitleTheDescriptionAndTheIcon) {
    OnlyEligible({SkillId::HPBoost, SkillId::MaxHealth});
    // Taking MaxHealth opens HPBoost and removes MaxHealth itself, so exactly one card is left to
    // check.
    store->maxHealthSkill()->SetIsUpgraded(true);
    manager->CollectCrystal(4);
    ASSERT_EQ(Offered().size(), 1u);
    auto* card = menu->Buttons()[0]->GetComponent<game::SkillButton>();
    EXPECT_EQ(card->titleText->GetText(), "HPBOOST");
    EXPECT_EQ(card->descriptionText->GetText(), store->hPBoostSkill()->GetDescription());
    ASSERT_NE(card->iconImage->sprite, nullptr);
    EXPECT_EQ(card->iconImage->sprite, game::content::SkillIconUi("HPBoostIcon"));
    EXPECT_TRUE(log().Contains("Skill button created with text: HPBoostSkill"));
}

TEST_F(LevelUpMenuTest, AReplacedSkillRegistryIsReadAgainBeforeTheNextOffer) {
    // A quick session or a load frees the old skill objects: the menu must offer the new ones.
    store->InitializeSkills();
    // Marked in the new registry only. A menu still working from the old one could offer RunSpeed,
    // or pointers that the registry no longer holds.
    store->runSpeedSkill()->SetIsUpgraded(true);
    manager->CollectCrystal(4);
    ASSERT_EQ(Offered().size(), 3u);
    for (Skill* s : Offered()) {
        bool inRegistry = false;
        // Compares addresses, not ids, since the old and new skills share the same ids.
        for (const auto& r : store->GetAllSkills()) inRegistry |= r.get() == s;
        EXPECT_TRUE(inRegistry);
        EXPECT_NE(s->Id(), SkillId::RunSpeed);
    }
}

TEST(SkillButtonTitle, PrettyFromTypeName) {
    // A trailing "Skill" is dropped, a space goes in where a capital follows a small letter, and
    // the rest is put in capitals. "HPBoost" has no such place and stays one word, "ShadowCloneX"
    // has two, and in "SkillfulThing" the word is not at the end and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"RunSpeedSkill", "RUN SPEED"},         {"HPBoostSkill", "HPBOOST"},
        {"ShadowCloneXSkill", "SHADOW CLONE X"}, {"AoeAttackSkill", "AOE ATTACK"},
        {"Skill", ""},                          {"LactoseIntoleranceSkill", "LACTOSE INTOLERANCE"},
        {"SkillfulThing", "SKILLFUL THING"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(game::SkillButton::PrettyFromTypeName(in), out) << in;
}

TEST(SkillIcons, EverySkillHasItsOwnIcon) {
    // The set drops repeats, so equal sizes mean that no two skills share a key.
    std::set<std::string_view> keys(game::content::SkillIconKeys().begin(), game::content::SkillIconKeys().end());
    EXPECT_EQ(keys.size(), game::content::SkillIconKeys().size()) << "no key twice";
    // Every skill's key has a recipe, and two different keys never draw the same picture.
    std::vector<const std::vector<std::uint8_t>*> pictures;
    // Holds every sprite until the comparison below, which needs all the pictures at once.
    std::vector<engine::render::Sprite> keep;
    for (std::string_view key : game::content::SkillIconKeys()) {
        ASSERT_TRUE(game::content::HasSkillIcon(key));
        keep.push_back(game::content::SkillIconSprite(key));
    }
    // Starting j at i + 1 compares each pair once and no picture with itself: for three sprites
    // 0-1, 0-2 and 1-2.
    for (size_t i = 0; i < keep.size(); ++i)
        for (size_t j = i + 1; j < keep.size(); ++j)
            EXPECT_NE(keep[i].Pixels()->Pixels(), keep[j].Pixels()->Pixels()) << i << " " << j;
}

}  // namespace
