/*
 * Synthesizes default sounds, attaches sound triggers to the scene's controls and plays what they
 * ask for through one audio source. Buttons get a click listener and a hover hook, other
 * selectables a proxy component; their requests end in the two PlayCustom methods, which check a
 * cooldown, clamp the volume and note the time. Awake claims the single instance first, because
 * hooks and proxies find the manager through Instance at each event.
 */
#include "game/ui/UIButtonSoundManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIClickSoundProxy.h"

namespace game {
namespace {

// The menus' own sounds, made once per engine: a short falling tick and a soft rising blip.
const engine::audio::AudioClip* Tone(const char* name, engine::audio::Waveform wave, float from, float to, float seconds) {
    auto* audio = engine::audio::AudioSystem::Current();
    // No audio system means no clip, and the play methods stay silent on a null clip.
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = wave;
    r.frequency = from;
    r.frequencyEnd = to;
    r.duration = seconds;
    return audio->Synthesize(name, r);
}

double Now() { return engine::Time::unscaledTimeAsDouble(); }

}  // namespace

UIButtonSoundManager* UIButtonSoundManager::Instance() { return engine::SingleInstance<UIButtonSoundManager>::Get(); }

UIButtonSoundManager& UIButtonSoundManager::EnsureExists() {
    // Call this only once the engine exists, since a new manager is created through it.
    if (UIButtonSoundManager* m = Instance()) return *m;
    return *engine::Engine::Instance()->CreateObject("UIButtonSoundManager")->AddComponent<UIButtonSoundManager>();
}

void UIButtonSoundManager::Awake() {
    // A manager that fails to claim the slot leaves here without a source, clips or a connection
    // to scene loads.
    if (!engine::SingleInstance<UIButtonSoundManager>::Claim(this, /*persistent=*/true)) return;
    if (!audioSource) audioSource = GetComponent<engine::audio::AudioSource>();
    if (!audioSource) audioSource = Object().AddComponent<engine::audio::AudioSource>();
    audioSource->loop = false;
    audioSource->playOnAwake = false;
    audioSource->ignoreListenerPause = true;  // paused menus still click
    if (!clickSound) clickSound = Tone("ui.click", engine::audio::Waveform::Square, 1400, 700, 0.045f);
    if (!hoverSound) hoverSound = Tone("ui.hover", engine::audio::Waveform::Sine, 900, 1100, 0.035f);
    // The callback captures this, so the connection is kept and cut in OnDestroy; otherwise a
    // later scene load would call into a destroyed manager.
    sceneLoaded_ = Object().GetEngine().Scenes().sceneLoaded.Connect([this](const std::string&, int) { WireUpButtonsInScene(); });
}

void UIButtonSoundManager::OnDestroy() { sceneLoaded_.Disconnect(); }

void UIButtonSoundManager::Start() { WireUpButtonsInScene(); }

void UIButtonSoundManager::LateUpdate() {
    // Controls made after the scene loaded show up as newly enabled selectables.
    auto* ui = engine::ui::UiSystem::Current();
    if (!ui) return;
    const auto& live = ui->Selectables();
    // Only the count is compared. When it goes from 12 to 15, all 15 controls pass through Wire
    // again, which leaves those already wired as they were.
    if (live.size() == seenSelectables_) return;
    seenSelectables_ = live.size();
    for (engine::ui::Selectable* s : live) Wire(*s);
}

void UIButtonSoundManager::WireUpButtonsInScene() {
    for (engine::ui::Selectable* s : engine::FindObjectsOfType<engine::ui::Selectable>(/*includeInactive=*/true)) Wire(*s);
}

void UIButtonSoundManager::Wire(engine::ui::Selectable& control) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(&control)) {
        // Removed and added again under this manager's key: never twice, however often wired.
        button->onClick.RemoveListenersOf(this);
        button->onClick.AddListener([this] { PlayClickSound(); }, this);
        // Looked for first, so repeated wiring leaves one hook on each button.
        if (!button->GetComponent<UIButtonSoundHook>()) button->Object().AddComponent<UIButtonSoundHook>();
    } else if (!control.GetComponent<UIClickSoundProxy>()) {
        // Added only where none exists, so a proxy with clips or volumes of its own keeps them.
        control.Object().AddComponent<UIClickSoundProxy>();
    }
}

bool UIButtonSoundManager::CanPlayClick() const { return Now() - lastClickTime_ >= clickCooldown; }
bool UIButtonSoundManager::CanPlayHover() const { return hoverCooldown <= 0 || Now() - lastHoverTime_ >= hoverCooldown; }

void UIButtonSoundManager::PlayClip(const engine::audio::AudioClip* clip, float volume) {
    if (engine::audio::AudioSource* source = audioSource.Get()) source->PlayOneShot(clip, volume);
}

void UIButtonSoundManager::PlayClickSound() { PlayCustomClick(clickSound, clickVolume); }

void UIButtonSoundManager::PlayCustomClick(const engine::audio::AudioClip* clip, float volume) {
    // The cooldown is shared by every control and clip. A refused call returns before the time is
    // noted, so rapid clicking does not prolong the silence.
    if (!clip || !audioSource || !CanPlayClick()) return;
    PlayClip(clip, std::clamp(volume, 0.0f, 1.0f));
    lastClickTime_ = Now();
}

void UIButtonSoundManager::PlayHoverSound() { PlayCustomHover(hoverSound, hoverVolume); }

void UIButtonSoundManager::PlayCustomHover(const engine::audio::AudioClip* clip, float volume) {
    if (!clip || !audioSource || !CanPlayHover()) return;
    PlayClip(clip, std::clamp(volume, 0.0f, 1.0f));
    // Hovers keep a time of their own, so a hover sound does not hold back the click that follows
    // it.
    lastHoverTime_ = Now();
}

void UIButtonSoundHook::OnPointerEnter(engine::ui::PointerEventData&) {
    if (UIButtonSoundManager* m = UIButtonSoundManager::Instance()) m->PlayHoverSound();
}

void UIButtonSoundHook::OnSelect(engine::ui::BaseEventData&) {
    if (UIButtonSoundManager* m = UIButtonSoundManager::Instance()) m->PlayHoverSound();
}

}  // namespace game
