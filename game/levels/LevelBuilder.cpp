/*
 * Turns a level's JSON description into a running scene. Load and LoadAsset read the text and
 * Parse checks it into a Description, or gives nothing when a problem was noted; Build then makes
 * the objects and joins them together. Story levels and the quick game share Build and differ in
 * their controller and in the session set up before the hero. Order matters in Build: the hero
 * comes before the camera and the controller that refer to it, and the controller before the
 * bosses that fill its slots.
 */
#include "game/levels/LevelBuilder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputActions.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/abilities/SummonTemplates.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/ContentRegistration.h"
#include "engine/ui/UI.h"
#include "game/bosses/BossController.h"
#include "game/content/ArenaLook.h"
#include "game/content/HeroLook.h"
#include "game/core/GameManager.h"
#include "game/core/GameModeContext.h"
#include "game/core/GameUIInitializer.h"
#include "game/core/LevelDisplay.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/EnemyZoneSpawner.h"
#include "game/frontend/MusicPlayer.h"
#include "game/levels/DeathScreen.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PauseScreen.h"
#include "game/levels/QuickGameBootstrap.h"
#include "game/levels/QuickGameManager.h"
#include "game/levels/ScreenOverlay.h"
#include "game/meta/ChestPrizeUI.h"
#include "game/player/CameraFollow.h"
#include "game/player/HeroTemplate.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/FieldBuilder.h"
#include "game/ui/LevelHud.h"

namespace game {
namespace {

// A story chest's coin prize, both ends possible.
constexpr std::pair<int, int> kChestCoinRange{100, 400};

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Gives an empty template for an empty name, quietly, since a level may leave the part out; a name
// that is not registered also gives an empty one, with a warning. Callers test the result before
// they instantiate.
engine::ObjectTemplate FindTemplate(const std::string& name, const char* what) {
    if (name.empty()) return {};
    if (!engine::ObjectTemplate::Exists(name)) {
        engine::Log::Warning(std::string("Level ") + what + " template '" + name + "' is not registered; left out.");
        return {};
    }
    return engine::ObjectTemplate::Find(name);
}

// Makes one object per spawner whose enemy template is found. Serial numbers count only the
// spawners made: if the first of three is left out, the others are still Spawner1 and Spawner2. A
// missing spawn effect does not stop a spawner from being made.
void BuildSpawners(engine::Engine& engine, const LevelBuilder::Description& level) {
    const engine::ObjectTemplate effect = FindTemplate("EnemySpawnEffect", "effect");
    int serial = 0;
    for (const LevelBuilder::Spawner& s : level.spawners) {
        const engine::ObjectTemplate enemy = FindTemplate(s.enemyTemplate, "enemy");
        if (!enemy) continue;
        SceneObject* o = engine.CreateObject("Spawner" + std::to_string(++serial) + " " + s.enemyTemplate);
        EnemySpawnerBase* base = nullptr;
        if (s.kind == LevelBuilder::Spawner::Kind::Zone) {
            auto* z = o->AddComponent<EnemyZoneSpawner>();
            z->stopSpawnBeforeEnd = s.stopSpawnBeforeEnd;
            for (const auto& zone : s.zones) {
                SceneObject* area = engine.CreateObject("SpawnZone");
                area->GetTransform().SetParent(&o->GetTransform(), false);
                area->GetTransform().SetPosition(Vec3(zone.centre));
                auto* box = area->AddComponent<engine::BoxCollider2D>(zone.size);
                // A trigger marks out the area without blocking anybody who walks through it.
                box->SetIsTrigger(true);
                z->spawnZones.emplace_back(box);
            }
            base = z;
        } else {
            auto* r = o->AddComponent<EnemySpawner>();
            r->stopSpawnBeforeEnd = s.stopSpawnBeforeEnd;
            base = r;
        }
        // The fields common to both kinds are set once through the base, so a new kind only has to
        // set base in its branch.
        base->enemyPrefab = enemy;
        base->spawnEffectPrefab = effect;
        base->maxEnemies = s.maxEnemies;
        base->spawnInterval = s.spawnInterval;
        base->startDelay = s.startDelay;
    }
}

// Ranges a level's values may take. Far beyond any level we build, close enough that a slip
// of the keyboard (1e30) is caught.
constexpr float kMaxDuration = 3600;     // seconds
// Measured from the centre to a wall, so the widest field is 1000 units across; the limit on a
// spawn zone's full width is therefore twice this value.
constexpr float kMaxHalfSize = 500;      // world units
constexpr float kMaxCoordinate = 1000;   // world units
constexpr int kMaxEnemiesPerSpawner = 1000;
constexpr float kMaxDelay = 3600;        // seconds
// Above zero, so that an interval cannot be nil. Parse also takes it as the smallest side of a
// zone, there in world units.
constexpr float kMinInterval = 0.01f;    // seconds

Vec2 Point(engine::JsonReader& j) {
    return {j.Float("x", 0, -kMaxCoordinate, kMaxCoordinate), j.Float("y", 0, -kMaxCoordinate, kMaxCoordinate)};
}

// Reads the list under the key, used for hazards and bosses alike. A missing wakeAfter becomes -1,
// which lies below the allowed 0 to 3600 and so marks "no delay given"; Build then leaves the
// boss's own delay as it is.
std::vector<LevelBuilder::Placement> Placements(engine::JsonReader& j, const char* key) {
    std::vector<LevelBuilder::Placement> out;
    for (engine::JsonReader p : j.Objects(key))
        out.push_back({p.String("template"), p.String("slot"), Point(p), p.Float("wakeAfter", -1, 0, kMaxDelay)});
    return out;
}

// The faint green veil a spore hit lays over the field, under the HUD.
void BuildSporeVeil() {
    namespace ui = engine::ui;
    ui::Canvas* canvas = ui::MakeCanvas("ScreenOverlayCanvas", LevelHud::kHudSortingOrder - 1);
    // The alpha of 0 makes the veil invisible until something raises it.
    ui::Image* veil = ui::MakeImage(canvas->Object(), "SporeVeil", Color{0.55f, 0.85f, 0.35f, 0});
    veil->GetComponent<ui::RectTransform>()->StretchToParent();
    // The image covers the whole screen and would otherwise take the clicks meant for what lies
    // under it.
    veil->raycastTarget = false;
    canvas->Object().AddComponent<ScreenOverlay>()->overlayImage = veil;
}

}  // namespace

// Pads the number to two digits: 3 gives levels/level03.json and 12 gives levels/level12.json.
// Even an eleven-character int fits the buffer: 12 + 11 + 5 characters and the closing zero make
// 29 of 32.
std::string LevelBuilder::AssetName(int levelNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "levels/level%02d.json", levelNumber);
    return name;
}

// Tells only that the file exists; Parse can still turn its contents down.
bool LevelBuilder::HasDescription(int levelNumber) {
    return engine::files::Exists(engine::files::AssetPath(AssetName(levelNumber)));
}

std::optional<LevelBuilder::Description> LevelBuilder::Load(int levelNumber) {
    return LoadAsset(AssetName(levelNumber), levelNumber);
}

// The level number is not checked against the file; it is only passed on to the description. The
// quick game, which has no number, passes 0.
std::optional<LevelBuilder::Description> LevelBuilder::LoadAsset(const std::string& name, int levelNumber) {
    std::string why;
    const auto text = engine::files::ReadAllText(engine::files::AssetPath(name), &why);
    if (!text) {
        engine::Log::Error("Level description " + name + " " + why + ".");
        return std::nullopt;
    }
    return Parse(*text, levelNumber, name);
}

// Takes a description whole or not at all. Keys that are absent keep the defaults of Description
// and Spawner, while problems are gathered in the report as the reading goes on, so one pass can
// name several of them. The file name serves only the messages.
std::optional<LevelBuilder::Description> LevelBuilder::Parse(std::string_view text, int levelNumber,
                                                              const std::string& fileName) {
    std::string why;
    const auto json = engine::json::ParseOrdered(text, &why);
    if (!json || !json->is_object()) {
        // The parser's reason exists only when parsing failed; text that parsed but is not an
        // object needs its own wording.
        engine::Log::Error("Level description " + fileName + " " + (json ? "is not an object" : why) + ".");
        return std::nullopt;
    }
    engine::LoadReport report(fileName, engine::LogLevel::Error);
    engine::JsonReader j(*json, report);
    Description d;
    d.levelNumber = levelNumber;
    d.levelDuration = j.Float("levelDuration", d.levelDuration, 1, kMaxDuration);
    if (auto b = j.Object("boundary"))
        d.boundaryHalfSize = {b->Float("halfWidth", d.boundaryHalfSize.x, 1, kMaxHalfSize),
                              b->Float("halfHeight", d.boundaryHalfSize.y, 1, kMaxHalfSize)};
    d.ground = j.String("ground", d.ground);
    if (auto h = j.Object("hero")) d.heroStart = Point(*h);
    if (auto h = j.Object("hint")) {
        d.hintTitle = h->String("title");
        d.hintClose = h->String("close", d.hintClose);
        d.hintLines = h->Strings("lines");
    }
    for (engine::JsonReader s : j.Objects("spawners")) {
        Spawner sp;
        const std::string kind = s.String("kind", "random");
        if (kind != "random" && kind != "zone") s.Reject("kind", "is \"" + kind + "\", not \"random\" or \"zone\"");
        // A rejected kind still maps to Random, so that the rest of the spawner is read and
        // checked in the same pass.
        sp.kind = kind == "zone" ? Spawner::Kind::Zone : Spawner::Kind::Random;
        sp.enemyTemplate = s.String("template");
        sp.maxEnemies = s.Int("maxEnemies", sp.maxEnemies, 0, kMaxEnemiesPerSpawner);
        sp.spawnInterval = s.Float("spawnInterval", sp.spawnInterval, kMinInterval, kMaxDelay);
        sp.startDelay = s.Float("startDelay", sp.startDelay, 0, kMaxDelay);
        sp.stopSpawnBeforeEnd = s.Float("stopSpawnBeforeEnd", sp.stopSpawnBeforeEnd, 0, kMaxDelay);
        // Width and height are full sizes around the centre point, 2 by 2 units when not given.
        // BuildSpawners uses the zones only for the zone kind.
        for (engine::JsonReader z : s.Objects("zones"))
            sp.zones.push_back({Point(z), {z.Float("width", 2, kMinInterval, 2 * kMaxHalfSize),
                                           z.Float("height", 2, kMinInterval, 2 * kMaxHalfSize)}});
        d.spawners.push_back(std::move(sp));
    }
    d.hazards = Placements(j, "hazards");
    d.bosses = Placements(j, "bosses");
    d.chestTemplate = j.String("chest");
    // The verdict comes after the last field is read, so the report covers the whole description.
    if (!report.Clean()) return std::nullopt;
    return d;
}

void LevelBuilder::Build(engine::Engine& engine, const Description& level, Session session) {
    engine::Engine::ConstructionScope scope(engine);
    // The template lookups below go by name, so the registration has to come first.
    RegisterContent(engine);

    // The run's persistent pieces, when the level is the first scene of the launch; later
    // copies remove themselves.
    if (!PlayerStatsSingleton::Instance()) engine.CreateObject("PlayerStats")->AddComponent<PlayerStatsSingleton>();
    if (!GameManager::Instance()) engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // Before the hero: the session sets the story run aside, so the hero starts fresh.
    if (session == Session::QuickGame) engine.CreateObject("QuickGameBootstrap")->AddComponent<QuickGameBootstrap>();

    // The description decides the tune: one entry under bosses is enough for the boss music, even
    // if its template is then not found.
    MusicPlayer::Play(level.bosses.empty() ? MusicPlayer::Group::Level : MusicPlayer::Group::Boss);

    // One theme colours the ground, the walls and the camera's background, so the three match.
    const content::GroundTheme& theme = content::FindGroundTheme(level.ground);
    scenes::BuildGround(engine, level.boundaryHalfSize, theme, /*darkenOutside=*/true);
    SceneObject* walls = scenes::BuildBoundary(engine, level.boundaryHalfSize, "Boundary", theme);
    // The built-in player keeps to this level's walls (the quick game's field is wider than a
    // story level's), and plays it as a level, not as the Arena's horde.
    if (auto* autoplay = engine.FindSystem<autoplay::AutoplayPlayer>()) {
        autoplay->SetField(level.boundaryHalfSize);
        autoplay->kiteCrowds = false;
    }

    // May give no hero; the steps below that reach into its components check for that.
    SceneObject* hero = engine::Instantiate(engine::ObjectTemplate::Find(kHeroTemplate), Vec3(level.heroStart));

    SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<engine::render::Camera>();
    cam->SetBackgroundColor(theme.background);
    // The camera starts where the hero does, not at the origin.
    camObject->GetTransform().SetPosition(Vec3(level.heroStart));
    auto* follow = camObject->AddComponent<CameraFollow>();
    follow->target = hero;
    follow->cam = cam;
    // The walls' own edge collider is handed to the camera, so both go by the same boundary.
    follow->boundaryCollider = walls->GetComponent<engine::EdgeCollider2D>();

    if (hero)
        if (auto* move = hero->GetComponent<PlayerMovement>()) MakeHeroControls(*move);

    LevelHud::Hint hint{level.hintTitle, level.hintLines, level.hintClose};
    LevelHud hud = LevelHud::Build(hint);
    if (hero) {
        // The hero was made before the HUD, so its health gets the bars and the icon here.
        if (auto* health = hero->GetComponent<PlayerHealth>()) {
            health->slider = hud.healthBar;
            health->shieldSlider = hud.shieldBar;
            health->shieldIcon = hud.shieldIcon;
            health->cameraFollow = follow;
        }
    }
    auto* uiInit = hud.canvas->Object().AddComponent<GameUIInitializer>();
    uiInit->crystalSlider = hud.experienceBar;
    uiInit->levelText = hud.levelText;

    // The controller's pieces, then the controller of the session kind.
    SceneObject* deathScreen = DeathScreen::Build();
    PauseScreen::Build();
    BuildSporeVeil();
    const engine::ObjectTemplate chest = FindTemplate(level.chestTemplate, "chest");
    // Stays null when the level has no chest; the controller is then given an empty template and
    // no prize window.
    ChestPrizeUI* prize = nullptr;
    if (chest) {
        prize = ChestPrizeUI::Build(*hud.canvas);
        prize->coinRange = kChestCoinRange;
    }
    // The two controllers have no shared type here that offers the boss slots. These pointers lead
    // to the chosen controller's own fields, so the boss loop below can fill them without knowing
    // the session kind. Both branches must set all three, since the loop writes through them
    // unchecked.
    engine::Ref<engine::Component>* rividi = nullptr;
    engine::Ref<engine::Component>* dadadad = nullptr;
    engine::Ref<engine::Component>* ridorere = nullptr;
    SceneObject* controller = nullptr;
    if (session == Session::QuickGame) {
        controller = engine.CreateObject("QuickGameManager");
        auto* quick = controller->AddComponent<QuickGameManager>();
        // The same levelDuration of the description sets the length of a quick game here and of a
        // story level in the other branch.
        quick->sessionDurationSeconds = level.levelDuration;
        quick->timerText = hud.timerText;
        quick->deathScreenCanvas = deathScreen;
        quick->playerTransform = hero;
        quick->chestPrefab = chest;
        quick->chestPrizeUI = prize;
        rividi = &quick->rividiBoss, dadadad = &quick->dadadadBoss, ridorere = &quick->ridorereBoss;
    } else {
        controller = engine.CreateObject("LevelManager");
        auto* manager = controller->AddComponent<LevelManager>();
        manager->levelDuration = level.levelDuration;
        manager->timerText = hud.timerText;
        manager->DeathScreenCanvas = deathScreen;
        manager->playerTransform = hero;
        manager->chestPrefab = chest;
        manager->chestPrizeUI = prize;
        rividi = &manager->rividiBoss, dadadad = &manager->dadadadBoss, ridorere = &manager->ridorereBoss;
    }

    // Without a hint window the controller gets no LevelHint. The button's listener holds a Ref,
    // so a click after the hint component is gone does nothing.
    if (hud.hintWindow) {
        auto* levelHint = controller->AddComponent<LevelHint>();
        levelHint->hintWindow = hud.hintWindow;
        engine::Ref<LevelHint> target = levelHint;
        hud.hintCloseButton->onClick.AddListener([target] {
            if (LevelHint* h = target.Get()) h->CloseHint();
        });
    }

    BuildSpawners(engine, level);
    BuildSummonManagers(engine, hero, level.boundaryHalfSize);
    // A hazard whose template is missing is skipped, and the rest are still placed.
    for (const Placement& p : level.hazards)
        if (const auto t = FindTemplate(p.objectTemplate, "hazard")) engine::Instantiate(t, Vec3(p.position));
    // Counts the health bars handed out, not the placements, so a skipped boss leaves no gap: the
    // next one still takes the next index.
    int bossBars = 0;
    for (const Placement& p : level.bosses) {
        const auto t = FindTemplate(p.objectTemplate, "boss");
        if (!t) continue;
        SceneObject* boss = engine::Instantiate(t, Vec3(p.position));
        if (!boss) continue;
        // Looks for the component that implements LevelManager::Boss, whatever its class. It is
        // kept as a plain Component because that is what the slots hold; with several such
        // components the last one found counts.
        engine::Component* report = nullptr;
        for (const auto& c : boss->Components())
            if (dynamic_cast<LevelManager::Boss*>(c.get())) report = c.get();
        // Such a boss stays in the scene, but it gets neither a health bar nor a slot.
        if (!report) {
            engine::Log::Warning("Boss template '" + p.objectTemplate + "' has no defeat report; it does not hold the level.");
            continue;
        }
        // Inside this block the name controller means the boss's own controller and hides the
        // level's.
        if (auto* controller = boss->GetComponent<BossController>()) {
            controller->healthBar = hud.AddBossBar(controller->BossName(), bossBars++);
            // A delay of 0 counts as given and wakes the boss at once on its trigger; only the -1
            // of a missing key keeps the template's delay.
            if (p.wakeAfter >= 0) controller->triggerActivationDelay = p.wakeAfter;
        }
        // The slot name picks the controller field. Each slot holds one boss, so a second
        // placement with the same name replaces the first there.
        if (p.slot == "rividi") *rividi = report;
        else if (p.slot == "dadadad") *dadadad = report;
        else if (p.slot == "ridorere") *ridorere = report;
        else engine::Log::Warning("Unknown boss slot '" + p.slot + "'.");
    }
}

// Builds a story level by its number. The description and the hero's controls are both checked
// before the first object is made, so a failed check leaves no half-built level, only an error in
// the log.
void LevelBuilder::BuildLevel(engine::Engine& engine, int levelNumber) {
    const std::string scene = "Level" + std::to_string(levelNumber);
    const auto level = Load(levelNumber);
    if (!level) {
        engine::Log::Error(scene + " cannot start: its description " + AssetName(levelNumber) + " is missing or damaged.");
        return;
    }
    // A hero that cannot move is no level to play.
    const auto controls = engine::input::InputActions::Load(PlayerMovement::kControlsAsset);
    if (!PlayerMovement::ControlsCanMove(controls.get())) {
        engine::Log::Error(scene + " cannot start: the hero's controls " + PlayerMovement::kControlsAsset +
                           " give no way to move.");
        return;
    }
    Build(engine, *level);
}

// Builds the quick game from its own asset, with the session kind that sets the story run aside.
// If the description does not load, nothing is built; LoadAsset or Parse has logged the reason by
// then.
void LevelBuilder::BuildQuickGame(engine::Engine& engine) {
    if (auto level = LoadAsset(kQuickGameAsset, 0)) Build(engine, *level, Session::QuickGame);
}

}  // namespace game
