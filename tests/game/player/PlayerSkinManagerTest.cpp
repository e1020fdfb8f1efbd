// The hero dressed as the stored character and skin, with that character's weapon.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorOverrideController.h"
#include "game/LaunchOptions.h"
#include "game/levels/PrefsKeys.h"
#include "game/meta/CharacterCatalog.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerSkinManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace keys = game::keys;

class PlayerSkin : public testing_support::TestWorld {
protected:
    game::PlayerSkinManager* skins = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        InstallGame();
    }
    // Goes empty when the hero is destroyed, so SpawnHero can tell whether there is one to remove.
    engine::Ref<engine::SceneObject> hero;
    // One hero at a time: a second one would give way to the first.
    void SpawnHero() {
        if (hero) {
            engine().Destroy(hero.Get());
            // Lets the destruction finish before the next hero appears.
            StepFrames(1);
        }
        hero = engine::Instantiate(engine::ObjectTemplate::Find(game::kHeroTemplate));
        // A failed assertion here returns from SpawnHero only; the test that called it carries on.
        ASSERT_TRUE(hero);
        StepFrames(1);
        skins = hero->GetComponent<game::PlayerSkinManager>();
        ASSERT_TRUE(skins);
    }
    // A weapon object that is missing counts as inactive.
    bool Active(const engine::Ref<engine::SceneObject>& o) const { return o && o->ActiveSelf(); }
};

TEST_F(PlayerSkin, EachCharacterCarriesItsOwnWeapon) {
    // Every case spawns a new hero, so the state kept for "nobody" is the template's own, with the
    // fireball on, and not the claws of the case before.
    struct Case {
        const char* stored;  // "" for none
        bool fireball, iceSword, claws;
    } cases[] = {
        {"", true, false, false},
        {"ember", true, false, false},
        {"frost", false, true, false},
        {"scratch", false, false, true},
        {"nobody", true, false, false},  // no match: the objects keep their state
    };
    for (const Case& c : cases) {
        // Clears the choice of the case before. For "" nothing is written afterwards, so the key
        // is really absent.
        Prefs::DeleteAll();
        if (*c.stored) Prefs::SetString(keys::SelectedCharacterId, c.stored);
        SpawnHero();
        EXPECT_EQ(Active(skins->fireball), c.fireball) << c.stored;
        EXPECT_EQ(Active(skins->iceSword), c.iceSword) << c.stored;
        EXPECT_EQ(Active(skins->claws), c.claws) << c.stored;
    }
}

TEST_F(PlayerSkin, TheChosenSkinsClipsReplaceTheCharactersOwn) {
    Prefs::SetString(keys::SelectedCharacterId, "ember");
    Prefs::SetString(keys::SelectedSkin, "EmberCandy");
    SpawnHero();
    const auto ember = game::CharacterCatalog::Find("ember");
    ASSERT_TRUE(skins->overrideController);
    // EmberCandy is the second of the character's skins, hence index 1.
    EXPECT_EQ(skins->overrideController->Get("Idle"), ember->availableSkins[1]->idleClip);
    EXPECT_EQ(skins->overrideController->Get("Run"), ember->availableSkins[1]->runClip);

    // A skin of another character leaves the character's own look.
    Prefs::SetString(keys::SelectedSkin, "FrostAurora");
    // The stored skin is read when a hero starts, so a change needs a new hero to show.
    SpawnHero();
    EXPECT_EQ(skins->overrideController->Get("Idle"), ember->idleClip);
}

TEST_F(PlayerSkin, ALaunchedCharacterIsPlayedAndTheStoredChoiceIsKept) {
    Prefs::SetString(keys::SelectedCharacterId, "frost");
    game::LaunchOptions launch;
    launch.character = "scratch";
    game::SetLaunch(launch);
    SpawnHero();
    // The launch options are global and would leak into later tests. The hero has already been
    // dressed, so resetting them now doesn't change it.
    game::SetLaunch({});
    EXPECT_TRUE(Active(skins->claws));
    EXPECT_FALSE(Active(skins->iceSword));
    EXPECT_FALSE(Active(skins->fireball));
    EXPECT_EQ(Prefs::GetString(keys::SelectedCharacterId, ""), "frost");
}

}  // namespace
