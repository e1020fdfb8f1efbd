#include "game/scenes/ArenaScene.h"

#include "game/scenes/FieldBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ContentRegistration.h"
#include "game/LaunchOptions.h"
#include "game/abilities/SummonTemplates.h"
#include "game/content/ArenaLook.h"
#include "game/content/HeroLook.h"
#include "game/content/LevelUpHud.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/ArenaRound.h"
#include "game/levels/HordeLoadout.h"
#include "game/player/CameraFollow.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/enemies/EnemySpawner.h"
#include "game/abilities/BulletController.h"
#include "game/abilities/DogTemplates.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/skills/Crystal.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillId.h"

namespace game::scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The camera may look this far past the walls, so the border stones show and the hero never
// stands at the very edge of the screen.
constexpr Vec2 kViewMargin{1.4f, 1.2f};

// A horde leaves the hero this much room at the start, so the first frame is not a pile-up.
constexpr float kHeroClearing = 3;  // world units
constexpr float kDefaultViewSize = 5.5f;  // the camera's half height
constexpr int kWideViewCrowd = 300;       // insects from which the camera backs off
constexpr float kHordeTopUpInterval = 0.01f;  // seconds between a horde spawner's decisions: one a frame

// The Arena's swarm: mites from the start (the spawner that removals top up), beetles after
// 30 s, stags after 60 s, the flyers (gnats, then wasps) once the hero has its first skills,
// sharing the cap. The ramp is slow enough for the hero's gun to earn its first skills before the
// swarm is full. A horde starts full of ground insects (the crowd the benchmarks measure): every
// spawner only tops up, from the first second, over the whole field.
std::vector<EnemySpawner*> PlaceSpawners(SceneObject& root, int cap, bool horde, Vec2 field) {
    struct Wave {
        const char* enemy;
        float share;       // of the cap
        float startDelay;  // seconds of game time
        float interval;    // seconds between decisions
    };
    const float flyers = horde ? 0.0f : 0.04f;
    const Wave waves[] = {{"Mite", 0.55f - 2 * flyers, 2, 2.5f}, {"Beetle", 0.3f, 30, 5}, {"Gnat", flyers, 75, 6},
                          {"Wasp", flyers, 90, 6}, {"Stag", 0.15f, 60, 10}};
    const engine::ObjectTemplate effect = engine::ObjectTemplate::Find("EnemySpawnEffect");
    int left = cap;
    std::vector<EnemySpawner*> spawners;
    for (const Wave& w : waves) {
        const int share = &w == &std::end(waves)[-1] ? left : static_cast<int>(std::lround(static_cast<float>(cap) * w.share));
        left -= share;
        SceneObject* o = engine::CreateObject(std::string(w.enemy) + "Spawner");
        o->GetTransform().SetParent(&root.GetTransform(), false);
        auto* spawner = o->AddComponent<EnemySpawner>();
        spawner->enemyPrefab = engine::ObjectTemplate::Find(w.enemy);
        spawner->spawnEffectPrefab = effect;
        spawner->maxEnemies = share > 0 ? share : 0;
        spawner->startDelay = horde ? 1 : w.startDelay;
        // A horde's hero kills dozens a second: its spawners keep the crowd full.
        spawner->spawnInterval = horde ? kHordeTopUpInterval : w.interval;
        if (horde) spawner->spawnHalfSize = field - Vec2{0.5f, 0.5f};
        spawners.push_back(spawner);
    }
    return spawners;
}

// Places every spawner's share before the first frame through its own template, one insect per
// cell of a shuffled grid over the field (jittered, so no rows show, and never two on one spot),
// outside the hero's clearing; each counts as its spawner's own.
void FillHorde(const std::vector<EnemySpawner*>& spawners, Vec2 field) {
    int total = 0;
    for (const EnemySpawner* s : spawners) total += s->maxEnemies;
    if (total <= 0) return;
    const Vec2 inner = field - Vec2{0.6f, 0.6f};
    // A quarter more cells than insects, for the clearing and some slack.
    const float cell = std::sqrt(4 * inner.x * inner.y / (static_cast<float>(total) * 1.25f));
    const int cols = std::max(1, static_cast<int>(2 * inner.x / cell));
    const int rows = std::max(1, static_cast<int>(2 * inner.y / cell));
    const Vec2 size{2 * inner.x / static_cast<float>(cols), 2 * inner.y / static_cast<float>(rows)};
    std::vector<Vec2> spots;
    spots.reserve(static_cast<size_t>(cols * rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const Vec2 c{-inner.x + (static_cast<float>(x) + 0.5f) * size.x, -inner.y + (static_cast<float>(y) + 0.5f) * size.y};
            if (c.Magnitude() > kHeroClearing) spots.push_back(c);
        }
    for (size_t i = spots.size(); i > 1; --i)
        std::swap(spots[i - 1], spots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    size_t next = 0;
    for (EnemySpawner* spawner : spawners) {
        if (!spawner->enemyPrefab) continue;
        while (spawner->currentEnemies < spawner->maxEnemies) {
            Vec2 p;
            if (next < spots.size()) {
                p = spots[next++] + Vec2{engine::Random::Range(-0.25f, 0.25f) * size.x,
                                         engine::Random::Range(-0.25f, 0.25f) * size.y};
            } else {  // a field too small for its crowd (a tiny one): anywhere outside the clearing
                do p = {engine::Random::Range(-inner.x, inner.x), engine::Random::Range(-inner.y, inner.y)};
                while (p.Magnitude() <= kHeroClearing && inner.Magnitude() > 2 * kHeroClearing);
            }
            if (!engine::Instantiate(spawner->enemyPrefab, {p.x, p.y, 0})) break;
            ++spawner->currentEnemies;
        }
    }
}

// Spare insects of each kind, built before the fight and parked in the kind's pool: a kill's
// replacement comes the next frame, while the dead one still waits out its removal delay, so
// without spares a kill builds a whole insect. About one in ten of the kind's crowd covers
// the late run's bursts of kills; a pool left short only builds more. The first kills' death
// pops and crystals get a few spares too. The spawner's routines get their memory here as
// well (the filled field needed none, so the first kills would build the first of them), and
// so does the shots' target search, which sees more insects as the swarm closes in.
class HordeReserve : public engine::Component {
public:
    struct Kind {
        engine::ObjectTemplate kind;
        int spares;
    };
    std::vector<Kind> kinds;
    int crowd = 0;  // the horde's insects: a shot's target search may see them all
    static constexpr int kMinSpares = 8;
    static constexpr int kCrowdPerSpare = 10;
    // One decision a frame, each spawn waiting a frame: two under way at most, with room to spare.
    static constexpr int kSpawnsUnderWay = 8;

    // At Start, not in the scene's builder: a spare must wake before it parks.
    void Start() override {
        for (const Kind& k : kinds) k.kind.FillPool(k.spares);
        if (auto* spawner = GetComponent<EnemySpawner>()) spawner->ReserveSpawns(kSpawnsUnderWay);
        BulletController::ReserveTargetSearch(crowd);
    }
};

// Every removal reports to the first spawner alone, so in a horde that one replaces every kill
// at once, drawing the kind by the horde's shares (what each spawner placed), and the others
// only filled the field. Without this the heavy kinds would die out and the crowd thin to the mites' share.
void KeepHordeFull(const std::vector<EnemySpawner*>& spawners) {
    if (spawners.empty()) return;
    struct Share {
        engine::ObjectTemplate kind;
        int count;
    };
    std::vector<Share> shares;
    int total = 0;
    for (EnemySpawner* s : spawners) {
        if (s->enemyPrefab && s->currentEnemies > 0) shares.push_back({s->enemyPrefab, s->currentEnemies});
        total += s->currentEnemies;
    }
    if (total <= 0) return;
    EnemySpawner& first = *spawners.front();
    auto* reserve = first.Object().AddComponent<HordeReserve>();
    reserve->crowd = total;
    for (const Share& share : shares)
        reserve->kinds.push_back({share.kind, std::max(HordeReserve::kMinSpares, share.count / HordeReserve::kCrowdPerSpare)});
    // And what every kill leaves: its pop and its crystal.
    for (const char* left : {"EnemyDeathEffect", kCrystalTemplate})
        reserve->kinds.push_back({engine::ObjectTemplate::Find(left), HordeReserve::kMinSpares});
    first.enemyPrefab = engine::ObjectTemplate("HordeInsect", [shares, total](engine::Engine&) -> SceneObject* {
        int pick = engine::Random::Range(0, total);
        for (const Share& share : shares) {
            if (pick < share.count) return engine::Instantiate(share.kind);
            pick -= share.count;
        }
        return nullptr;
    });
    first.maxEnemies = first.currentEnemies = total;
    // Without the second-long marker each replacement counts the next frame, so a decision
    // every frame never piles up a surplus over the crowd.
    first.spawnEffectPrefab = {};
}

// `--skills`, or the horde's late-run loadout: taken once the store has woken and before the
// hero wakes (objects wake in the order they were made), as if the run had brought them into
// the level.
class LaunchSkillGrant : public engine::Component {
public:
    std::vector<std::string> skills;  // class names
    void Awake() override {
        PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
        if (!store) return;
        for (const std::string& name : skills)
            if (const std::optional<SkillId> id = SkillIdFromClassName(name))
                if (Skill* skill = store->SkillById(*id)) skill->Reapply();
    }
};

// `--place`: evenly round the hero, 4 units out.
void PlaceLaunchTemplates() {
    const std::vector<std::string>& names = Launch().place;
    for (size_t i = 0; i < names.size(); ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(names.size());
        const Vec2 at = engine::math::Rotate({4, 0}, angle);
        engine::Instantiate(engine::ObjectTemplate::Find(names[i]), {at.x, at.y, 0});
    }
}

}  // namespace

Vec2 ArenaHalfSize(int enemies) {
    const float meadow = 4 * kArenaHalfSize.x * kArenaHalfSize.y;
    const float area = std::max(meadow, static_cast<float>(enemies) * kArenaGroundPerEnemy);
    return kArenaHalfSize * std::sqrt(area / meadow);
}

float ArenaViewSize(int enemies) {
    const float grow = std::sqrt(static_cast<float>(std::max(enemies, 1)) / static_cast<float>(kWideViewCrowd));
    return kDefaultViewSize * std::clamp(grow, 1.0f, 2.0f);
}

void BuildArenaScene(engine::Engine& engine) {
    engine::Engine::ConstructionScope scope(engine);
    RegisterContent(engine);

    // The run's store, when the arena is the first scene of the launch.
    if (!PlayerStatsSingleton::Instance()) engine.CreateObject("PlayerStats")->AddComponent<PlayerStatsSingleton>();
    const bool horde = Launch().enemies.has_value();
    // A horde is a late-run fight: its hero comes with a late run's skills.
    std::vector<std::string> skills =
        Launch().skills.empty() && horde && Launch().hordeLoadout ? LoadHordeLoadout().skills : Launch().skills;
    if (!skills.empty()) engine.CreateObject("LaunchSkills")->AddComponent<LaunchSkillGrant>()->skills = std::move(skills);

    const int enemies = Launch().enemies.value_or(kDefaultArenaEnemies);
    const Vec2 field = horde ? ArenaHalfSize(enemies) : kArenaHalfSize;
    BuildGround(engine, field);
    BuildBoundary(engine, field, "ArenaWalls");

    SceneObject* hero = engine::Instantiate(engine::ObjectTemplate::Find(kHeroTemplate), {0, 0, 0});

    SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<engine::render::Camera>();
    cam->SetBackgroundColor(content::kArenaBackground);
    if (horde) cam->SetOrthographicSize(ArenaViewSize(enemies));
    auto* follow = camObject->AddComponent<CameraFollow>();
    follow->target = hero;
    follow->cam = cam;
    // The view's boundary is an edge loop outside the walls: nothing ever reaches it, so it costs
    // the physics nothing.
    SceneObject* view = engine.CreateObject("ArenaView");
    view->SetLayer(WallLayer());
    const Vec2 v = field + kViewMargin;
    follow->boundaryCollider = view->AddComponent<engine::EdgeCollider2D>(
        std::vector<Vec2>{{-v.x, -v.y}, {v.x, -v.y}, {v.x, v.y}, {-v.x, v.y}, {-v.x, -v.y}});

    if (hero) {
        if (auto* move = hero->GetComponent<PlayerMovement>()) MakeHeroControls(*move);
        // A horde is a stress field: a hero buried in the first seconds would leave nothing to
        // measure or watch.
        if (auto* health = hero->GetComponent<PlayerHealth>(); health && horde) health->unkillable = true;
    }

    // Crystals raise levels through the crystal manager; the bar and the level-up menu show them.
    if (!GameManager::Instance()) engine.CreateObject("GameManager")->AddComponent<GameManager>();
    content::BuildFightHud();
    BuildSummonManagers(engine, hero, field);

    const std::vector<EnemySpawner*> spawners = PlaceSpawners(*engine.CreateObject("Spawners"), enemies, horde, field);
    if (horde) {
        FillHorde(spawners, field);
        KeepHordeFull(spawners);
        if (auto* autoplay = engine.FindSystem<autoplay::AutoplayPlayer>()) {
            autoplay->SetField(field);
            autoplay->kiteCrowds = true;
        }
    }
    PlaceLaunchTemplates();
    engine.CreateObject("ArenaRound")->AddComponent<ArenaRound>();
}

}  // namespace game::scenes
