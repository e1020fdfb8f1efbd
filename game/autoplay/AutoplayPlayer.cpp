#include "game/autoplay/AutoplayPlayer.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/ClawsGun.h"
#include "game/abilities/FireBall.h"
#include "game/abilities/HeroGun.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/BossController.h"
#include "game/bosses/BossHazardMark.h"
#include "game/bosses/BossLure.h"
#include "game/levels/DeathScreenManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/ScreenFader.h"
#include "game/meta/AdsManager.h"

namespace game::autoplay {
namespace {
constexpr int kPad = 0;
constexpr float kWanderWeight = 0.45f;
constexpr float kCrystalWeight = 1.2f;
constexpr float kChestWeight = 1.5f;
constexpr float kChestPassRadius = 1.2f;  // world units past a chest before turning back
constexpr float kFleeWeight = 2.2f;
constexpr float kEdgeWeight = 1.6f;
constexpr float kKiteRadius = 6;      // world units: the insects that make up the swarm to circle
constexpr float kKiteAway = 0.5f;     // share of the kite that backs away from the swarm
constexpr float kKiteAround = 1.0f;   // share that runs round it
constexpr float kKiteFull = 0.6f;     // swarm pull (sum of 1/d) at which the kite is at full strength
constexpr float kKiteWeight = 1.4f;
constexpr float kOneSided = 0.15f;    // share of the flee across the edge that picks the side to slide to
constexpr int kFewInsects = 2;        // this many near insects are dodged one by one, more are a swarm
constexpr float kCrystalGuard = 1.3f;  // world units: a crystal with an insect this near is left
constexpr float kCrystalSafe = 2;      // world units: ...unless it is this near the hero
constexpr float kEdgeBand = 2.5f;  // world units inside the field where the edge starts to push
constexpr float kDangerPush = 3;   // a danger's push at its centre, falling to 0 at its rim
constexpr float kBossKeepAway = 5.5f;          // world units: the most kept from a fighting boss
constexpr float kBossInReach = 0.75f;          // of the weapon's reach: how near a boss is fought
constexpr float kBossKeepShare = 0.6f;         // of the weapon's reach: nearer than this pushes away
constexpr float kChargeLookAhead = 9;         // world units ahead of a charge that it threatens
constexpr float kChargeSideReach = 2.6f;       // world units either side of its line
constexpr float kMarkMargin = 0.6f;            // world units kept clear of a marked patch
constexpr float kSpitKeepAway = 2.5f;          // world units around a flying spit
constexpr float kSleepingBossKeepAway = 4.7f;    // world units: clear of its wake-up zone
constexpr int kCrowdHeadings = 16;
constexpr float kCourseKeeping = 0.8f;  // how much a heading near the course is preferred
constexpr float kWallDread = 40;        // a wall right ahead weighs as much as this many insects
constexpr float kCrystalPull = 0.5f;    // a crystal ahead weighs as much as half an insect, against it
constexpr float kCrystalPullCap = 6;    // so a carpet of crystals never outweighs the swarm
}  // namespace

std::vector<std::string>& AutoplayPlayer::CrystalTags() {
    static std::vector<std::string> tags = {"Crystal"};
    return tags;
}

void AutoplayPlayer::OnSceneLoaded() {
    // Room for a horde's look at the field up front, so a new high of insects grows no list.
    objects_.reserve(kFieldReserved);
    enemies_.reserve(kFieldReserved);
    crystals_.reserve(kFieldReserved / 4);
    nextWander_ = 0;
    reach_ = 0;
    reachFrom_.Reset();
    Release();
    engine::Engine* engine = engine::Engine::Instance();
    const std::string& scene = engine ? engine->Scenes().ActiveSceneName() : lastScene_;
    // The same level again is a retry; any other scene starts the count afresh.
    if (scene == lastScene_ && retried_) ++retries_;
    else if (scene != lastScene_) retries_ = 0;
    lastScene_ = scene;
    revivesAsked_ = 0;
    retried_ = false;
    attemptStart_ = engine::Time::timeAsDouble();
    dead_ = false;
    pausedOnce_ = false;
}

std::string_view AutoplayPlayer::DeathAnswer(int revivesAsked, int retries) const {
    if (revivesAsked == 0) return "ContinueButton";
    if (retries < retriesBeforeLeaving) return "PlayAgainButton";
    return "LeaveButton";
}

float AutoplayPlayer::WeaponReach(engine::Engine& engine) {
    // What the player has learnt of the weapon from watching it: how far its shots go, and
    // that the claws slash only what stands at the hero's side. Only a weapon in use counts:
    // in the level's first frame all three are still on, and the Fireball's reach kept from
    // then would hold the ice spear's hero just beyond its own reach of a boss, and the
    // claws' out of theirs.
    if (const engine::SceneObject* from = reachFrom_.Get(); from && from->ActiveInHierarchy()) return reach_;
    reach_ = 0;
    reachFrom_.Reset();
    if (FireBall* gun = engine.FindObjectOfType<FireBall>()) {
        reach_ = gun->attackRadius;
        reachFrom_ = &gun->Object();
    } else if (ClawsGun* claws = engine.FindObjectOfType<ClawsGun>()) {
        reach_ = kClawsBossReach;
        reachFrom_ = &claws->Object();
    } else if (HeroGun* spear = engine.FindObjectOfType<HeroGun>()) {
        reach_ = spear->attackRadius;
        reachFrom_ = &spear->Object();
    }
    return reach_ > 0 ? reach_ : kBossKeepAway / kBossKeepShare;
}

void AutoplayPlayer::TapButton(engine::Engine& engine, std::string_view name) {
    auto* events = engine::ui::EventSystem::Current();
    engine::SceneObject* button = engine.Find(name);
    if (!events || !button) return;
    if (auto* rect = button->GetComponent<engine::ui::RectTransform>()) events->InjectClick(rect->ScreenRect().Center());
}

bool AutoplayPlayer::AnswerScreen(engine::Engine& engine) {
    auto* events = engine::ui::EventSystem::Current();
    const bool paused = engine::Time::timeScale() == 0;
    const bool hero = engine.FindWithTag("Player") != nullptr;
    const double now = engine::Time::unscaledTimeAsDouble();
    if (!paused && hero) {
        dead_ = false;
        // Play's own controls never take the focus, so a focused control while the level runs
        // is a window left open (a chest's prize whose pause a level-up menu closing over it
        // lifted): it is read and pressed as it would be paused, and the hero keeps moving.
        PressFocusedWhenRead(events, now);
        return false;
    }
    const ScreenFader* fader = ScreenFader::Instance();
    const AdsManager* ads = AdsManager::Instance();
    if ((fader && fader->Busy()) || (ads && ads->adInProgress)) {
        nextSubmit_ = now + submitDelay;  // the curtain or a video is up: wait for what follows
        return true;
    }
    const DeathScreenManager* death = engine.FindObjectOfType<DeathScreenManager>();
    const engine::SceneObject* screen = death ? death->deathScreen.Get() : nullptr;
    if (screen && screen->ActiveInHierarchy()) {
        if (!dead_) {
            dead_ = true;
            nextSubmit_ = now + submitDelay;
        } else if (now >= nextSubmit_) {
            const std::string_view answer = DeathAnswer(revivesAsked_, retries_);
            if (answer == "ContinueButton") ++revivesAsked_;
            retried_ = answer == "PlayAgainButton";
            TapButton(engine, answer);
            nextSubmit_ = now + submitDelay;
        }
        return true;
    }
    dead_ = false;
    PressFocusedWhenRead(events, now);
    return true;
}

void AutoplayPlayer::PressFocusedWhenRead(engine::ui::EventSystem* events, double now) {
    // A window or a menu: once the focused control has sat there for a reader's moment,
    // press it.
    engine::SceneObject* focused = events ? events->CurrentSelected() : nullptr;
    if (focused != focused_.Get()) {
        focused_ = focused;
        nextSubmit_ = now + submitDelay;
    } else if (focused && now >= nextSubmit_) {
        events->InjectSubmit();
        nextSubmit_ = now + submitDelay;
    }
}

void AutoplayPlayer::Release() {
    auto* input = engine::input::InputSystem::Current();
    if (!input) return;
    if (stickHeld_) {
        input->InjectGamepadAxis(kPad, engine::input::GamepadAxis::LeftX, 0);
        input->InjectGamepadAxis(kPad, engine::input::GamepadAxis::LeftY, 0);
        stickHeld_ = false;
    }
    if (dashHeld_) {
        input->InjectGamepadButton(kPad, engine::input::GamepadButton::South, false);
        dashHeld_ = false;
    }
    direction_ = {};
}

engine::Vec2 AutoplayPlayer::Steer(engine::Vec2 hero, const std::vector<engine::Vec2>& enemies,
                                   const std::vector<engine::Vec2>& crystals, const std::vector<Danger>& dangers,
                                   const engine::Vec2* target) const {
    engine::Vec2 flee{};
    for (engine::Vec2 e : enemies) {
        const engine::Vec2 away = hero - e;
        const float d = away.Magnitude();
        if (d >= fleeRadius || d <= 1e-4f) continue;
        // Inverse-square, so the nearest insect decides.
        flee += away / (d * d * d);
    }
    for (const Danger& danger : dangers) {
        const engine::Vec2 away = hero - danger.centre;
        const float d = away.Magnitude();
        if (d >= danger.radius || d <= 1e-4f) continue;
        flee += away.Normalized() * (kDangerPush * (1 - d / danger.radius));
    }
    // Step aside from anything charging at the hero: running straight away only loses the race.
    for (const Danger& danger : dangers) {
        const float speed = danger.velocity.Magnitude();
        if (speed < 0.5f) continue;
        const engine::Vec2 along = danger.velocity * (1 / speed);
        const engine::Vec2 rel = hero - danger.centre;
        const float ahead = engine::Vec2::Dot(rel, along);
        const engine::Vec2 side = rel - along * ahead;
        if (ahead <= 0 || ahead > kChargeLookAhead || side.Magnitude() > kChargeSideReach) continue;
        const engine::Vec2 out = side.Magnitude() > 1e-3f ? side.Normalized() : engine::Vec2{-along.y, along.x};
        flee += out * kDangerPush * 2;
    }
    // The swarm as a whole: backing away from it only ends in a corner, so the hero runs round
    // it and the swarm trails behind.
    engine::Vec2 crowd{};
    int swarm = 0;
    for (engine::Vec2 e : enemies) {
        const engine::Vec2 away = hero - e;
        const float d = away.Magnitude();
        if (d >= kKiteRadius || d <= 1e-4f) continue;
        crowd += away / (d * d);
        ++swarm;
    }
    engine::Vec2 kite{};
    if (const float pull = crowd.Magnitude(); pull > 1e-4f) {
        const engine::Vec2 away = crowd / pull;
        engine::Vec2 around{-away.y, away.x};
        // Always the same way about the field's centre: a sense that followed the nearest
        // insect would flip as they move and leave the hero dithering in their midst.
        if (hero.x * around.y - hero.y * around.x < 0) around = around * -1;
        kite = (away * kKiteAway + around * kKiteAround) * std::fmin(1.0f, pull / kKiteFull);
    }
    engine::Vec2 goal{};
    float best = crystalRadius * crystalRadius;
    for (engine::Vec2 c : crystals) {
        const float d2 = (c - hero).SqrMagnitude();
        if (d2 >= best) continue;
        // A crystal in the middle of the swarm is not worth the bites (one at the hero's feet is).
        bool guarded = false;
        if (d2 > kCrystalSafe * kCrystalSafe)
            for (engine::Vec2 e : enemies) guarded |= (e - c).SqrMagnitude() < kCrystalGuard * kCrystalGuard;
        if (!guarded) {
            best = d2;
            goal = (c - hero).Normalized();
        }
    }
    if (target) goal = *target;
    engine::Vec2 edge{};
    auto push = [&](float p, float half) {
        const float inside = half - std::fabs(p);
        if (inside >= kEdgeBand) return 0.0f;
        return (p > 0 ? -1.0f : 1.0f) * (1 - inside / kEdgeBand);
    };
    edge = {push(hero.x, fieldHalfSize.x), push(hero.y, fieldHalfSize.y)};

    engine::Vec2 d = wander_ * kWanderWeight + goal * kCrystalWeight + flee * kFleeWeight + edge * kEdgeWeight +
                     kite * kKiteWeight;
    // Near the edge, never push into it: slide along it instead: away from a lone insect or two,
    // the way round a swarm (its sense stays put, so a hero pinned between insects above and
    // below does not dither), or along the wander direction when none is near.
    const float fleeSize = flee.Magnitude();
    auto slide = [&](float& along, float& across, float pos, float half, float kiteAcross, float fleeAcross,
                     float wanderAcross) {
        if (half - std::fabs(pos) >= kEdgeBand * 0.5f || along * pos <= 0) return;
        along = 0;
        if (swarm <= kFewInsects && std::fabs(fleeAcross) > kOneSided * fleeSize) {
            across = fleeAcross >= 0 ? 1.0f : -1.0f;
            return;
        }
        const float side = std::fabs(kiteAcross) > 0.05f ? kiteAcross : fleeAcross != 0 ? fleeAcross : wanderAcross;
        if (std::fabs(across) < 0.3f) across = side >= 0 ? 1.0f : -1.0f;
    };
    slide(d.x, d.y, hero.x, fieldHalfSize.x, kite.y, flee.y, wander_.y);
    slide(d.y, d.x, hero.y, fieldHalfSize.y, kite.x, flee.x, wander_.x);
    return d.Normalized();
}

engine::Vec2 AutoplayPlayer::Kite(engine::Vec2 hero, const std::vector<engine::Vec2>& enemies,
                                  const std::vector<engine::Vec2>& crystals, engine::Vec2 course) const {
    std::array<float, kCrowdHeadings> swarm{}, pull{};
    std::array<engine::Vec2, kCrowdHeadings> headings;
    for (int i = 0; i < kCrowdHeadings; ++i)
        headings[static_cast<size_t>(i)] = engine::math::Rotate({1, 0}, 360.0f * static_cast<float>(i) / kCrowdHeadings);
    const float reach2 = crowdLookAhead * crowdLookAhead;
    for (engine::Vec2 e : enemies) {
        const engine::Vec2 to = e - hero;
        const float d2 = to.SqrMagnitude();
        if (d2 >= reach2 || d2 <= 1e-8f) continue;
        const float d = std::sqrt(d2);
        const engine::Vec2 dir = to * (1 / d);
        // Near insects weigh most; each weighs on the headings within 90 degrees of it.
        const float weight = 1 - d / crowdLookAhead;
        for (int i = 0; i < kCrowdHeadings; ++i) {
            const float c = engine::Vec2::Dot(dir, headings[static_cast<size_t>(i)]);
            if (c > 0) swarm[static_cast<size_t>(i)] += weight * c * c;
        }
    }
    for (engine::Vec2 c : crystals) {
        const engine::Vec2 to = c - hero;
        const float d2 = to.SqrMagnitude();
        if (d2 >= reach2 || d2 <= 1e-8f) continue;
        const float d = std::sqrt(d2);
        for (int i = 0; i < kCrowdHeadings; ++i) {
            const float cosine = engine::Vec2::Dot(to * (1 / d), headings[static_cast<size_t>(i)]);
            if (cosine > 0) pull[static_cast<size_t>(i)] += (1 - d / crowdLookAhead) * cosine * cosine;
        }
    }
    engine::Vec2 best = course;
    float bestScore = 1e30f;
    for (int i = 0; i < kCrowdHeadings; ++i) {
        const engine::Vec2 h = headings[static_cast<size_t>(i)];
        // Room before the walls along this heading, as a share of the look-ahead.
        float room = crowdLookAhead;
        auto wall = [&](float p, float v, float half) {
            if (v > 1e-4f) room = std::fmin(room, (half - p) / v);
            if (v < -1e-4f) room = std::fmin(room, (-half - p) / v);
        };
        wall(hero.x, h.x, fieldHalfSize.x);
        wall(hero.y, h.y, fieldHalfSize.y);
        const float cramped = 1 - std::fmax(room, 0.0f) / crowdLookAhead;
        float score = swarm[static_cast<size_t>(i)] + kWallDread * cramped * cramped -
                      kCrystalPull * std::fmin(pull[static_cast<size_t>(i)], kCrystalPullCap);
        if (course != engine::Vec2{}) score -= kCourseKeeping * engine::Vec2::Dot(h, course) * (1 + swarm[static_cast<size_t>(i)] * 0.1f);
        if (score < bestScore) {
            bestScore = score;
            best = h;
        }
    }
    return best;
}

void AutoplayPlayer::BeginFrame() {
    engine::Engine* engine = engine::Engine::Instance();
    auto* input = engine::input::InputSystem::Current();
    if (!engine || !input) return;
    if (escapeHeld_) {
        input->InjectKey("escape", false);
        escapeHeld_ = false;
    }
    if (AnswerScreen(*engine)) {
        if (!engine->FindWithTag("Player")) Release();
        return;
    }
    // The planned pause: a tap of the pause key, answered next frame like any window.
    if (pauseAfter >= 0 && !pausedOnce_ && engine::Time::timeAsDouble() - attemptStart_ >= pauseAfter) {
        input->InjectKey("escape", true);
        escapeHeld_ = true;
        pausedOnce_ = true;
    }
    engine::SceneObject* hero = engine->FindWithTag("Player");
    if (!hero) {
        Release();
        return;
    }
    const engine::Vec2 at = hero->GetTransform().Position().xy();

    if (engine::Time::timeAsDouble() >= nextWander_) {
        const float angle = engine::Random::Range(0.0f, 360.0f);
        wander_ = engine::math::Rotate({1, 0}, angle);
        nextWander_ = engine::Time::timeAsDouble() + wanderInterval;
    }

    engine->FindGameObjectsWithTag("Enemy", objects_);
    enemies_.clear();
    float nearest = 1e9f;
    for (size_t i = 0; i < objects_.size(); ++i) {
        // Thousands of insects, each on its own: ask for the transforms a few ahead.
        if (i + 8 < objects_.size()) __builtin_prefetch(&objects_[i + 8]->GetTransform());
        const engine::SceneObject* o = objects_[i];
        const engine::Vec2 p = o->GetTransform().Position().xy();
        enemies_.push_back(p);
        nearest = std::fmin(nearest, engine::Vec2::Distance(p, at));
    }
    // A fighting boss is kept at a distance the weapon still reaches, and closed in on when it
    // is farther (a boss outrun for ever is never beaten), unless it has shut itself away until
    // the hero comes close: then the hero walks up to draw it out.
    dangers_.clear();
    bool haveGoal = false;
    bool lured = false;
    engine::Vec2 goal{};
    const float reach = WeaponReach(*engine);
    const float keep = std::fmin(kBossKeepAway, reach * kBossKeepShare);
    float nearestBoss = 1e9f;
    engine->FindGameObjectsWithTag("Boss", objects_);
    for (engine::SceneObject* o : objects_) {
        if (const BossLure* lure = o->GetComponent<BossLure>(); lure && lure->IsActiveAndEnabled()) {
            if (!lured) goal = (lure->Centre() - at).Normalized();
            haveGoal = lured = true;
            continue;
        }
        const engine::Body2D* body = o->GetComponent<engine::Body2D>();
        const engine::Vec2 p = o->GetTransform().Position().xy();
        dangers_.push_back({p, keep, body ? body->Velocity() : engine::Vec2{}});
        const float d = engine::Vec2::Distance(p, at);
        if (!lured && d < nearestBoss) {
            nearestBoss = d;
            if (d > reach * kBossInReach) {
                goal = (p - at).Normalized();
                haveGoal = true;
            } else {
                haveGoal = false;
            }
        }
    }
    engine->FindObjectsOfType(marks_);
    for (const BossHazardMark* mark : marks_) dangers_.push_back({mark->Centre(), mark->radius + kMarkMargin});
    engine->FindObjectsOfType(spits_);
    for (const BossBullet* spit : spits_)
        dangers_.push_back({spit->GetTransform().Position().xy(), kSpitKeepAway, spit->direction.xy() * spit->speed});
    // A sleeping boss is left alone while the swarm still gives crystals, then woken.
    const LevelManager* level = engine->FindObjectOfType<LevelManager>();
    const bool timerOut = level && level->Timer() <= 0;
    engine->FindObjectsOfType(bosses_);
    for (const BossController* boss : bosses_) {
        if (boss->isActivated) continue;
        const engine::Vec2 p = boss->GetTransform().Position().xy();
        if (!timerOut) dangers_.push_back({p, kSleepingBossKeepAway});
        else if (!haveGoal) {
            goal = (p - at).Normalized();
            haveGoal = true;
        }
    }
    crystals_.clear();
    for (const std::string& tag : CrystalTags()) {
        engine->FindGameObjectsWithTag(tag, objects_);
        for (engine::SceneObject* o : objects_) crystals_.push_back(o->GetTransform().Position().xy());
    }

    direction_ = kiteCrowds ? Kite(at, enemies_, crystals_, direction_) : Steer(at, enemies_, crystals_, dangers_, haveGoal ? &goal : nullptr);
    // A chest opens when the hero steps onto it: head for it and run through it, turning back
    // once past, so a hero who stood there before it could open steps on again.
    engine->FindGameObjectsWithTag("Chest", objects_);
    if (!objects_.empty()) {
        const engine::Vec2 toChest = objects_.front()->GetTransform().Position().xy() - at;
        if (toChest.Magnitude() > kChestPassRadius || chestRun_ == engine::Vec2{}) chestRun_ = toChest.Normalized();
        // Still dodging: the swarm keeps coming until the prize is taken.
        const engine::Vec2 d = direction_ + chestRun_ * kChestWeight;
        direction_ = d.Magnitude() > 1 ? d.Normalized() : d;
    } else {
        chestRun_ = {};
    }
    input->InjectGamepadAxis(kPad, engine::input::GamepadAxis::LeftX, direction_.x);
    input->InjectGamepadAxis(kPad, engine::input::GamepadAxis::LeftY, direction_.y);
    stickHeld_ = true;

    // A tap: pressed one frame, released the next.
    const bool wantDash = nearest < dashRadius;
    if (dashHeld_) {
        input->InjectGamepadButton(kPad, engine::input::GamepadButton::South, false);
        dashHeld_ = false;
    } else if (wantDash) {
        input->InjectGamepadButton(kPad, engine::input::GamepadButton::South, true);
        dashHeld_ = true;
    }
}

}  // namespace game::autoplay
