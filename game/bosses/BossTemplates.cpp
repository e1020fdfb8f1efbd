/*
 * Assembles the beetle boss from named templates. RegisterBossTemplates ties each name to a
 * builder, and the builders refer to one another by name through Named, looked up when a builder
 * runs. The dormant boss holds the three phase templates; each phase template in turn holds the
 * effects, sounds and projectiles its controller needs. BuildBossPhaseBody and AddBossSource are
 * the pieces shared with other bosses. A name must be spelt the same where it is registered and
 * where it is looked up, since nothing else links the two.
 */
#include "game/bosses/BossTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/BossHazardMark.h"
#include "game/bosses/BossRividiController.h"
#include "game/bosses/BossRividiStep.h"
#include "game/bosses/DadadadTemplates.h"
#include "game/bosses/RividiPhase03Controller.h"
#include "game/bosses/RividiPhase1Controller.h"
#include "game/bosses/RividiPhase2Controller.h"
#include "game/content/EnemyEffects.h"
#include "game/content/HeroLook.h"
#include "game/content/RividiLook.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;

// World units: the beetle's shell, long across and short up and down, as it is drawn.
constexpr engine::Vec2 kBodySize{3.0f, 1.9f};
constexpr float kBodyMass = 200;      // kg: the hero (20) and the insects do not stop it
constexpr float kWakeRadius = 3.5f;   // world units around the dormant boss
// The spit flies slowly enough to be seen and side-stepped, and far enough to cross the view.
constexpr float kSpitSpeed = 10;      // world units per second
// At 10 units per second this carries the spit 16 units.
constexpr float kSpitLifetime = 1.6f; // seconds

ObjectTemplate Named(const char* name) { return ObjectTemplate::Find(name); }

// The phases share one shell and mass, so they collide alike whichever is active. Direction and
// offset keep the defaults of BossPhaseShape: a horizontal capsule centred on the object's origin.
SceneObject* PhaseBody(engine::Engine& e, const char* name, std::shared_ptr<const engine::render::AnimatorController> machine) {
    return BuildBossPhaseBody(e, name, content::RividiBodySprite(), std::move(machine), {.size = kBodySize, .mass = kBodyMass});
}

engine::audio::AudioSource* AddSource(SceneObject& o) { return AddBossSource(o); }

SceneObject* BuildPhase0(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "RividiPhase0", content::RividiChargeAnimator());
    const content::RividiSounds sounds = content::RividiSoundClips();
    // The run sound has a source of its own with its clip already set, so starting or stopping it
    // does not disturb the single sounds played through the other source.
    auto* run = AddSource(*o);
    run->clip = sounds.run;
    auto* sfx = AddSource(*o);
    auto* phase = o->AddComponent<RividiPhase1Controller>();
    phase->runAudioSource = run;
    phase->sfxSource = sfx;
    phase->chargeWarningEffect = Named("RividiWarning");
    phase->chargeWarningClip = sounds.snort;
    return o;
}

SceneObject* BuildPhase1(engine::Engine& e) {
    // Dynamic like the others, though it only moves by its jump: the hero's bullets are
    // kinematic, and two kinematic bodies never touch.
    SceneObject* o = PhaseBody(e, "RividiPhase1", content::RividiJumpAnimator());
    SceneObject* mouth = e.CreateObject("ShotPoint");
    // The mouth is a child of the body and moves with it. Its position is set after the parenting
    // because it is local: 1.5 units is half the shell's length of 3, which puts the mouth at the
    // right-hand end.
    mouth->GetTransform().SetParent(&o->GetTransform(), false);
    mouth->GetTransform().SetLocalPosition({1.5f, 0, 0});
    const content::RividiSounds sounds = content::RividiSoundClips();
    auto* phase = o->AddComponent<RividiPhase2Controller>();
    phase->sfxSource = AddSource(*o);
    phase->jumpClip = sounds.jump;
    phase->landClip = sounds.land;
    phase->landingMarkPrefab = Named("RividiLandingMark");
    phase->jumpEffectPrefab = Named("RividiJumpDust");
    phase->landEffectPrefab = Named("RividiShockwave");
    phase->projectilePrefab = Named("BossBullet");
    phase->shotPoint = mouth;
    return o;
}

SceneObject* BuildPhase2(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "RividiPhase2", content::RividiDashAnimator());
    const content::RividiSounds sounds = content::RividiSoundClips();
    auto* phase = o->AddComponent<RividiPhase03Controller>();
    phase->sfxSource = AddSource(*o);
    phase->jumpStartClip = sounds.dashStart;
    phase->jumpLoopClip = sounds.dashLoop;
    phase->hitEffectPrefab = Named("RividiDashHit");
    phase->stepPrefab = Named("BossRividiStep");
    // The same warning effect and snort as in RividiPhase0; changing that template or clip changes
    // the sign for both charges.
    phase->dashWarningEffect = Named("RividiWarning");
    phase->dashWarningClip = sounds.snort;
    // Burning, it glows.
    if (auto* sr = o->GetComponent<engine::render::SpriteRenderer>()) sr->SetColor({1, 0.82f, 0.7f, 1});
    return o;
}

SceneObject* BuildStep(engine::Engine& e) {
    SceneObject* o = e.CreateObject("BossRividiStep");
    // A trigger reports the hero's entry to BossRividiStep without standing in the way; a solid
    // collider would block the hero instead.
    o->AddComponent<engine::CircleCollider2D>(0.4f)->SetIsTrigger(true);
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(content::RividiFootprintSprite());
    sr->SetSortingOrder(content::kGroundEffectOrder);
    o->AddComponent<BossRividiStep>();
    // The marked circle reaches 0.2 units past the collider's radius of 0.4. The two numbers are
    // set apart, so a change to one needs a look at the other.
    o->AddComponent<BossHazardMark>()->radius = 0.6f;
    return o;
}

SceneObject* BuildBullet(engine::Engine& e) {
    SceneObject* o = e.CreateObject("BossBullet");
    o->AddComponent<engine::CircleCollider2D>(0.35f)->SetIsTrigger(true);
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(content::RividiSpitSprite());
    sr->SetSortingOrder(content::kOverlayEffectOrder);
    auto* trail = o->AddComponent<engine::render::ParticleSystem>();
    trail->playOnAwake = false;
    // 40 particles a second, each living 0.3 s, keep about 12 alive at once, which fits under the
    // cap of 16 below. A higher rate or longer life needs a higher cap, or the trail gets gaps.
    trail->emissionRate = 40;
    trail->startColor = {1, 0.45f, 0.1f, 0.85f};
    trail->startSpeed = 0.3f;
    trail->startSize = 0.28f;
    trail->endSizeFactor = 0.2f;
    trail->endAlphaFactor = 0;
    trail->startLifetime = 0.3f;
    // In world space the particles stay where they were emitted and stretch out behind the moving
    // spit; in local space they would travel along with it.
    trail->simulationSpace = engine::render::ParticleSystem::Space::World;
    trail->SetMaxParticles(16);
    // One below the spit's own order, so the trail is drawn behind it.
    trail->SetSortingOrder(content::kOverlayEffectOrder - 1);
    // Not made with AddSource, since that turns playOnAwake off and this sound belongs to the
    // moment the spit appears.
    auto* voice = o->AddComponent<engine::audio::AudioSource>();
    voice->clip = content::RividiSoundClips().spit;  // heard as it leaves the mouth
    auto* bullet = o->AddComponent<BossBullet>();
    bullet->speed = kSpitSpeed;
    bullet->lifetime = kSpitLifetime;
    bullet->hitEffect = Named("RividiSpitHit");
    bullet->splashEffect = Named("RividiSpitSplash");
    bullet->trailEffect = trail;
    return o;
}

SceneObject* BuildRividi(engine::Engine& e) {
    SceneObject* o = e.CreateObject("Rividi");
    // Neither tagged "Boss" nor on the "Boss" layer: weapons must not find the dormant boss.
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(content::RividiBodySprite());
    sr->SetSortingOrder(content::kCreatureOrder + 1);
    sr->SetColor({0.75f, 0.7f, 0.72f, 1});  // asleep, a little dull
    o->AddComponent<engine::render::Animator>(
        engine::render::AnimatorController::PoseLoop("RividiSleep", {engine::render::ProceduralPose::Kind::Squash, 0.04f, 1, 0}, 3));
    // The wake zone, centred on the sleeping boss. As a trigger it lets the hero walk in rather
    // than stopping them at its edge.
    o->AddComponent<engine::CircleCollider2D>(kWakeRadius)->SetIsTrigger(true);
    auto* boss = o->AddComponent<BossRividiController>();
    // The position in this list is the phase index. Template numbers run one below the class
    // numbers: RividiPhase0 carries RividiPhase1Controller, RividiPhase1 carries
    // RividiPhase2Controller and RividiPhase2 carries RividiPhase03Controller.
    boss->phases = {Named("RividiPhase0"), Named("RividiPhase1"), Named("RividiPhase2")};
    boss->bossAppearEffect = Named("RividiAppearEffect");
    boss->phase01ChangeEffect = Named("RividiPhaseChange");
    boss->phase02ChangeEffect = Named("RividiFinalPhase");
    boss->bossDieEffect = Named("RividiDeath");
    return o;
}

}  // namespace

SceneObject* BuildBossPhaseBody(engine::Engine& e, const char* name, engine::render::Sprite sprite,
                                std::shared_ptr<const engine::render::AnimatorController> machine, const BossPhaseShape& shape) {
    SceneObject* o = e.CreateObject(name);
    // Tag and layer are what weapons look for. They belong on the phase body, which takes the
    // hits, and the dormant Rividi has neither.
    o->SetTag("Boss");
    o->SetLayer(engine::Layers::NameToLayer("Boss"));
    // No body type is set here: the default is relied on to be dynamic, which the hero's kinematic
    // bullets need in order to touch it.
    auto* body = o->AddComponent<engine::Body2D>();
    // Without this, a hit or a shove away from the centre would spin the capsule and the sprite
    // with it.
    body->SetFreezeRotation(true);
    body->SetMass(shape.mass);
    o->AddComponent<engine::CapsuleCollider2D>(shape.size, shape.direction, shape.offset);
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(std::move(sprite));
    sr->SetSortingOrder(content::kCreatureOrder + 1);
    o->AddComponent<engine::render::Animator>(std::move(machine));
    return o;
}

engine::audio::AudioSource* AddBossSource(SceneObject& o) {
    auto* src = o.AddComponent<engine::audio::AudioSource>();
    // Otherwise a clip assigned by the builder could sound as soon as the object wakes, before its
    // phase asks for it.
    src->playOnAwake = false;
    return src;
}

void RegisterBossTemplates() {
    // Called ahead of the early return, so it runs on every call and has to cope with repeats by
    // itself.
    RegisterDadadadTemplates();
    // The boss's own template is registered last, so finding it means the whole Rividi set is in
    // place, and a repeated call stops here. Keep it last: registered earlier, it would vouch for
    // templates not yet there.
    if (ObjectTemplate::Exists(kBossRividiTemplate)) return;
    content::DefineSortingLayers();
    ObjectTemplate::Register("RividiAppearEffect", content::BuildRividiAppearEffect);
    ObjectTemplate::Register("RividiPhaseChange", content::BuildRividiPhaseChangeEffect);
    ObjectTemplate::Register("RividiFinalPhase", content::BuildRividiFinalPhaseEffect);
    ObjectTemplate::Register("RividiDeath", content::BuildRividiDeathEffect);
    ObjectTemplate::Register("RividiWarning", content::BuildRividiWarning);
    // The look comes from the content builder and the hazard circle is added on top, so the
    // drawing carries no damage figures.
    ObjectTemplate::Register("RividiLandingMark", [](engine::Engine& e) {
        SceneObject* mark = content::BuildRividiLandingMark(e);
        // Where the slam will hit: its damage circle, one unit below the landing point.
        auto* hazard = mark->AddComponent<BossHazardMark>();
        // With the offset of one unit down, a radius of 2.2 covers from 3.2 units below the
        // landing point to 1.2 above it. Both numbers have to follow the slam's own damage circle
        // if that changes.
        hazard->radius = 2.2f;
        hazard->offset = {0, -1};
        return mark;
    });
    ObjectTemplate::Register("RividiJumpDust", content::BuildRividiJumpDust);
    ObjectTemplate::Register("RividiShockwave", content::BuildRividiShockwave);
    ObjectTemplate::Register("RividiDashHit", content::BuildRividiDashHit);
    ObjectTemplate::Register("RividiSpitHit", content::BuildRividiSpitHit);
    ObjectTemplate::Register("RividiSpitSplash", content::BuildRividiSpitSplash);
    ObjectTemplate::Register("BossRividiStep", BuildStep);
    ObjectTemplate::Register("BossBullet", BuildBullet);
    ObjectTemplate::Register("RividiPhase0", BuildPhase0);
    ObjectTemplate::Register("RividiPhase1", BuildPhase1);
    ObjectTemplate::Register("RividiPhase2", BuildPhase2);
    ObjectTemplate::Register(kBossRividiTemplate, BuildRividi);
}

}  // namespace game
