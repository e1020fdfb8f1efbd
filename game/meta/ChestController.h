#pragma once
// The reward chest a won level drops near the hero. It lands, may be opened after a moment,
// and opens when the hero walks onto it: it plays its opening, tells the level (ChestOpened),
// fades out and goes. Only stepping on counts: a hero already standing there when it becomes
// openable steps off and on again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels/LevelManager.h"

namespace engine {
namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio
namespace render {
class Animator;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace game {

class ChestController : public engine::Component, public LevelManager::Chest {
public:
    engine::Ref<engine::render::Animator> animator;
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::audio::AudioSource> audioSource;
    const engine::audio::AudioClip* openSound = nullptr;
    const engine::audio::AudioClip* fallSound = nullptr;
    bool isOpened = false;
    bool canBeOpened = false;
    engine::Event<> ChestOpened;
    float openDelay = 0.5f;           // seconds of game time
    float fadeDuration = 0.3f;        // seconds of game time
    float minIdleBeforeOpen = 1;      // seconds of game time

    engine::Event<>& ChestOpenedEvent() override { return ChestOpened; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine BecomeOpenable();
    engine::Routine Open();
};

// Registers the "Chest" template (safe to call more than once).
void RegisterChestTemplate();
inline constexpr const char* kChestTemplate = "Chest";

}  // namespace game
