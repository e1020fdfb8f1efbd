/*
 * Runs the main menu: loads saved settings into the controls, stores the player's changes, opens
 * scenes through the fader and swaps the main buttons with the options panel. Start fills the
 * controls without notifying listeners and leaves later changes to the setters. The swap is a pair
 * of coroutines guarded by optionsOpen_ and switching_, with Fade doing the alpha work for both.
 * SetupLanguage builds offered_, whose order matches the dropdown's rows, because the dropdown
 * listener later uses the row as an index into it.
 */
#include "game/frontend/MainMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/ComfortSettings.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/ScreenFader.h"

namespace game {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold in UTF-8 text.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Upper-cases a leading Latin or Cyrillic letter of UTF-8 text (the languages offered).
std::string CapitalizeFirst(std::string s) {
    if (s.empty()) return s;
    auto* b = reinterpret_cast<unsigned char*>(s.data());
    if (b[0] < 0x80) {
        b[0] = static_cast<unsigned char>(std::toupper(b[0]));
    } else if (s.size() >= 2 && b[0] == 0xD0 && b[1] >= 0xB0 && b[1] <= 0xBF) {  // а ... п
        // Capitals of this run share the lead byte and lie 0x20 lower: а is D0 B0 and А is D0 90.
        b[1] = static_cast<unsigned char>(b[1] - 0x20);
    } else if (s.size() >= 2 && b[0] == 0xD1 && b[1] >= 0x80 && b[1] <= 0x8F) {  // р ... я
        // Here the lead byte changes as well: р is D1 80 and Р is D0 A0.
        b[0] = 0xD0;
        b[1] = static_cast<unsigned char>(b[1] + 0x20);
    } else if (s.size() >= 2 && b[0] == 0xD1 && b[1] == 0x91) {  // ё
        // This letter lies outside both runs and has its own pair: D1 91 becomes D0 81.
        b[0] = 0xD0;
        b[1] = 0x81;
    }
    return s;
}

bool Valid(const engine::Ref<engine::ui::Slider>& s) { return s.Get() != nullptr; }

}  // namespace

// ------------------------------------------------------------------ start

void MainMenu::Start() {
    // A menu reached from a paused game (a lost ad report, a menu confirmed while paused) would
    // otherwise run its fades on a stopped clock and never open the options.
    engine::Time::SetTimeScale(1);
    // Comes before the volume setters below, which reach the mixer through AudioManager::Instance
    // and skip it when there is none.
    AudioManager::EnsureExists();
    if (engine::SceneObject* panel = optionsPanel.Get()) panel->SetActive(false);

    // The two sliders are set up as a pair; if either is missing, neither gets its listener or its
    // saved value here.
    if (Valid(musicSlider) && Valid(sfxSlider)) {
        engine::Ref<MainMenu> self = this;
        musicSlider->onValueChanged.AddListener([self](float v) {
            if (MainMenu* m = self.Get()) m->SetMusicVolume(v);
        });
        sfxSlider->onValueChanged.AddListener([self](float v) {
            if (MainMenu* m = self.Get()) m->SetSFXVolume(v);
        });
        const float music = engine::Prefs::GetFloat(keys::MusicVolume, keys::VolumeDefault);
        const float sfx = engine::Prefs::GetFloat(keys::SFXVolume, keys::VolumeDefault);
        // Set silently and then applied once by hand, using the value the slider actually holds.
        musicSlider->SetValueWithoutNotify(music);
        sfxSlider->SetValueWithoutNotify(sfx);
        SetMusicVolume(musicSlider->Value());
        SetSFXVolume(sfxSlider->Value());
    }
    if (engine::ui::Slider* shake = shakeSlider.Get()) {
        shake->SetValueWithoutNotify(comfort::ShakeStrength());
        engine::Ref<MainMenu> self = this;
        shake->onValueChanged.AddListener([self](float v) {
            if (MainMenu* m = self.Get()) m->SetShakeStrength(v);
        });
    }
    if (engine::ui::Toggle* flashes = reduceFlashesToggle.Get()) {
        flashes->SetIsOnWithoutNotify(comfort::ReduceFlashes());
        engine::Ref<MainMenu> self = this;
        flashes->onValueChanged.AddListener([self](bool on) {
            if (MainMenu* m = self.Get()) m->SetReduceFlashes(on);
        });
    }
    StartRoutine(ReapplyVolumesNextFrame());
    SetupLanguage();
}

engine::Routine MainMenu::ReapplyVolumesNextFrame() {
    co_await engine::NextFrame();
    // The sliders are looked up after the wait, so one that has gone is skipped and a change made
    // in the meantime is the value applied.
    if (engine::ui::Slider* s = musicSlider.Get()) SetMusicVolume(s->Value());
    if (engine::ui::Slider* s = sfxSlider.Get()) SetSFXVolume(s->Value());
}

// ------------------------------------------------------------------ settings

void MainMenu::SetMusicVolume(float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(volume, true);
    // Written here as well as by the manager, so the key Start reads is updated even when no
    // manager exists or its musicPrefKey has been set to something else.
    engine::Prefs::SetFloat(keys::MusicVolume, std::clamp(volume, 0.0f, 1.0f));
    engine::Prefs::Save();
}

void MainMenu::SetSFXVolume(float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSFXVolume(volume, true);
    engine::Prefs::SetFloat(keys::SFXVolume, std::clamp(volume, 0.0f, 1.0f));
    engine::Prefs::Save();
}

void MainMenu::SetShakeStrength(float strength) { comfort::SetShakeStrength(strength, true); }
void MainMenu::SetReduceFlashes(bool reduce) { comfort::SetReduceFlashes(reduce, true); }

// ------------------------------------------------------------------ scenes

std::string_view MainMenu::StoryEntryScene() {
    // Either record is enough to skip the intro: the flag for level 1, or a highest completed
    // level above 0.
    const bool played = engine::Prefs::GetInt(keys::LevelEverCompleted(1), 0) == 1 ||
                        engine::Prefs::GetInt(keys::HighestCompletedLevelEver, 0) > 0;
    return played ? kStoryMapScene : kIntroScene;
}

void MainMenu::Load(std::string_view scene) { ScreenFader::LoadSceneSmart(scene, kSceneFade, kSceneFade); }
void MainMenu::PlayStoryGame() { Load(StoryEntryScene()); }
void MainMenu::OpenShop() { Load(kShopScene); }
void MainMenu::OpenQuickGame() { Load(kQuickGameScene); }

// ------------------------------------------------------------------ options panel

void MainMenu::OpenOptions() {
    // A request made during a swap is dropped, not queued.
    if (optionsOpen_ || switching_) return;
    StartRoutine(ShowOptions());
}

void MainMenu::CloseOptions() {
    if (!optionsOpen_ || switching_) return;
    StartRoutine(HideOptions());
}

engine::Routine MainMenu::ShowOptions() {
    switching_ = true;
    for (const auto& ref : mainMenuButtons) {
        engine::ui::Button* b = ref.Get();
        if (!b) continue;
        // A button with a canvas group fades and stays active; one without has nothing to fade and
        // is switched off at once.
        if (auto* group = b->GetComponent<engine::ui::CanvasGroup>()) {
            StartRoutine(Fade(group, false));
        } else {
            b->Object().SetActive(false);
        }
    }
    // Lasts as long as the fades just started, so the panel comes up when the buttons have gone.
    co_await engine::Wait(fadeDuration);
    if (engine::SceneObject* panel = optionsPanel.Get()) {
        panel->SetActive(true);
        if (auto* group = panel->GetComponent<engine::ui::CanvasGroup>()) StartRoutine(Fade(group, true));
    }
    // Set even when there is no panel, so that CloseOptions still gets past its guard and can
    // bring the buttons back.
    optionsOpen_ = true;
    switching_ = false;
    if (auto* events = engine::ui::EventSystem::Current(); events && focusInOptions) events->SetSelected(focusInOptions.Get());
}

engine::Routine MainMenu::HideOptions() {
    switching_ = true;
    if (engine::SceneObject* panel = optionsPanel.Get()) {
        if (auto* group = panel->GetComponent<engine::ui::CanvasGroup>()) StartRoutine(Fade(group, false));
        co_await engine::Wait(fadeDuration);
        // Looked up again because the panel may have been destroyed during the wait.
        if (engine::SceneObject* still = optionsPanel.Get()) still->SetActive(false);
    }
    for (const auto& ref : mainMenuButtons) {
        engine::ui::Button* b = ref.Get();
        if (!b) continue;
        // Needed for the buttons without a canvas group, which ShowOptions deactivated; those with
        // one were left active and only have to fade in.
        b->Object().SetActive(true);
        if (auto* group = b->GetComponent<engine::ui::CanvasGroup>()) StartRoutine(Fade(group, true));
    }
    optionsOpen_ = false;
    switching_ = false;
    if (auto* events = engine::ui::EventSystem::Current(); events && focusAfterOptions) events->SetSelected(focusAfterOptions.Get());
}

// group must not be null, since it is used before the first check; the callers test it. The fade
// starts from the current alpha, so a group at 0.4 fading in passes 0.7 halfway and does not jump.
engine::Routine MainMenu::Fade(engine::ui::CanvasGroup* group, bool in) {
    engine::Ref<engine::ui::CanvasGroup> g = group;
    if (in) {
        // Input comes back at the start of a fade-in but is taken away only at the end of a
        // fade-out.
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    const float from = g->alpha, to = in ? 1.0f : 0.0f;
    float t = 0;
    while (t < fadeDuration) {
        // The group may be destroyed while the coroutine waits, so it is tested after each frame
        // before it is written.
        if (!g) co_return;
        g->alpha = from + (to - from) * (t / fadeDuration);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    if (!g) co_return;
    g->alpha = to;
    if (!in) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

// ------------------------------------------------------------------ language

bool MainMenu::SameCode(std::string_view a, std::string_view b) {
    // An empty code matches nothing, not even another empty one, so a missing saved language falls
    // through to the next choice.
    if (a.empty() || b.empty()) return false;
    const std::string x = Lower(a), y = Lower(b);
    if (x == y) return true;
    // Compares the part before the first dash: "en-US" and "en-GB" both become "en" and match.
    // Without a dash, find returns npos and substr keeps the whole code, so "en" matches "en-US"
    // too.
    return x.substr(0, x.find('-')) == y.substr(0, y.find('-'));
}

const engine::Locale* MainMenu::FindByCode(const std::vector<const engine::Locale*>& list, std::string_view code) {
    // The first match in list order wins, and null entries are skipped.
    for (const engine::Locale* l : list)
        if (l && SameCode(l->code, code)) return l;
    return nullptr;
}

std::string MainMenu::NiceLocaleName(const engine::Locale& locale) {
    if (!locale.nativeName.empty()) return CapitalizeFirst(locale.nativeName);
    if (!locale.name.empty()) return locale.name;
    return locale.code;
}

void MainMenu::SetupLanguage() {
    engine::Localization::Initialize();
    std::vector<const engine::Locale*> available;
    // offered_ keeps some of these pointers after this method returns, so the locales must stay in
    // place for as long as the dropdown can be used.
    for (const engine::Locale& l : engine::Localization::AvailableLocales()) available.push_back(&l);
    offered_.clear();
    for (const engine::Locale* l : available)
        if (std::any_of(supportedLocaleCodes.begin(), supportedLocaleCodes.end(),
                        [l](const std::string& code) { return SameCode(l->code, code); }))
            offered_.push_back(l);

    engine::ui::Dropdown* dropdown = localeDropdown.Get();
    if (dropdown) {
        dropdown->ClearOptions();
        std::vector<std::string> names;
        // Names are added in the order of offered_, which makes row i stand for offered_[i].
        for (const engine::Locale* l : offered_) names.push_back(NiceLocaleName(*l));
        dropdown->AddOptions(names);
    }

    const std::string saved = engine::Prefs::GetString(LocalePrefKey);
    // The choice falls back in steps: the saved language among those offered, then among all
    // available, then the current locale if offered, then the first offered, then the first
    // available. With "de-AT" saved and "en" and "de" offered, the first step already finds "de".
    const engine::Locale* chosen = FindByCode(offered_, saved);
    if (!chosen) chosen = FindByCode(available, saved);
    if (!chosen) {
        const engine::Locale* current = engine::Localization::SelectedLocale();
        if (current && std::find(offered_.begin(), offered_.end(), current) != offered_.end()) chosen = current;
    }
    if (!chosen && !offered_.empty()) chosen = offered_.front();
    if (!chosen && !available.empty()) chosen = available.front();
    // With no locales at all, the stored preference is left untouched.
    if (!chosen) return;

    // Copied: selecting a locale may not move the list, but the code outlives nothing here.
    const std::string code = chosen->code;
    if (engine::Localization::SelectedCode() != code) engine::Localization::SetLocale(code);
    engine::Prefs::SetString(LocalePrefKey, code);
    engine::Prefs::Save();

    if (!dropdown) return;
    const auto at = std::find(offered_.begin(), offered_.end(), chosen);
    // A locale found only among all available ones has no row, so the dropdown's selection is then
    // left alone.
    if (at != offered_.end()) dropdown->SetValueWithoutNotify(static_cast<int>(at - offered_.begin()));
    // Cleared before adding, so running the setup again does not leave two listeners handling each
    // change.
    dropdown->onValueChanged.RemoveAllListeners();
    engine::Ref<MainMenu> self = this;
    dropdown->onValueChanged.AddListener([self](int i) {
        MainMenu* m = self.Get();
        // The row is checked against the current offered_ before it is used as an index, and a
        // menu that has gone is ignored.
        if (!m || i < 0 || i >= static_cast<int>(m->offered_.size())) return;
        const std::string chosenCode = m->offered_[static_cast<size_t>(i)]->code;
        engine::Localization::SetLocale(chosenCode);
        engine::Prefs::SetString(LocalePrefKey, chosenCode);
        engine::Prefs::Save();
    });
}

}  // namespace game
