/*
 * Builds the hero, its effect objects and its touch controls in code. RegisterHeroTemplates files
 * the builders under their names, effects before the hero, and BuildHero looks the effects up by
 * name to hand them to PlayerMovement. Many steps in BuildHero use a component made earlier, so
 * their order matters. MakeHeroControls is a separate step that needs a living PlayerMovement,
 * since it writes the joystick, button and ring into it.
 */
#include "game/player/HeroTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/ElectricParticlesController.h"
#include "game/abilities/HeroAbilityTemplates.h"
#include "game/abilities/LightningLineController.h"
#include "game/content/HeroWeaponLooks.h"
#include "game/abilities/DogTemplates.h"
#include "game/abilities/PulseTemplates.h"
#include "game/content/HeroLook.h"
#include "game/player/DashButton.h"
#include "game/player/KestroJoystick.h"
#include "game/meta/CharacterCatalog.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkinManager.h"
#include "game/player/ShieldTemplates.h"
#include "game/ui/CanvasFocusKeeper.h"
#include "game/ui/UiText.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::render::ParticleSystem;
using engine::render::SpriteRenderer;

constexpr float kHeroRadius = 0.34f;  // world units
// kg. It sets how far every knockback carries the hero: an impulse I moves it at I / mass for
// the knockback's time, so a burning footprint's 100 over half a second pushes it 2.5 units,
// clear of the footprint without throwing it across the arena. It also keeps the swarm from
// shoving the hero about.
constexpr float kHeroMass = 20;
constexpr int kFirstGameLayer = 12;   // the engine names 0..11

// The parent is set before the local position, so local is measured from the parent.
SceneObject* Child(SceneObject& parent, const char* name, Vec3 local) {
    SceneObject* o = engine::CreateObject(name);
    o->GetTransform().SetParent(&parent.GetTransform(), false);
    o->GetTransform().SetLocalPosition(local);
    return o;
}

// Puffs kicked up at the feet while running: world space, so they stay behind.
ParticleSystem* GroundParticles(SceneObject& hero, const char* name, Color colour, float size) {
    // kHeroFeet is the distance from the hero's centre down to its feet, hence the minus sign; the
    // emitter sits 0.04 above that. With feet at 0.5 it would be at y = -0.46.
    auto* p = Child(hero, name, {0, -content::kHeroFeet + 0.04f, 0})->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->simulationSpace = ParticleSystem::Space::World;
    p->emissionRate = 16;
    p->startLifetime = 0.45f;
    p->lifetimeVariation = 0.3f;
    p->startSpeed = 0.55f;
    p->speedVariation = 0.5f;
    p->startSize = size;
    p->sizeVariation = 0.35f;
    // A puff grows while it fades: dust starts around 0.14 wide and ends near 0.25 (0.14 * 1.8)
    // with no alpha left.
    p->endSizeFactor = 1.8f;
    p->startColor = colour;
    p->endAlphaFactor = 0;
    p->direction = 90;
    p->spread = 150;
    p->shapeRadius = 0.16f;
    p->drag = 2;
    // At 16 puffs a second living about 0.45 s, some 7 are alive at once, well under the cap of
    // 48.
    p->SetMaxParticles(48);
    p->SetSortingLayer(content::kShadowSortingLayer);
    p->SetSortingOrder(5);
    return p;
}

SceneObject* BuildHero(engine::Engine&) {
    // Each builder here defines the sorting layers itself, so it does not depend on another
    // builder having run first.
    content::DefineSortingLayers();
    SceneObject* hero = engine::CreateObject("Hero");
    hero->SetTag("Player");
    hero->SetLayer(PlayerLayer());

    auto* body = hero->AddComponent<engine::Body2D>();
    // Bumps against other bodies would otherwise turn the hero, and its children with it.
    body->SetFreezeRotation(true);
    body->SetMass(kHeroMass);
    hero->AddComponent<engine::CircleCollider2D>(kHeroRadius);

    auto* sprite = hero->AddComponent<SpriteRenderer>(content::HeroBodySprite());
    sprite->SetSortingOrder(10);  // over insects at the same height
    hero->AddComponent<engine::render::Animator>(content::HeroAnimatorController());

    auto* shadow = Child(*hero, "Shadow", {0, -content::kHeroFeet, 0})->AddComponent<SpriteRenderer>(content::HeroShadowSprite());
    shadow->SetSortingLayer(content::kShadowSortingLayer);

    auto* footsteps = hero->AddComponent<engine::audio::AudioSource>();
    footsteps->playOnAwake = false;
    footsteps->volume = 0.5f;
    footsteps->clip = content::FootstepClip();

    auto* move = hero->AddComponent<PlayerMovement>();
    move->rb = body;
    move->animator = hero->GetComponent<engine::render::Animator>();
    move->footstepAudioSource = footsteps;
    move->allSpriteRenderers = {sprite};
    move->dustParticles = GroundParticles(*hero, "DustParticles", content::kDustColor, 0.14f);
    move->waterParticles = GroundParticles(*hero, "WaterParticles", content::kWaterColor, 0.12f);
    move->snowParticles = GroundParticles(*hero, "SnowParticles", content::kSnowColor, 0.1f);

    // Flame streaks left behind during a hyper dash.
    auto* dash = Child(*hero, "DashParticles", {})->AddComponent<ParticleSystem>();
    dash->playOnAwake = false;
    dash->simulationSpace = ParticleSystem::Space::World;
    dash->SetSprite(content::DashStreakSprite());
    dash->emissionRate = 70;
    dash->startLifetime = 0.3f;
    dash->startSpeed = 0.2f;
    dash->startSize = 0.6f;
    dash->endSizeFactor = 0.3f;
    dash->startColor = {1, 0.75f, 0.3f, 0.9f};
    dash->endAlphaFactor = 0;
    dash->shapeRadius = 0.25f;
    dash->SetMaxParticles(64);
    dash->SetSortingLayer(content::kShadowSortingLayer);
    dash->SetSortingOrder(8);
    move->dashParticles = dash;

    // Sparks crackling around the hero while it accelerates.
    auto* electric = Child(*hero, "ElectricParticles", Vec3(move->electricParticlesOffset))->AddComponent<ParticleSystem>();
    // The child's place comes from PlayerMovement's own electricParticlesOffset, so the movement
    // has to exist before the sparks are built.
    electric->playOnAwake = false;
    electric->SetSprite(content::SparkSprite());
    electric->emissionRate = 24;
    electric->startLifetime = 0.3f;
    electric->lifetimeVariation = 0.4f;
    electric->startSpeed = 1.2f;
    electric->startSize = 0.22f;
    electric->sizeVariation = 0.5f;
    electric->endSizeFactor = 0.2f;
    electric->startColor = content::kElectricColor;
    // About half a turn in radians, so the sparks do not all point the same way.
    electric->rotationVariation = 3.14f;
    electric->shapeRadius = 0.35f;
    // Even at the controller's 40 a second, sparks of about 0.3 s keep some 12 alive, under the
    // cap of 32.
    electric->SetMaxParticles(32);
    electric->SetSortingLayer(content::kEffectSortingLayer);
    move->electricParticles = electric;
    auto* crackle = electric->Object().AddComponent<ElectricParticlesController>();
    crackle->electricParticles = electric;
    crackle->targetRateOverTime = 40;  // a light crackle: the hero stays readable at full speed
    crackle->playerMovement = move;

    // These lookups go by name, so RegisterHeroTemplates must have registered the four effects
    // before a hero is built.
    move->accelerationEffect = engine::ObjectTemplate::Find(kHeroAccelerationEffect);
    move->hitEffect = engine::ObjectTemplate::Find(kHeroHitEffect);
    move->lightningHitEffect = engine::ObjectTemplate::Find(kHeroLightningHit);
    move->lightningLine = engine::ObjectTemplate::Find(kHeroLightningLine);

    // The three weapon objects; the skin manager switches on the chosen character's one.
    SceneObject* fireball = AttachFireball(*hero);
    SceneObject* iceSword = AttachIceSword(*hero);
    SceneObject* claws = AttachClaws(*hero);
    auto* skins = hero->AddComponent<PlayerSkinManager>();
    skins->availableCharacters = CharacterCatalog::All();
    skins->spriteRenderer = sprite;
    skins->fireball = fireball;
    skins->iceSword = iceSword;
    skins->claws = claws;
    AddHeroHealth(*hero);   // health, the four shields and their sounds
    AttachHeroAbilities(*hero);  // the smoke clouds and the yogurt clones
    AttachPulseLaunchers(*hero);  // the AoE ring and the mint wave, idle until their skills
    AttachDogSummoner(*hero);     // the dogs, idle until a dog skill
    return hero;
}

// Shared by the aura and the two bursts, which differ in sprite and scale: the hit and lightning
// bursts use the same sprite at 0.9 and 0.7. The scale leaves z at 1.
SceneObject* BuildEffectSprite(const char* name, engine::render::Sprite sprite, float scale) {
    content::DefineSortingLayers();
    SceneObject* o = engine::CreateObject(name);
    o->GetTransform().SetLocalScale({scale, scale, 1});
    auto* sr = o->AddComponent<SpriteRenderer>(std::move(sprite));
    sr->SetSortingLayer(content::kEffectSortingLayer);
    return o;
}

SceneObject* BuildLightningLine(engine::Engine&) {
    content::DefineSortingLayers();
    SceneObject* o = engine::CreateObject(kHeroLightningLine);
    auto* line = o->AddComponent<engine::render::LineRenderer>();
    line->SetSprite(content::LightningSprite());
    line->textureMode = engine::render::LineRenderer::TextureMode::Tile;
    // In Tile mode the texture repeats every 0.9 units, so a bolt 3.6 units long shows four tiles
    // instead of one stretched picture.
    line->tileLength = 0.9f;
    line->SetWidth(0.45f);
    line->SetSortingLayer(content::kEffectSortingLayer);
    line->SetPositionCount(2);
    auto* bolt = o->AddComponent<LightningLineController>();
    bolt->lineRenderer = line;
    bolt->textures = content::LightningFrames();
    return o;
}

}  // namespace

// The first call claims the lowest unnamed layer from 12 up; later calls find it by name and
// return the same number. If 12 and 13 are taken, the hero gets 14. With no free slot the result
// is 0, which is one of the engine's own layers.
int PlayerLayer() {
    int layer = engine::Layers::NameToLayer("Player");
    if (layer >= 0) return layer;
    for (int l = kFirstGameLayer; l < engine::Layers::kCount; ++l) {
        if (engine::Layers::LayerToName(l).empty()) {
            engine::Layers::Define(l, "Player");
            return l;
        }
    }
    return 0;
}

void RegisterHeroTemplates() {
    // The hero is registered last, so finding its template means the effects are registered too.
    // Keep it last when adding templates.
    if (engine::ObjectTemplate::Exists(kHeroTemplate)) return;
    engine::ObjectTemplate::Register(kHeroAccelerationEffect, [](engine::Engine&) {
        return BuildEffectSprite(kHeroAccelerationEffect, content::AccelerationAuraSprite(), 0.55f);
    });
    // Bursts and bolts are pooled, so spent ones can be used again; the aura and the hero are
    // registered without a pool.
    engine::ObjectTemplate::RegisterPooled(kHeroHitEffect, [](engine::Engine&) {
        return BuildEffectSprite(kHeroHitEffect, content::HitBurstSprite(), 0.9f);
    });
    engine::ObjectTemplate::RegisterPooled(kHeroLightningHit, [](engine::Engine&) {
        return BuildEffectSprite(kHeroLightningHit, content::HitBurstSprite(), 0.7f);
    });
    engine::ObjectTemplate::RegisterPooled(kHeroLightningLine, BuildLightningLine);
    engine::ObjectTemplate::Register(kHeroTemplate, BuildHero);
}

SceneObject* MakeHeroControls(PlayerMovement& movement) {
    namespace ui = engine::ui;
    // Pointer events need an event system; one that already exists is kept.
    if (!ui::EventSystem::Current()) ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("HeroControls", 5);
    canvas->Object().AddComponent<NoKeyboardFocus>();  // touch controls; their keys are their own

    // The joystick takes presses anywhere on the screen that nothing above it takes.
    ui::RectTransform* areaRect = ui::MakeRect(canvas->Object(), "Joystick");
    areaRect->StretchToParent();
    SceneObject* area = &areaRect->Object();
    // The image is invisible but still takes presses for the whole area, so the joystick works
    // while its base and knob are hidden.
    area->AddComponent<ui::Image>()->color = Color::Clear();
    ui::Image* base = ui::MakeImage(*area, "Background", {1, 1, 1, 0.16f});
    base->cornerRadius = 1000;
    base->outlineWidth = 5;
    base->outlineColor = {1, 0.85f, 0.6f, 0.45f};
    // Neither base nor knob catches the pointer, so a press on them still reaches the area that
    // carries KestroJoystick.
    base->raycastTarget = false;
    ui::Image* knob = ui::MakeImage(*area, "Handle", {1, 0.8f, 0.5f, 0.55f});
    knob->cornerRadius = 1000;
    knob->raycastTarget = false;
    auto* stick = area->AddComponent<KestroJoystick>();
    // KestroJoystick switches these two images on and off with the press; the area's own image
    // stays on.
    stick->background = base;
    stick->handle = knob;
    stick->Joystick().radius = 110;

    // The dash button: a round face with an amber ring that fills while the dash cools down.
    ui::Button* button = ui::MakeButton(canvas->Object(), UiText("Hud_Dash"));
    auto* rt = button->GetComponent<ui::RectTransform>();
    // The 210 size sets the numbers below: half of it is the face's corner radius of 105, and the
    // ring, inset 10 on each side, is 190 wide with a radius of 95. Both come out as circles.
    rt->Place({1, 1}, {-90, -90}, {210, 210});
    // One word on one line, whichever language: it fits the face, the button's padding aside.
    if (auto* label = button->Object().GetComponentInChildren<ui::Text>()) label->wrap = false;
    auto* face = button->GetComponent<ui::Image>();
    face->cornerRadius = 105;
    ui::Image* ring = ui::MakeImage(button->Object(), "Cooldown", ui::UiTheme::Default().accent);
    ring->GetComponent<ui::RectTransform>()->StretchToParent(10, 10, 10, 10);
    ring->type = ui::Image::Type::Filled;
    ring->fillMethod = ui::Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->cornerRadius = 95;
    ring->color.a = 0.45f;
    // The ring covers the face, so it must let clicks through to the button.
    ring->raycastTarget = false;
    ring->GetTransform().SetSiblingIndex(0);  // under the label
    // DashButton looks for its Button on its own object, so it has to be added here and not on the
    // canvas.
    button->Object().AddComponent<DashButton>();

    movement.joystick = stick;
    movement.dashButton = button;
    movement.dashCooldownImage = ring;
    // Called last, once the movement holds the button and the ring.
    movement.UpdateDashButtonState();
    return &canvas->Object();
}

}  // namespace game
