#pragma once
// Builds a level's death screen: a hidden canvas that freezes the level while it shows
// (DeathScreenFreeze) and offers the three answers of DeathScreenManager: Continue (revive
// here), Play again (the level from its start) and the story map.
namespace engine {
class SceneObject;
}

namespace game {

class DeathScreen {
public:
    static constexpr int kSortingOrder = 50;  // over every other panel of a level

    // The hidden canvas; its manager sits on an object of its own so that it runs while the
    // screen is hidden.
    static engine::SceneObject* Build();
};

}  // namespace game
