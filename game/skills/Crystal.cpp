/*
 * Carries a dropped crystal from its start to its pickup and keeps the number at rest bounded.
 * Start finds the hero, applies the collect-radius level and trims the field; Update then waits,
 * pulls the crystal in and collects it. Once collected_ is set, Update, Collect and the trimming
 * all pass the crystal over until OnReuse clears the flag.
 */
#include "game/skills/Crystal.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/content/CrystalLook.h"
#include "game/core/GameManager.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/GlutonSkill.h"

namespace game {
namespace {
constexpr float kTemplateAttractionRadius = 2.5f;  // world units at level 0
constexpr float kTemplateAttractionSpeed = 6;      // world units per second at level 0

// The field's crystals, gathered at each drop: one list for all of them, with room for a full field.
std::vector<Crystal*>& FieldScratch() {
    // Shared by all crystals and refilled at each drop, so its pointers mean nothing after that
    // call. Room for 400 leaves space for crystals in flight beside the 200 at rest.
    static std::vector<Crystal*> list = [] {
        std::vector<Crystal*> l;
        l.reserve(2 * Crystal::kMaxResting);
        return l;
    }();
    return list;
}
}  // namespace

void Crystal::Awake() {
    // Saved before any merge can raise crystalValue, so OnReuse can restore it.
    builtValue_ = crystalValue;
    FieldScratch();  // made with the first crystal (a spare filled ahead), not at the first drop
}

void Crystal::Start() {
    if (engine::SceneObject* hero = engine::FindWithTag("Player")) playerTransform = hero;
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        // A crystal waiting in the pool stays out of it; it reads the level again when reused.
        levelConnection_ = stats->OnCollectRadiusLevelChanged.Connect([this](int level) {
            if (Object().ActiveInHierarchy()) UpdateCollectRadius(level);
        });
        // Applied directly, so the reach is set even if the level never changes afterwards.
        UpdateCollectRadius(stats->collectRadiusLevel);
    } else {
        UpdateCollectRadius(0);
    }
    audioSource = GetComponent<engine::audio::AudioSource>();
    // Comes last: it measures from the hero found above and may destroy this very crystal.
    KeepTheFieldBounded();
}

// Does at most one merge per call, which is enough while each drop adds one crystal. Crystals
// already flying to the hero are neither counted nor chosen.
void Crystal::KeepTheFieldBounded() {
    std::vector<Crystal*>& field = FieldScratch();
    Object().GetEngine().FindObjectsOfType(field);
    int resting = 0;
    for (const Crystal* c : field) resting += c->Resting() ? 1 : 0;
    // Past this line at least 201 crystals rest, so both searches below find one and their
    // pointers need no null check.
    if (resting <= kMaxResting) return;
    const engine::SceneObject* hero = playerTransform.Get();
    // With no hero, distances are taken from the new crystal instead.
    const engine::Vec2 from = (hero ? hero->GetTransform() : GetTransform()).Position().xy();
    const auto at = [](const Crystal* c) { return c->GetTransform().Position().xy(); };
    Crystal* farthest = nullptr;
    // Below any real distance, so even a crystal at distance 0 can be picked.
    float farthestDistance = -1;
    for (Crystal* c : field)
        if (const float d = engine::Vec2::Distance(at(c), from); c->Resting() && d > farthestDistance) {
            farthest = c;
            farthestDistance = d;
        }
    Crystal* nearest = nullptr;
    float nearestDistance = 0;
    for (Crystal* c : field)
        if (const float d = engine::Vec2::Distance(at(c), at(farthest)); c != farthest && c->Resting() && (!nearest || d < nearestDistance)) {
            nearest = c;
            nearestDistance = d;
        }
    // For example, with 201 at rest, a farthest crystal worth 3 and a neighbour worth 1 leave 200
    // at rest, the neighbour worth 4.
    nearest->crystalValue += farthest->crystalValue;
    farthest->crystalValue = 0;
    farthest->collected_ = true;  // out of the field at once, though it leaves at the frame's end
    engine::Destroy(&farthest->Object());
}

// Computes from the base values each time, not from the present ones, so repeated calls do not add
// up. With the template's bases and the fallback steps, level 2 gives a radius of 2.5 + 2 * 1 =
// 4.5 and a speed of 6 + 2 * 5 = 16.
void Crystal::UpdateCollectRadius(int level) {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    const float radiusStep = stats ? stats->collectRadiusIncrement : 1.0f;
    const float speedStep = stats ? stats->collectSpeedIncrement : 5.0f;
    attractionRadius = baseAttractionRadius + radiusStep * static_cast<float>(level);
    attractionSpeed = baseAttractionSpeed + speedStep * static_cast<float>(level);
    if (engine::Log::Wants(engine::LogLevel::Info))
        engine::Log::Info("Collect Radius level: " + std::to_string(level) + ". Attraction radius: " +
                          FormatFloat(attractionRadius) + ", Attraction speed: " + FormatFloat(attractionSpeed));
}

void Crystal::Update() {
    const engine::SceneObject* hero = playerTransform.Get();
    // If the hero is gone, even a crystal in flight stops where it is.
    if (!hero || collected_) return;
    const engine::Vec2 target = hero->GetTransform().Position().xy();
    engine::Transform& t = GetTransform();
    if (!isAttracted) {
        // The radius matters only until the pull begins; a hero who outruns it later is still
        // followed.
        if (engine::Vec2::Distance(t.Position().xy(), target) > attractionRadius) return;
        isAttracted = true;
        if (!attractionSfxPlayed)
            if (auto* source = audioSource.Get(); source && source->clip) {
                source->Play();
                attractionSfxPlayed = true;
            }
    }
    // MoveTowards stops at the target, so a long frame cannot overshoot. At speed 6 a frame of
    // 0.05 seconds moves the crystal 0.3 units.
    const engine::Vec2 next = engine::Vec2::MoveTowards(t.Position().xy(), target, attractionSpeed * engine::Time::deltaTime());
    t.SetPosition({next.x, next.y, 0});
    if (engine::Vec2::Distance(next, target) < kCollectDistance) Collect();
}

void Crystal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) Collect();
}

void Crystal::Collect() {
    // A touch and an arrival in the same frame must not pay twice.
    if (collected_) return;
    // Set before the manager is told, since Destroy leaves the object in place until the frame's
    // end.
    collected_ = true;
    if (GameManager* manager = GameManager::Instance()) manager->CollectCrystal(crystalValue);
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->glutonSkill() && stats->glutonSkill()->IsActive()) {
        stats->Heal(1);
        engine::Log::Info("Gluton skill active: Health restored by 1.");
    }
    engine::Destroy(&Object());
}

void Crystal::OnReuse() {
    // Undoes merging: a crystal that had gathered 4 points goes back to its built value.
    crystalValue = builtValue_;
    levelConnection_.Disconnect();
    playerTransform.Reset();
    isAttracted = false;
    attractionSfxPlayed = false;
    collected_ = false;
}

// The level callback holds a plain pointer to this crystal, so it must not outlive it.
void Crystal::OnDestroy() { levelConnection_.Disconnect(); }

void RegisterCrystalTemplate() {
    engine::ObjectTemplate::RegisterPooled(kCrystalTemplate, [](engine::Engine& e) {
        engine::SceneObject* o = content::BuildCrystalLook(e);
        o->SetTag("Crystal");
        // A trigger reports the hero's touch without pushing the hero.
        auto* collider = o->AddComponent<engine::CircleCollider2D>(0.18f);
        collider->SetIsTrigger(true);
        auto* source = o->AddComponent<engine::audio::AudioSource>();
        source->playOnAwake = false;
        source->volume = 0.35f;
        source->clip = content::CrystalPickClip();
        auto* crystal = o->AddComponent<Crystal>();
        // The template's own reach: a few steps around the hero, growing by a unit per
        // collect-radius level, instead of the whole field.
        crystal->baseAttractionRadius = kTemplateAttractionRadius;
        crystal->baseAttractionSpeed = kTemplateAttractionSpeed;
        return o;
    });
}

}  // namespace game
