/*
 * Checks the main menu scene against the state it reads and writes: saved preferences, mixer
 * levels in decibels, the selected language and the time scale. Tests built on the fixture get a
 * fresh world with the game installed; those that need the menu load its scene through one helper,
 * then drive sliders, toggles, the dropdown or the options panel and read the effect back from the
 * engine. Preferences carry values between the menu and the code that obeys them, so several tests
 * set one side and inspect the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Core.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/ComfortSettings.h"
#include "game/frontend/MainMenu.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/ScreenOverlay.h"
#include "game/player/CameraFollow.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
using game::MainMenu;
namespace keys = game::keys;

class MainMenuScene : public testing_support::TestWorld {
protected:
    // The selected language is static state that would otherwise leak from one test into the next,
    // so it is cleared before the game is installed and again on teardown.
    void SetUp() override {
        TestWorld::SetUp();
        engine::Localization::Reset();
        InstallGame();
    }
    void TearDown() override {
        engine::Localization::Reset();
        TestWorld::TearDown();
    }
    // Loads the scene and runs three frames so that the menu can start up before it is inspected.
    // The result is null when the scene holds no menu, which is why callers assert it before use.
    MainMenu* Open() {
        engine().Scenes().LoadSceneImmediately("MainMenu");
        StepFrames(3);
        return engine().FindObjectOfType<MainMenu>();
    }
    // An unknown parameter fails the test but still returns 0, which is also the level of full
    // volume, so read the first failure and not the number after it.
    static float Db(const char* param) {
        float dB = 0;
        EXPECT_TRUE(engine::audio::AudioSystem::Current()->GetMixer().GetFloat(param, dB));
        return dB;
    }
};

TEST_F(MainMenuScene, FirstLaunchShowsThreeQuartersVolumeAndPlayOpensTheIntro) {
    MainMenu* menu = Open();
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->musicSlider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(menu->sfxSlider->Value(), 0.75f);
    // 20 * log10(0.75) is about -2.4988 dB.
    EXPECT_NEAR(Db("MusicVolume"), -2.4988f, 1e-3);
    EXPECT_NEAR(Db("SFXVolume"), -2.4988f, 1e-3);
    EXPECT_FLOAT_EQ(menu->shakeSlider->Value(), 1.0f);
    EXPECT_FALSE(menu->reduceFlashesToggle->IsOn());
    EXPECT_EQ(MainMenu::StoryEntryScene(), "IntroComic");
}

TEST_F(MainMenuScene, PlayGoesToTheMapOnceLevelOneWasEverCompleted) {
    struct Case {
        int everCompleted, highest;
        std::string_view scene;
    };
    // Either key alone is enough to open the map. Each case writes both, so nothing carries over
    // from the case before.
    for (const Case c : {Case{0, 0, "IntroComic"}, Case{1, 0, "StoryMap"}, Case{0, 2, "StoryMap"}}) {
        Prefs::SetInt(keys::LevelEverCompleted(1), c.everCompleted);
        Prefs::SetInt(keys::HighestCompletedLevelEver, c.highest);
        EXPECT_EQ(MainMenu::StoryEntryScene(), c.scene) << c.everCompleted << " " << c.highest;
    }
}

TEST_F(MainMenuScene, VolumesBecomeDecibelsWithSilenceAtAndBelowTheFloor) {
    Open();
    game::AudioManager* audio = game::AudioManager::Instance();
    ASSERT_TRUE(audio);
    struct Case {
        float linear, dB, stored;
    };
    // Halving the volume gives 20 * log10(0.5), about -6.0206 dB. Zero has no logarithm, so it
    // shares the -80 dB that 0.0001 yields, while 2.5 is clamped to 1 both in the mixer and in the
    // stored value.
    for (const Case c : {Case{0, -80, 0}, Case{0.0001f, -80, 0.0001f}, Case{0.5f, -6.0206f, 0.5f}, Case{1, 0, 1},
                         Case{2.5f, 0, 1}}) {
        audio->SetMusicVolume(c.linear, true);
        EXPECT_NEAR(Db("MusicVolume"), c.dB, 1e-3) << c.linear;
        EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::MusicVolume), c.stored) << c.linear;
    }
    // The menu's slider drives the same parameter and persists what it set.
    MainMenu* menu = engine().FindObjectOfType<MainMenu>();
    menu->sfxSlider->SetValue(0.5f);
    EXPECT_NEAR(Db("SFXVolume"), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::SFXVolume), 0.5f);
}

TEST_F(MainMenuScene, TheSavedLanguageIsChosenByItsLanguageAndAnUnsupportedDeviceStartsInTheFirst) {
    struct Case {
        const char* saved;
        const char* chosen;
        // Index of the dropdown entry that must be selected: 0 is English, 1 is Russian.
        int shown;
    };
    for (const Case c : {Case{"ru-RU", "ru", 1}, Case{"RU", "ru", 1}, Case{"en-GB", "en", 0}, Case{"de", "en", 0},
                         Case{"", "en", 0}}) {
        SCOPED_TRACE(c.saved);
        // Each pass starts with no language selected; otherwise the previous case's choice could
        // hide what the saved code leads to.
        engine::Localization::Reset();
        Prefs::SetString(MainMenu::LocalePrefKey, c.saved);
        MainMenu* menu = Open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(engine::Localization::SelectedCode(), c.chosen);
        // The saved code is rewritten to the supported one, so "ru-RU" becomes "ru" and "de"
        // becomes "en".
        EXPECT_EQ(Prefs::GetString(MainMenu::LocalePrefKey), c.chosen);
        ASSERT_EQ(menu->localeDropdown->Options().size(), 2u);
        EXPECT_EQ(menu->localeDropdown->Options()[1].text, "Русский");
        EXPECT_EQ(menu->localeDropdown->Value(), c.shown);
    }
    // Choosing in the dropdown switches and persists.
    MainMenu* menu = engine().FindObjectOfType<MainMenu>();
    // The loop ends with English chosen, so picking entry 1 is a real change.
    menu->localeDropdown->SetValue(1);
    EXPECT_EQ(engine::Localization::SelectedCode(), "ru");
    EXPECT_EQ(Prefs::GetString(MainMenu::LocalePrefKey), "ru");
}

TEST(LocaleCodes, SameCodeMatchesTheLanguageBeforeTheRegion) {
    struct Case {
        const char *a, *b;
        bool same;
    };
    // Case is ignored and the part after the hyphen does not count: "RU-ru" matches "ru".
    for (const Case c : {Case{"en", "en", true}, Case{"en-US", "en", true}, Case{"RU-ru", "ru", true},
                         Case{"en", "ru", false}, Case{"", "", false}, Case{"en", "", false}})
        EXPECT_EQ(MainMenu::SameCode(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST_F(MainMenuScene, AMenuReachedWhilePausedStillOpensItsOptions) {
    engine::Time::SetTimeScale(0);  // as a lost ad report or a confirmed in-level menu leaves it
    MainMenu* menu = Open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    menu->OpenOptions();
    StepSeconds(1);
    EXPECT_TRUE(menu->OptionsOpen());
    EXPECT_TRUE(menu->optionsPanel->ActiveInHierarchy());
    menu->CloseOptions();
    StepSeconds(1);
    EXPECT_FALSE(menu->OptionsOpen());
    // Checks the panel's own flag, so hiding a parent would not be enough to pass.
    EXPECT_FALSE(menu->optionsPanel->ActiveSelf());
}

TEST_F(MainMenuScene, ShakeAndFlashSettingsPersistAndSoftenWhatTheyGovern) {
    MainMenu* menu = Open();
    ASSERT_TRUE(menu);
    menu->shakeSlider->SetValue(0.25f);
    menu->reduceFlashesToggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::ScreenShake), 0.25f);
    EXPECT_EQ(Prefs::GetInt(keys::ReduceFlashes), 1);

    auto* follow = Create("Camera")->AddComponent<game::CameraFollow>();
    follow->Shake(1, 0.8f);
    StepFrames(1);
    // The requested 0.8 is scaled by the saved shake setting: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(follow->shakeAmplitude, 0.2f);

    auto* canvas = engine::ui::MakeCanvas("Overlay");
    auto* veil = engine::ui::MakeImage(canvas->Object(), "Veil", {1, 1, 1, 0});
    auto* overlay = canvas->Object().AddComponent<game::ScreenOverlay>();
    overlay->overlayImage = veil;
    overlay->fadeDuration = 0.1f;
    overlay->ActivateOverlay(2);
    StepSeconds(0.5f);  // past the fade in, the veil at its strongest
    // With reduced flashes on, the veil peaks at a third of its usual alpha.
    EXPECT_FLOAT_EQ(veil->color.a, game::ScreenOverlay::kVeilAlpha / 3);
}

}  // namespace
