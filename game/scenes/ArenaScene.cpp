#include "game/scenes/ArenaScene.h"

#include "game/scenes/FieldBuilder.h"

#include <cmath>
#include <cstdint>
#include <string>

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
#include "game/player/CameraFollow.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerMovement.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"

namespace game::scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The camera may look this far past the walls, so the border stones show and the hero never
// stands at the very edge of the screen.
constexpr Vec2 kViewMargin{1.4f, 1.2f};

// The Arena's swarm: mites from the start (the spawner that removals top up), beetles after
// 30 s, stags after 60 s, sharing the cap of `--enemies N`. The ramp is slow enough for the
// hero's gun to earn its first skills before the swarm is full.
void PlaceSpawners(SceneObject& root, int cap) {
    struct Wave {
        const char* enemy;
        float share;       // of the cap
        float startDelay;  // seconds of game time
        float interval;    // seconds between decisions
    };
    const Wave waves[] = {{"Mite", 0.55f, 2, 2.5f}, {"Beetle", 0.3f, 30, 5}, {"Stag", 0.15f, 60, 10}};
    const engine::ObjectTemplate effect = engine::ObjectTemplate::Find("EnemySpawnEffect");
    int left = cap;
    for (const Wave& w : waves) {
        const int share = &w == &waves[2] ? left : static_cast<int>(std::lround(static_cast<float>(cap) * w.share));
        left -= share;
        SceneObject* o = engine::CreateObject(std::string(w.enemy) + "Spawner");
        o->GetTransform().SetParent(&root.GetTransform(), false);
        auto* spawner = o->AddComponent<EnemySpawner>();
        spawner->enemyPrefab = engine::ObjectTemplate::Find(w.enemy);
        spawner->spawnEffectPrefab = effect;
        spawner->maxEnemies = share > 0 ? share : 0;
        spawner->startDelay = w.startDelay;
        spawner->spawnInterval = w.interval;
    }
}

}  // namespace

void BuildArenaScene(engine::Engine& engine) {
    engine::Engine::ConstructionScope scope(engine);
    RegisterContent(engine);

    // The run's store, when the arena is the first scene of the launch.
    if (!PlayerStatsSingleton::Instance()) engine.CreateObject("PlayerStats")->AddComponent<PlayerStatsSingleton>();

    BuildGround(engine, kArenaHalfSize);
    BuildBoundary(engine, kArenaHalfSize, "ArenaWalls");

    SceneObject* hero = engine::Instantiate(engine::ObjectTemplate::Find(kHeroTemplate), {0, 0, 0});

    SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<engine::render::Camera>();
    cam->SetBackgroundColor(content::kArenaBackground);
    auto* follow = camObject->AddComponent<CameraFollow>();
    follow->target = hero;
    follow->cam = cam;
    // The view's boundary is an edge loop outside the walls: nothing ever reaches it, so it costs
    // the physics nothing.
    SceneObject* view = engine.CreateObject("ArenaView");
    view->SetLayer(WallLayer());
    const Vec2 v = kArenaHalfSize + kViewMargin;
    follow->boundaryCollider = view->AddComponent<engine::EdgeCollider2D>(
        std::vector<Vec2>{{-v.x, -v.y}, {v.x, -v.y}, {v.x, v.y}, {-v.x, v.y}, {-v.x, -v.y}});

    if (hero)
        if (auto* move = hero->GetComponent<PlayerMovement>()) MakeHeroControls(*move);

    // Crystals raise levels through the crystal manager; the bar and the level-up menu show them.
    if (!GameManager::Instance()) engine.CreateObject("GameManager")->AddComponent<GameManager>();
    content::BuildFightHud();
    BuildSummonManagers(engine, hero, kArenaHalfSize);

    PlaceSpawners(*engine.CreateObject("Spawners"), Launch().enemies.value_or(kDefaultArenaEnemies));
}

}  // namespace game::scenes
