#pragma once
// What the enemies, the spawners and the hero's health read from the level controller of the
// scene: the story level's controller or the quick game's manager. Each of those components
// also derives from LevelControl and says which kind it is; the lookups below find the first
// active one of a kind in the scene.
//
//   class LevelManager : public engine::Component, public LevelControl {
//       Kind ControlKind() const override { return Kind::StoryLevel; }
//       ...
//   };
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelControl {
public:
    // The Arena's round is endless: it holds no timer for enemies to read, only the way back
    // after a death.
    enum class Kind { StoryLevel, QuickGame, Arena };

    virtual ~LevelControl() = default;

    virtual Kind ControlKind() const = 0;
    // The level (or the quick game's session) has been won.
    virtual bool LevelCompleted() const = 0;
    // Seconds left on the level timer; below 0 while a boss holds the level open.
    virtual float Timer() const = 0;
    // The hero has died: the controller takes over (death screen, retry).
    virtual void PlayerDeath() = 0;
    // The hero was revived from the death screen: the timer runs again.
    virtual void ResumeAfterRevive() {}

    // The scene's story level controller (or quick-game manager) as a component, or null;
    // keep it in a Ref and read it back with Of().
    static engine::Component* FindStoryLevel();
    static engine::Component* FindQuickGame();
    static engine::Component* FindArena();
    // The controller behind a component found above; null once it is gone.
    static LevelControl* Of(const engine::Ref<engine::Component>& component);
    static LevelControl* Of(engine::Component* component);
};

}  // namespace game
