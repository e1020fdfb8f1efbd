#pragma once
// The built-in player of `--autoplay`. It plays through the same input a person would: each
// frame it looks at the scene (the hero tagged "Player", enemies tagged "Enemy", bosses tagged
// "Boss", crystals),
// picks a direction and pushes the first gamepad's left stick that way, and taps the dash
// button when an enemy is on top of the hero. While the game is paused on a window (the
// level's hint, the level-up menu, the pause panel) and in menus without a hero (the main
// menu, the story map) it presses the focused control after a moment, and it waits while the
// screen fader or a rewarded video plays. On the death screen it taps a button the way a
// player decides: Continue once per attempt, Play again after that (also when the video was
// skipped without a reward), and after a few retries of the same level it leaves to the map.
// It can also pause a level once (pauseAfter) and then resume it. It never touches game
// state directly.
//
// It keeps away from enemies and bosses (nearer ones push harder), fights a boss from within
// its weapon's reach (closing in when the boss is farther), walks up to a boss that waits
// behind its shield for the hero to come close, leaves a sleeping boss alone while the level's
// timer runs and walks up to it once the
// timer is out, steps out of marked patches (a landing mark, a burning footprint) and aside
// from a flying spit, walks to the nearest crystal, stays
// clear of the field's edge, and otherwise wanders; its only random draws come from
// engine::Random, so a run is the same under the same --seed.
//
// Crystals are found by tag; CrystalTags lists them (later kinds add their tags).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class EventSystem;
}

namespace game {
class BossBullet;
class BossController;
class BossHazardMark;
}

namespace game::autoplay {

class AutoplayPlayer : public engine::EngineSystem {
public:
    static constexpr engine::Vec2 kWallMargin{1.5f, 1.2f};  // world units the hero keeps inside the walls
    static constexpr float kClawsBossReach = 2.6f;  // world units: the slash reaches into a boss's body

    float fleeRadius = 3.5f;         // world units: enemies nearer than this push the hero away
    float crystalRadius = 12;        // world units: crystals farther than this are ignored
    float dashRadius = 0.9f;         // world units: an enemy this near makes the hero dash
    engine::Vec2 fieldHalfSize{10.5f, 5.8f};  // world units from the origin the hero keeps inside
    // The field the scene's walls close in, half its size from the origin: the player sees the
    // walls and keeps its margin inside them.
    void SetField(engine::Vec2 wallsHalfSize) { fieldHalfSize = wallsHalfSize - kWallMargin; }
    float wanderInterval = 1.6f;     // game seconds between changes of the wander direction
    float submitDelay = 0.8f;        // real seconds a paused window's focus is read before it is pressed
    float pauseAfter = -1;           // game seconds into a level attempt to tap the pause key; < 0 never
    int retriesBeforeLeaving = 3;    // retries of one level before the player gives up on it
    // In a horde the push-away rule cancels out (insects on every side) and the hero stands
    // still until it is buried. A horde player kites instead: each frame it picks, among
    // kCrowdHeadings headings, the one with the least swarm ahead and the most room before
    // the walls, keeping its course unless another is clearly better.
    bool kiteCrowds = false;
    float crowdLookAhead = 6;        // world units: insects and walls farther along a heading do not count

    // The death screen's button the player taps now ("ContinueButton", "PlayAgainButton",
    // "LeaveButton"), given the revives already asked for in this attempt and the retries of
    // this level so far.
    std::string_view DeathAnswer(int revivesAsked, int retries) const;

    static std::vector<std::string>& CrystalTags();

    void BeginFrame() override;
    void OnSceneLoaded() override;

    // The direction chosen last frame (unit length or zero), for tests and the debug view.
    engine::Vec2 LastDirection() const { return direction_; }

    // How far the hero's weapon strikes, in world units: the reach a boss is fought from. Read
    // from the weapon the hero holds, and read again once that weapon is put away (the hero
    // carries every character's weapon and switches on only its own as it starts).
    float WeaponReach(engine::Engine& engine);

    // A round area to keep out of (a boss and its reach), pushing harder the deeper the hero is.
    // A moving one (a charging boss) also pushes the hero sideways off its path.
    struct Danger {
        engine::Vec2 centre;
        float radius;             // world units
        engine::Vec2 velocity{};  // world units per second
    };

    // The steering rule on its own: where to go from `hero` with these enemies, crystals and
    // dangers. A goal, when set, replaces the nearest crystal (a sleeping boss to wake).
    engine::Vec2 Steer(engine::Vec2 hero, const std::vector<engine::Vec2>& enemies,
                       const std::vector<engine::Vec2>& crystals, const std::vector<Danger>& dangers = {},
                       const engine::Vec2* goal = nullptr) const;

    // The kiting rule on its own: the heading (unit length) to take from `hero` through these
    // enemies, drawn a little toward open crystals, having come along `course` (zero: none yet).
    engine::Vec2 Kite(engine::Vec2 hero, const std::vector<engine::Vec2>& enemies, const std::vector<engine::Vec2>& crystals,
                      engine::Vec2 course) const;

private:
    void Release();
    // Paused or in a menu: answer what is on screen; true when the hero is not to be steered.
    bool AnswerScreen(engine::Engine& engine);
    void TapButton(engine::Engine& engine, std::string_view name);
    void PressFocusedWhenRead(engine::ui::EventSystem* events, double now);

    engine::Vec2 direction_{};
    float reach_ = 0;
    engine::Ref<engine::SceneObject> reachFrom_;  // the weapon reach_ was read from
    engine::Vec2 chestRun_{};  // the way through the chest being opened
    engine::Vec2 wander_{1, 0};
    double nextWander_ = 0;
    double nextSubmit_ = 0;
    engine::Ref<engine::SceneObject> focused_;  // what had the focus while paused
    bool stickHeld_ = false;
    bool dead_ = false;            // the death screen is up and has not been answered yet
    bool pausedOnce_ = false;      // this attempt's planned pause has been made
    bool escapeHeld_ = false;
    int revivesAsked_ = 0;  // Continue taps in this attempt
    bool retried_ = false;  // the last answer was Play again
    int retries_ = 0;
    double attemptStart_ = 0;  // game time at the attempt's start
    std::string lastScene_;
    bool dashHeld_ = false;
    static constexpr size_t kFieldReserved = 4096;
    std::vector<engine::SceneObject*> objects_;
    std::vector<engine::Vec2> enemies_, crystals_;
    std::vector<Danger> dangers_;
    std::vector<BossController*> bosses_;
    std::vector<BossHazardMark*> marks_;
    std::vector<BossBullet*> spits_;
};

}  // namespace game::autoplay
