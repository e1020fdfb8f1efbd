/*
 * Runs a chest's life from landing to removal. After a short wait it becomes openable, and the
 * player's touch then starts one routine that plays the opening, announces it through ChestOpened,
 * fades the sprite and destroys the object. The registered template supplies the trigger, sounds
 * and animator this needs.
 */
#include "game/meta/ChestController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ChestLook.h"
#include "game/content/HeroLook.h"

namespace game {

// References already set are kept and the rest are looked up on the same object. A chest without
// sound or animator still works.
void ChestController::Start() {
    if (!animator) animator = GetComponent<engine::render::Animator>();
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!spriteRenderer) engine::Log::Warning("Chest has no sprite to show.");
    if (!audioSource) audioSource = GetComponent<engine::audio::AudioSource>();
    if (audioSource && fallSound) audioSource->PlayOneShot(fallSound);
    StartRoutine(BecomeOpenable());
}

engine::Routine ChestController::BecomeOpenable() {
    co_await engine::Wait(minIdleBeforeOpen);
    canBeOpened = true;
}

void ChestController::OnTriggerEnter2D(engine::Collider2D& other) {
    // A touch during the initial wait is ignored, not remembered.
    if (isOpened || !canBeOpened || other.Object().Tag() != "Player") return;
    StartRoutine(Open());
}

engine::Routine ChestController::Open() {
    // Set before the first wait, so touching the chest again during the delay or fade cannot open
    // it twice.
    isOpened = true;
    if (animator) animator->SetTrigger("Open");
    if (audioSource && openSound) audioSource->PlayOneShot(openSound);
    engine::Log::Info("🎁 Сундук открыт!");
    co_await engine::Wait(openDelay);
    ChestOpened.Invoke();
    if (engine::render::SpriteRenderer* sprite = spriteRenderer.Get()) {
        engine::Color c = sprite->GetColor();
        // At 0.25 of a 0.5 second fade the alpha is 0.5. A duration of 0 skips the loop and so the
        // division.
        for (float elapsed = 0; elapsed < fadeDuration; elapsed += engine::Time::deltaTime()) {
            c.a = 1 - elapsed / fadeDuration;
            sprite->SetColor(c);
            co_await engine::NextFrame();
        }
        // The loop stops before writing zero, so full transparency is set here.
        c.a = 0;
        sprite->SetColor(c);
    }
    // Must stay last, as it destroys the object running this routine.
    Object().GetEngine().Destroy(&Object());
}

void RegisterChestTemplate() {
    // Makes repeated registration harmless.
    if (engine::ObjectTemplate::Exists(kChestTemplate)) return;
    engine::ObjectTemplate::Register(kChestTemplate, [](engine::Engine&) {
        content::DefineSortingLayers();
        engine::SceneObject* o = engine::CreateObject(kChestTemplate);
        o->SetTag("Chest");
        auto* sprite = o->AddComponent<engine::render::SpriteRenderer>(content::ChestClosedSprite());
        sprite->SetSortingOrder(5);
        o->AddComponent<engine::render::Animator>(content::ChestAnimatorController());
        o->AddComponent<engine::Body2D>(engine::BodyType2D::Kinematic);
        auto* box = o->AddComponent<engine::BoxCollider2D>(engine::Vec2{1.1f, 0.8f}, engine::Vec2{0, 0.4f});
        // A trigger reports the player's touch without blocking the way.
        box->SetIsTrigger(true);
        auto* audio = o->AddComponent<engine::audio::AudioSource>();
        audio->playOnAwake = false;
        auto* chest = o->AddComponent<ChestController>();
        chest->fallSound = content::ChestFallClip();
        chest->openSound = content::ChestOpenClip();
        chest->audioSource = audio;
        return o;
    });
}

}  // namespace game
