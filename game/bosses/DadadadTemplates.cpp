/*
 * Builds the objects of the Dadadad fight in code and registers each builder under a name. The
 * boss, phase and tentacle builders reach other templates only through those names, which Named
 * looks up and the builders store in the controllers' public fields. Holes and tentacles are
 * children of the boss, so wherever the boss is placed its arena goes along; the phases are
 * separate objects that the boss gets as templates. The builders assemble components and hand over
 * clips, templates and points, while the behaviour lives in the controllers.
 */
#include "game/bosses/DadadadTemplates.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossDadadadController.h"
#include "game/bosses/BossHazardMark.h"
#include "game/bosses/BossTemplates.h"
#include "game/bosses/BossLure.h"
#include "game/bosses/DadadadPhase1Controller.h"
#include "game/bosses/DadadadPhase2Controller.h"
#include "game/bosses/DadadadPhase3Controller.h"
#include "game/bosses/TentacleController.h"
#include "game/bosses/WaterBeamController.h"
#include "game/content/BossLookKit.h"
#include "game/content/DadadadLook.h"
#include "game/content/EnemyEffects.h"
#include "game/content/HeroLook.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;
using engine::Vec2;

// World units from the boss (its first hole) to the others.
constexpr Vec2 kHoles[] = {{0, 0}, {-7, -0.5f}, {7, -0.5f}, {0.3f, -4.5f}};
// The tentacles' roots along the field's lower edge and the way each lashes (degrees from up).
struct TentacleSpot {
    // Local to the boss, like kHoles, since BuildTentacle makes the tentacle its child.
    Vec2 root;
    float angle;
};
// The roots stand 4 units apart from -9.5 to 6.5 and the last follows 3.5 further on, at 10. The
// angles alternate in sign, so neighbours lean opposite ways. An entry added here becomes one more
// tentacle without other changes.
constexpr TentacleSpot kTentacles[] = {{{-9.5f, -5.8f}, -20}, {{-5.5f, -5.9f}, 10}, {{-1.5f, -5.8f}, -10},
                                       {{2.5f, -5.9f}, 15},      {{6.5f, -5.8f}, -5}, {{10, -5.9f}, 20}};
constexpr float kWakeRadius = 3;            // world units around the first hole
constexpr float kBodyMass = 5000;           // kg: it sits in its hole, whatever leans on it
constexpr Vec2 kBodySize{1.3f, 3.0f};       // the upright grub
constexpr float kBeamTileLength = 2;        // world units per repeat of the beam's texture

// Called from inside the builders, so a name is looked up when its builder runs.
// RegisterDadadadTemplates registers the names a builder asks for before that builder itself.
ObjectTemplate Named(const char* name) { return ObjectTemplate::Find(name); }

// Position and angle (degrees) are set after the parent, as local values, so `at` counts from the
// parent and turns with it.
SceneObject* Child(engine::Engine& e, SceneObject& parent, const char* name, Vec2 at, float angle = 0) {
    SceneObject* o = e.CreateObject(name);
    o->GetTransform().SetParent(&parent.GetTransform(), false);
    o->GetTransform().SetLocalPosition(engine::Vec3(at));
    o->GetTransform().SetLocalRotation(angle);
    return o;
}

// Every phase stands up out of its hole.
SceneObject* PhaseBody(engine::Engine& e, const char* name, content::BossMachine machine) {
    // The capsule is raised by half its height so that its lower end rests on the object's origin:
    // 3 units high, its centre lies 1.5 up and it spans 0 to 3 above the hole.
    return BuildBossPhaseBody(e, name, content::DadadadBodySprite(), std::move(machine),
                              {.size = kBodySize, .direction = engine::CapsuleDirection2D::Vertical,
                               .offset = {0, kBodySize.y / 2}, .mass = kBodyMass});
}

// Template numbers start at 0 and controller numbers at 1, so DadadadPhase0 carries
// DadadadPhase1Controller, and the other two are shifted in the same way.
SceneObject* BuildPhase0(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "DadadadPhase0", content::DadadadBiteAnimator());
    auto* phase = o->AddComponent<DadadadPhase1Controller>();
    phase->sfxSource = AddBossSource(*o);
    phase->attackClip = content::DadadadSoundClips().bite;
    auto* lure = o->AddComponent<BossLure>();
    // Copied from the controller, so a new default for attackRange reaches the lure without a
    // second number to keep in step.
    lure->radius = phase->attackRange;
    lure->SetEnabled(false);  // until it blocks
    return o;
}

SceneObject* BuildPhase1(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "DadadadPhase1", content::DadadadSprayAnimator());
    const content::DadadadSounds sounds = content::DadadadSoundClips();
    auto* phase = o->AddComponent<DadadadPhase2Controller>();
    phase->sfxSource = AddBossSource(*o);
    // A second source, so that the beam's loop and the phase's other sounds do not share one.
    phase->loopSource = AddBossSource(*o);
    phase->beamLoopClip = sounds.beamLoop;
    phase->precastClip = sounds.precast;
    phase->waterBeamPrefab = Named("DadadadWaterBeam");
    phase->waterBeamEffectPrefab = Named("DadadadBeamEffect");
    // The mouth; the beams leave along its -y, so the fans spray down across the field.
    phase->beamSpawnPoint = Child(e, *o, "BeamSpawnPoint", {0, content::kDadadadMouthHeight});
    return o;
}

SceneObject* BuildPhase2(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "DadadadPhase2", content::DadadadHopAnimator());
    const content::DadadadSounds sounds = content::DadadadSoundClips();
    auto* phase = o->AddComponent<DadadadPhase3Controller>();
    phase->sfxSource = AddBossSource(*o);
    phase->appearClip = sounds.appear;
    phase->disappearClip = sounds.disappear;
    // Angry and flushed.
    if (auto* sr = o->GetComponent<engine::render::SpriteRenderer>()) sr->SetColor({1, 0.82f, 0.86f, 1});
    return o;
}

SceneObject* BuildWaterBeam(engine::Engine& e) {
    SceneObject* o = e.CreateObject("DadadadWaterBeam");
    auto* line = o->AddComponent<engine::render::LineRenderer>();
    line->SetSprite(content::WaterBeamTile());
    // The texture repeats instead of stretching: a beam 10 units long shows it five times.
    line->tileLength = kBeamTileLength;
    line->SetSortingOrder(content::kCreatureOrder);  // under the grub it gushes from
    o->AddComponent<engine::BoxCollider2D>();
    o->AddComponent<WaterBeamController>();
    return o;
}

// The index serves only the object's name; place and lean come from the spot.
SceneObject* BuildTentacle(engine::Engine& e, SceneObject& boss, const TentacleSpot& spot, int index) {
    const std::string name = "Tentacle" + std::to_string(index);
    SceneObject* o = Child(e, boss, name.c_str(), spot.root, spot.angle);
    // The line runs straight up the tentacle's own y axis. Child has already turned the object by
    // the spot's angle, so the points must not be turned again.
    o->AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {0, content::kTentacleReach}});
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>();
    sr->SetSortingOrder(content::kCreatureOrder);
    o->AddComponent<engine::render::Animator>(content::TentacleAnimator());
    // A child of its own, because the streak needs a sprite and a sorting order apart from the
    // tentacle's.
    SceneObject* streak = Child(e, *o, "Streak", {});
    streak->AddComponent<engine::render::SpriteRenderer>(content::TentacleStreakSprite())->SetSortingOrder(content::kGroundEffectOrder);
    auto* tentacle = o->AddComponent<TentacleController>();
    tentacle->attackEffectPrefab = Named("TentacleSplash");
    // The tip sits at the far end of the edge collider. Both take kTentacleReach, so they stay
    // together when the reach changes.
    tentacle->effectSpawnPoint = Child(e, *o, "Tip", {0, content::kTentacleReach});
    // Its reach, for whoever keeps out of harm's way: a circle over the middle of its line.
    auto* mark = o->AddComponent<BossHazardMark>();
    // Half the reach plus a margin of 0.2. With a reach of 4, for example, the radius would be 2.2
    // around a point 2 units up the line, which covers the line and 0.2 beyond either end.
    mark->radius = content::kTentacleReach * 0.5f + 0.2f;
    // Turned by the spot's angle here, so the offset is given along the boss's axes and not the
    // tentacle's own.
    mark->offset = engine::math::Rotate({0, content::kTentacleReach * 0.5f}, spot.angle);
    // Every tentacle is built together with the boss but starts inactive, and takes no part in the
    // scene until something switches it on.
    o->SetActive(false);
    return o;
}

SceneObject* BuildDadadad(engine::Engine& e) {
    SceneObject* o = e.CreateObject("Dadadad");
    // Neither tagged "Boss" nor on the "Boss" layer: weapons must not find the sleeping boss.
    o->AddComponent<engine::CircleCollider2D>(kWakeRadius)->SetIsTrigger(true);
    auto* voice = AddBossSource(*o);
    auto* boss = o->AddComponent<BossDadadadController>();
    boss->audioSource = voice;
    boss->firstPhaseSpawnSound = content::DadadadSoundClips().roar;
    // Handed over as templates, so building the sleeping boss creates none of its phases.
    boss->phases = {Named("DadadadPhase0"), Named("DadadadPhase1"), Named("DadadadPhase2")};
    boss->phase01ChangeEffect = Named("DadadadPhaseChange");
    boss->phase02ChangeEffect = Named("DadadadFinalPhase");
    boss->bossDieEffect = Named("DadadadDeath");
    int index = 0;
    // spawnPoints keeps the order of kHoles, so index 0 is the hole at the boss's own position. A
    // phase's lastSpawnIndex starts at 0 and thus means that hole; reordering the table would
    // change this.
    for (Vec2 at : kHoles) {
        const std::string name = "Hole" + std::to_string(index++);
        SceneObject* hole = Child(e, *o, name.c_str(), at);
        hole->AddComponent<engine::render::SpriteRenderer>(content::DadadadHoleSprite())->SetSortingLayer(content::kShadowSortingLayer);
        // At least one hole is required: the bubbles below are attached to front(), which is
        // undefined for an empty vector.
        boss->spawnPoints.emplace_back(hole);
    }
    // Something stirs in the first hole while the boss sleeps.
    content::BuildDadadadBubbles(e)->GetTransform().SetParent(&boss->spawnPoints.front()->GetTransform(), false);
    // Counting starts over, so the tentacles are named from Tentacle0 in the order of their table.
    index = 0;
    for (const TentacleSpot& spot : kTentacles) boss->tentacles.emplace_back(BuildTentacle(e, *o, spot, index++));
    return o;
}

}  // namespace

// The boss's name is checked first and registered last, so finding it means that all the other
// names were registered before it, and a repeated call returns at once.
void RegisterDadadadTemplates() {
    if (ObjectTemplate::Exists(kBossDadadadTemplate)) return;
    // BuildDadadad puts the holes on kShadowSortingLayer, so the layers are defined before its
    // template can be used.
    content::DefineSortingLayers();
    ObjectTemplate::Register("DadadadBeamEffect", content::BuildDadadadBeamEffect);
    ObjectTemplate::Register("DadadadPhaseChange", content::BuildDadadadPhaseChange);
    ObjectTemplate::Register("DadadadFinalPhase", content::BuildDadadadFinalPhase);
    ObjectTemplate::Register("DadadadDeath", content::BuildDadadadDeath);
    ObjectTemplate::Register("TentacleSplash", content::BuildTentacleSplash);
    ObjectTemplate::Register("DadadadWaterBeam", BuildWaterBeam);
    ObjectTemplate::Register("DadadadPhase0", BuildPhase0);
    ObjectTemplate::Register("DadadadPhase1", BuildPhase1);
    ObjectTemplate::Register("DadadadPhase2", BuildPhase2);
    ObjectTemplate::Register(kBossDadadadTemplate, BuildDadadad);
}

}  // namespace game
