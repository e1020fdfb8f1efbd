#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UI.h"
#include "game/abilities/FireBall.h"
#include "game/abilities/IceSpearGun.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/player/PlayerMovement.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;
using game::autoplay::AutoplayPlayer;

class AutoplayPlayerTest : public testing_support::TestWorld {
protected:
    // The Arena with the autoplay player, as `--scene Arena --autoplay --enemies N` runs it.
    void StartArena(int enemies) {
        game::LaunchOptions options;
        options.autoplay = true;
        options.enemies = enemies;
        InstallGame(options);
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Arena"));
        hero = engine::FindWithTag("Player");
        ASSERT_NE(hero, nullptr);
    }
    Vec2 HeroAt() const { return hero->GetTransform().Position().xy(); }
    engine::SceneObject* hero = nullptr;
};

TEST_F(AutoplayPlayerTest, SteersAwayFromTheNearestEnemyTowardCrystalsAndAlongTheEdge) {
    AutoplayPlayer player;
    player.wanderInterval = 1e9f;  // the wander direction stays (1, 0)
    struct Case {
        const char* name;
        Vec2 hero;
        std::vector<Vec2> enemies, crystals;
        Vec2 expectSign;  // -1, 0 or 1 per axis (0: unchecked)
    };
    const Case cases[] = {
        {"an enemy to the right: go left", {0, 0}, {{1, 0}}, {}, {-1, 0}},
        {"enemies far away: follow the crystal below", {0, 0}, {{8, 0}}, {{0, -4}}, {0, -1}},
        {"pinned against the right edge: slide along it, not into it", {10.4f, 0}, {{9.4f, 0.2f}}, {}, {0, -1}},
        {"near the top edge and nothing around: come back down", {0, 5.7f}, {}, {}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 d = player.Steer(c.hero, c.enemies, c.crystals);
        EXPECT_NEAR(d.Magnitude(), 1, 1e-3f);
        if (c.expectSign.x != 0) {
            EXPECT_GT(d.x * c.expectSign.x, 0.3f) << d.x << ", " << d.y;
        }
        if (c.expectSign.y != 0) {
            EXPECT_GT(d.y * c.expectSign.y, 0.3f) << d.x << ", " << d.y;
        }
        if (c.hero.x > 10) {
            EXPECT_LE(d.x, 0) << "never into the wall";
        }
    }
}

// In a horde the hero kites: away from the thick of the swarm, never into a wall, and it keeps
// its course through a swarm that is as thick on every side.
TEST_F(AutoplayPlayerTest, KitesACrowdTowardOpenGroundAndKeepsItsCourse) {
    AutoplayPlayer player;
    player.fieldHalfSize = {20, 12};
    auto ring = [](Vec2 centre, float radius, int count, float fromDeg, float toDeg) {
        std::vector<Vec2> out;
        for (int i = 0; i < count; ++i)
            out.push_back(centre + engine::math::Rotate({radius, 0}, fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(count)));
        return out;
    };
    struct Case {
        const char* name;
        Vec2 hero;
        std::vector<Vec2> enemies;
        Vec2 course;
        Vec2 expected;  // the heading, within 50 degrees
    };
    const Case cases[] = {
        {"a swarm to the east: go west", {0, 0}, ring({0, 0}, 2, 30, -80, 80), {}, {-1, 0}},
        {"the swarm to the west, a wall to the east: out along the wall", {18, 0}, ring({18, 0}, 2.5f, 30, 100, 260), {}, {0, 1}},
        {"surrounded evenly: keep the course", {0, 0}, ring({0, 0}, 2, 48, 0, 360), {0, -1}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 d = player.Kite(c.hero, c.enemies, {}, c.course);
        EXPECT_NEAR(d.Magnitude(), 1, 1e-3f);
        if (c.expected.y != 0 && c.expected.x == 0 && c.course == Vec2{}) {
            EXPECT_GT(std::fabs(d.y), 0.64f) << d.x << ", " << d.y;  // either way along the wall
            EXPECT_LT(d.x, 0.45f) << "along the wall, not into it";
        } else {
            EXPECT_GT(Vec2::Dot(d, c.expected), 0.64f) << d.x << ", " << d.y;
        }
    }
}

TEST_F(AutoplayPlayerTest, KeepsOutOfDangersStepsAsideFromChargesAndWalksToAGoal) {
    AutoplayPlayer player;
    player.wanderInterval = 1e9f;
    using Danger = AutoplayPlayer::Danger;
    struct Case {
        const char* name;
        std::vector<Danger> dangers;
        std::vector<Vec2> crystals;
        const Vec2* goal;
        Vec2 expectSign;
    };
    const Vec2 up{0, 1};
    const Case cases[] = {
        {"inside a marked patch to the right: out to the left", {{{1.5f, 0}, 2.5f}}, {}, nullptr, {-1, 0}},
        {"a charge coming from the left along the hero's row: aside, not away",
         {{{-4, 0.3f}, 5.5f, {6, 0}}}, {}, nullptr, {0, -1}},
        {"a goal replaces the crystal", {}, {{4, 0}}, &up, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 d = player.Steer({0, 0}, {}, c.crystals, c.dangers, c.goal);
        if (c.expectSign.x != 0) {
            EXPECT_GT(d.x * c.expectSign.x, 0.3f) << d.x << ", " << d.y;
        }
        if (c.expectSign.y != 0) {
            EXPECT_GT(d.y * c.expectSign.y, 0.3f) << d.x << ", " << d.y;
        }
    }
}

TEST_F(AutoplayPlayerTest, MovesTheHeroThroughTheInputAndKeepsInsideTheArena) {
    StartArena(12);
    auto* move = hero->GetComponent<game::PlayerMovement>();
    float travelled = 0;
    Vec2 last = HeroAt();
    for (int i = 0; i < 600; ++i) {
        StepFrames(1);
        travelled += Vec2::Distance(last, HeroAt());
        last = HeroAt();
        ASSERT_LT(std::fabs(last.x), 12.0f);
        ASSERT_LT(std::fabs(last.y), 7.0f);
    }
    EXPECT_GT(travelled, 20.0f);
    // It went through the "Move/Input" action like a gamepad would.
    EXPECT_NEAR(move->moveDirection.Magnitude(), 1, 1e-3f);
}

// Each level tells the player where its walls are: the quick game's field is wider than a story
// level's, and a level is played as a level even after the Arena's horde was kited.
TEST_F(AutoplayPlayerTest, KeepsToTheWallsOfTheLevelItPlaysAndPlaysItAsALevel) {
    StartArena(30);
    const AutoplayPlayer* player = engine().FindSystem<AutoplayPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->kiteCrowds);
    for (const char* scene : {"Level1", "QuickGame", "Level7"}) {
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately(scene));
        const engine::SceneObject* walls = engine().Find("Boundary");
        ASSERT_NE(walls, nullptr) << scene;
        Vec2 half{};
        for (Vec2 p : walls->GetComponent<engine::EdgeCollider2D>()->Points())
            half = {std::fmax(half.x, std::fabs(p.x)), std::fmax(half.y, std::fabs(p.y))};
        EXPECT_EQ(player->fieldHalfSize, half - AutoplayPlayer::kWallMargin) << scene;
        EXPECT_FALSE(player->kiteCrowds) << scene;
    }
}

// A boss is fought from the reach of the weapon the hero holds. The hero carries all three
// weapons and switches on its own as it starts, so a reach read in the level's first frame
// was the Fireball's for everyone: the ice spear's hero then hung about just beyond its spear's
// reach of the grub's last phase and never came near enough to make it hop.
TEST_F(AutoplayPlayerTest, FightsABossFromTheReachOfTheWeaponTheHeroHolds) {
    // The held weapon's own reach of a shot; the claws' slash counts from the boss's edge.
    const auto spear = [](engine::Engine& e) {
        const game::IceSpearGun* gun = e.FindObjectOfType<game::IceSpearGun>();
        return gun ? gun->attackRadius : -1.0f;
    };
    const auto fireball = [](engine::Engine& e) {
        const game::FireBall* gun = e.FindObjectOfType<game::FireBall>();
        return gun ? gun->attackRadius : -1.0f;
    };
    const auto claws = [](engine::Engine&) { return AutoplayPlayer::kClawsBossReach; };
    struct Case {
        const char* character;
        float (*reach)(engine::Engine&);
    };
    for (const Case c : {Case{"ember", fireball}, Case{"frost", spear}, Case{"scratch", claws}}) {
        Restart();
        game::LaunchOptions options;
        options.autoplay = true;
        options.character = c.character;
        InstallGame(options);
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Level8")) << c.character;
        AutoplayPlayer* player = engine().FindSystem<AutoplayPlayer>();
        ASSERT_NE(player, nullptr);
        StepFrames(30);
        EXPECT_FLOAT_EQ(player->WeaponReach(engine()), c.reach(engine())) << c.character;
    }
}

TEST_F(AutoplayPlayerTest, TheSameSeedPlaysTheSameRun) {
    auto run = [&](std::uint64_t seed) {
        Restart();
        engine::Random::InitState(seed);
        StartArena(20);
        StepFrames(400);
        return HeroAt();
    };
    const Vec2 a = run(3), b = run(3), c = run(4);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace

namespace {

TEST(AutoplayDeathAnswer, RevivesFirstThenRetriesThenGivesUpOnTheLevel) {
    game::autoplay::AutoplayPlayer player;
    player.retriesBeforeLeaving = 3;
    struct Case {
        int revivesAsked, retries;
        std::string_view answer;
    };
    const Case cases[] = {
        {0, 0, "ContinueButton"}, {0, 5, "ContinueButton"}, {1, 0, "PlayAgainButton"},
        {2, 2, "PlayAgainButton"}, {1, 3, "LeaveButton"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player.DeathAnswer(c.revivesAsked, c.retries), c.answer) << c.revivesAsked << "/" << c.retries;
}

// A window whose pause was lifted under it (a level-up menu closing over a chest's prize) still
// shows its focused button while the level runs: the player reads it and presses it, as it
// would on a paused screen, and keeps steering the hero meanwhile.
TEST_F(AutoplayPlayerTest, PressesAFocusedWindowLeftOpenWhileTheLevelRuns) {
    AutoplayPlayer& player = engine().GetOrCreateSystem<AutoplayPlayer>();
    engine::SceneObject* hero = Create("Hero");
    hero->SetTag("Player");
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas("Prize");
    engine::ui::EventSystem* events = engine::ui::MakeEventSystem();
    engine::ui::Button* ok = engine::ui::MakeButton(canvas->Object(), "OK");
    int presses = 0;
    ok->onClick.AddListener([&] { ++presses; });
    events->SetSelected(&ok->Object());
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(StepUntil([&] { return presses > 0; }, 60 * 3));
    EXPECT_NEAR(player.LastDirection().Magnitude(), 1, 1e-3f) << "the hero was steered all along";
}

}  // namespace

