#pragma once
// The one player of the menus' click and hover sounds. It survives scene loads and gives
// every button of a scene a click sound and a hover sound: once when it starts, after every
// scene load, and for controls that appear later (a shop's list, a level-up's cards). Wiring
// is idempotent, so a reload never makes a button click twice. Cooldowns run on real time,
// so paused menus sound the same.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {
class Selectable;
}

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace game {

class UIButtonSoundManager : public engine::Component {
public:
    const engine::audio::AudioClip* clickSound = nullptr;  // null: the game's own tick
    float clickVolume = 1;
    const engine::audio::AudioClip* hoverSound = nullptr;  // null: the game's own soft blip
    float hoverVolume = 0.5f;
    float clickCooldown = 0.3f;  // real seconds
    float hoverCooldown = 0;     // real seconds; 0 = none
    engine::Ref<engine::audio::AudioSource> audioSource;

    static UIButtonSoundManager* Instance();
    // The instance, made (persistent) when there is none.
    static UIButtonSoundManager& EnsureExists();

    void PlayClickSound();
    void PlayHoverSound();
    void PlayCustomClick(const engine::audio::AudioClip* clip, float volume);
    void PlayCustomHover(const engine::audio::AudioClip* clip, float volume);
    bool CanPlayClick() const;
    bool CanPlayHover() const;
    // Every button of the scene, inactive ones too; other controls get a click-sound proxy.
    void WireUpButtonsInScene();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Wire(engine::ui::Selectable& control);
    void PlayClip(const engine::audio::AudioClip* clip, float volume);

    double lastClickTime_ = -999;
    double lastHoverTime_ = -999;
    engine::Connection sceneLoaded_;
    std::size_t seenSelectables_ = 0;
};

// Asks the sound manager for the hover sound when the pointer enters the button or the
// keyboard selects it.
class UIButtonSoundHook : public engine::Component, public engine::ui::IPointerEnterHandler, public engine::ui::ISelectHandler {
public:
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnSelect(engine::ui::BaseEventData& e) override;
};

}  // namespace game
