#pragma once
// The death screen of a story level, hidden until the level controller shows it (with the
// game paused). For now a plain panel with a way out to the main menu; the revive and the
// retry come with their own screen.
namespace engine {
class SceneObject;
}

namespace game {

class DeathScreen {
public:
    static constexpr int kSortingOrder = 50;  // over every other panel of a level

    // A hidden canvas; its button restores the time scale and loads "MainMenu".
    static engine::SceneObject* Build();
};

}  // namespace game
