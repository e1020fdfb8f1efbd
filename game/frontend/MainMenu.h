#pragma once
// The main menu's behaviour: Play (the comic intro before the first story run, else the story
// map), the shop (character selection), the quick game, and the options panel with the music
// and effects volumes, the screen-shake strength, "reduce flashes" and the language. The
// buttons and the options panel swap with a fade; every setting persists in the preference
// store. The scene builder (game/scenes/MainMenuScene.cpp) makes the controls and fills the
// fields; without a control its part is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Localization.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace game {

class MainMenu : public engine::Component {
public:
    static constexpr std::string_view LocalePrefKey = "LocaleCode";
    static constexpr std::string_view kStoryMapScene = "StoryMap";
    static constexpr std::string_view kIntroScene = "IntroComic";
    static constexpr std::string_view kShopScene = "CharacterSelection";
    static constexpr std::string_view kQuickGameScene = "QuickGame";
    static constexpr float kSceneFade = 0.35f;  // real seconds out and in

    engine::Ref<engine::SceneObject> optionsPanel;
    std::vector<engine::Ref<engine::ui::Button>> mainMenuButtons;
    engine::Ref<engine::ui::Slider> musicSlider, sfxSlider;
    engine::Ref<engine::ui::Slider> shakeSlider;          // 0 ... 1
    engine::Ref<engine::ui::Toggle> reduceFlashesToggle;
    engine::Ref<engine::ui::Dropdown> localeDropdown;     // optional
    engine::Ref<engine::SceneObject> focusInOptions;      // selected when the options open
    engine::Ref<engine::SceneObject> focusAfterOptions;   // selected when they close
    float fadeDuration = 0.3f;                            // seconds of game time
    std::vector<std::string> supportedLocaleCodes{"en", "ru"};

    // Bound to the buttons.
    void PlayStoryGame();
    void OpenShop();
    void OpenQuickGame();
    void OpenOptions();
    void CloseOptions();
    bool OptionsOpen() const { return optionsOpen_; }

    // Slider and toggle handlers.
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetShakeStrength(float strength);
    void SetReduceFlashes(bool reduce);

    // The scene Play opens: the story map once level 1 was ever completed, else the intro.
    static std::string_view StoryEntryScene();
    // Same language: case-insensitive, and "en-US" matches "en"; an empty code matches nothing.
    static bool SameCode(std::string_view a, std::string_view b);
    static const engine::Locale* FindByCode(const std::vector<const engine::Locale*>& list, std::string_view code);
    // The language's own name with a capital first letter ("Русский"), else its name, else its code.
    static std::string NiceLocaleName(const engine::Locale& locale);

    // The languages offered (available and supported, in the service's order).
    const std::vector<const engine::Locale*>& OfferedLocales() const { return offered_; }
    // Chooses the language at start: the saved code, else the current one if offered, else the
    // first offered, else the first available. Stores the result under LocalePrefKey.
    void SetupLanguage();

    void Start() override;

private:
    engine::Routine ReapplyVolumesNextFrame();
    engine::Routine ShowOptions();
    engine::Routine HideOptions();
    engine::Routine Fade(engine::ui::CanvasGroup* group, bool in);
    void Load(std::string_view scene);
    std::vector<const engine::Locale*> offered_;
    bool optionsOpen_ = false;
    bool switching_ = false;
};

}  // namespace game
