#include "game/scenes/ArenaScene.h"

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
#include "game/LaunchOptions.h"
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

constexpr float kStoneSpacing = 0.9f;
// The camera may look this far past the walls, so the border stones show and the hero never
// stands at the very edge of the screen.
constexpr Vec2 kViewMargin{1.4f, 1.2f};

std::uint32_t TileHash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

void BuildGround(SceneObject& root) {
    // The ground reaches past the walls so a wide screen never shows the void.
    const int nx = static_cast<int>(std::ceil((kArenaHalfSize.x + 4) / content::kGroundTileSize));
    const int ny = static_cast<int>(std::ceil((kArenaHalfSize.y + 3) / content::kGroundTileSize));
    for (int y = -ny; y < ny; ++y) {
        for (int x = -nx; x < nx; ++x) {
            SceneObject* tile = engine::CreateObject("Tile");
            tile->GetTransform().SetParent(&root.GetTransform(), false);
            tile->GetTransform().SetLocalPosition(
                {(static_cast<float>(x) + 0.5f) * content::kGroundTileSize, (static_cast<float>(y) + 0.5f) * content::kGroundTileSize, 0});
            const std::uint32_t h = TileHash(x, y);
            auto* sr = tile->AddComponent<engine::render::SpriteRenderer>(
                content::GroundTileSprite(static_cast<int>(h % content::kGroundTileVariants)));
            sr->SetSortingLayer(content::kGroundSortingLayer);
            // Mirrored tiles break up the repetition for free.
            sr->SetFlipX((h >> 8) & 1);
            sr->SetFlipY((h >> 9) & 1);
        }
    }
}

void PlaceStones(SceneObject& root, Vec2 from, Vec2 to, int& serial) {
    const float length = Vec2::Distance(from, to);
    const int count = static_cast<int>(std::ceil(length / kStoneSpacing));
    for (int i = 0; i < count; ++i) {
        const Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        const std::uint32_t h = TileHash(serial++, 77);
        SceneObject* stone = engine::CreateObject("Stone");
        stone->GetTransform().SetParent(&root.GetTransform(), false);
        stone->GetTransform().SetLocalPosition({p.x, p.y, 0});
        const float s = 0.9f + static_cast<float>(h % 100) / 400.0f;
        stone->GetTransform().SetLocalScale({(h >> 7) & 1 ? -s : s, s, 1});
        stone->AddComponent<engine::render::SpriteRenderer>(content::BorderStoneSprite(static_cast<int>(h % 4)));
    }
}

SceneObject* BuildWalls() {
    SceneObject* walls = engine::CreateObject("ArenaWalls");
    walls->SetTag("Obstacle");
    walls->SetLayer(WallLayer());
    const Vec2 h = kArenaHalfSize;
    walls->AddComponent<engine::EdgeCollider2D>(
        std::vector<Vec2>{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}});
    // Stones sit just outside the line, so the field inside stays its full size.
    const float o = 0.3f;
    int serial = 0;
    PlaceStones(*walls, {-h.x - o, h.y + o}, {h.x + o, h.y + o}, serial);
    PlaceStones(*walls, {h.x + o, h.y + o}, {h.x + o, -h.y - o}, serial);
    PlaceStones(*walls, {h.x + o, -h.y - o}, {-h.x - o, -h.y - o}, serial);
    PlaceStones(*walls, {-h.x - o, -h.y - o}, {-h.x - o, h.y + o}, serial);
    return walls;
}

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

int WallLayer() {
    int layer = engine::Layers::NameToLayer("Walls");
    if (layer >= 0) return layer;
    for (int l = 12; l < engine::Layers::kCount; ++l) {
        if (engine::Layers::LayerToName(l).empty()) {
            engine::Layers::Define(l, "Walls");
            return l;
        }
    }
    return 0;
}

void BuildArenaScene(engine::Engine& engine) {
    engine::Engine::ConstructionScope scope(engine);
    content::DefineSortingLayers();
    RegisterHeroTemplates();
    RegisterEnemyTemplates();

    // The run's store, when the arena is the first scene of the launch.
    if (!PlayerStatsSingleton::Instance()) engine.CreateObject("PlayerStats")->AddComponent<PlayerStatsSingleton>();

    SceneObject* ground = engine.CreateObject("Ground");
    BuildGround(*ground);
    BuildWalls();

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

    PlaceSpawners(*engine.CreateObject("Spawners"), Launch().enemies.value_or(kDefaultArenaEnemies));
}

}  // namespace game::scenes
