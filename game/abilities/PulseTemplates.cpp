/*
 * Builds the ring and wave templates and fits the hero with the launchers that fire them.
 * AttachPulseLaunchers registers the templates first, then looks them up by name for the
 * launchers. The builders join a look from the content code to a behaviour component and set its
 * push, layers and hit effect.
 */
#include "game/abilities/PulseTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "game/abilities/AoeAttack.h"
#include "game/abilities/MintWave.h"
#include "game/abilities/MintWaveAttack.h"
#include "game/abilities/WaveAttack.h"
#include "game/content/PulseLook.h"

namespace game {
namespace {

constexpr float kAoePeriod = 5;             // seconds, as the skill's card says
constexpr float kRingKnockback = 4;         // N·s: a standard insect (1 kg, drag 2) slides about 2 units
constexpr float kMintWaveKnockback = 2.5f;  // N·s: a nudge; the freeze does the work
constexpr float kMintWaveWidth = 1.8f;      // world units: the wave strikes within half of it

engine::SceneObject* BuildRing(engine::Engine& e) {
    engine::SceneObject* o = content::BuildAoeRingLook(e);
    o->SetName(kAoeRingTemplate);
    auto* ring = o->AddComponent<WaveAttack>();
    ring->knockbackForce = kRingKnockback;
    // Frozen enemies on their own layer are included here, while the mint wave's mask leaves that
    // layer out, so the wave neither aims at them nor strikes them.
    ring->enemyLayer = engine::Layers::GetMask({"Enemy", "FrozenEnemies"});
    ring->bossLayer = engine::Layers::GetMask({"Boss"});
    ring->hitEffect = engine::ObjectTemplate::Find("RingHitEffect");
    return o;
}

engine::SceneObject* BuildWave(engine::Engine& e) {
    engine::SceneObject* o = content::BuildMintWaveLook(e);
    o->SetName(kMintWaveTemplate);
    // The scale sets the hit size as well as the look, because MintWave takes half of its x scale
    // as its reach.
    o->GetTransform().SetLocalScale({kMintWaveWidth, kMintWaveWidth, 1});
    auto* wave = o->AddComponent<MintWave>();
    // Replaces the component's default of 250, a push a hundred times stronger.
    wave->knockbackForce = kMintWaveKnockback;
    wave->enemyLayer = engine::Layers::GetMask({"Enemy"});
    wave->hitEffect = engine::ObjectTemplate::Find("MintHitEffect");
    return o;
}

}  // namespace

void RegisterPulseTemplates() {
    using engine::ObjectTemplate;
    // The ring's name stands for all four templates, which are registered together, so a repeated
    // call leaves them as they are.
    if (ObjectTemplate::Exists(kAoeRingTemplate)) return;
    // One per insect a ring strikes: pooled.
    ObjectTemplate::RegisterPooled("RingHitEffect", content::BuildRingHitEffect);
    ObjectTemplate::RegisterPooled("MintHitEffect", content::BuildMintHitEffect);
    // The ring and the wave are registered without pooling. MintWave defines no OnReuse to clear
    // its struck colliders, so pooling it would need one.
    ObjectTemplate::Register(kAoeRingTemplate, BuildRing);
    ObjectTemplate::Register(kMintWaveTemplate, BuildWave);
}

void AttachPulseLaunchers(engine::SceneObject& hero) {
    RegisterPulseTemplates();
    auto* aoe = hero.AddComponent<AoeAttack>();
    aoe->effectPrefab = engine::ObjectTemplate::Find(kAoeRingTemplate);
    // PulseLauncher's Start copies this period into the first countdown, so it is set right after
    // the component is added. The mint launcher gets its 3 s from its constructor.
    aoe->startTimeBtwShots = kAoePeriod;
    auto* mint = hero.AddComponent<MintWaveAttack>();
    mint->effectPrefab = engine::ObjectTemplate::Find(kMintWaveTemplate);
}

}  // namespace game
