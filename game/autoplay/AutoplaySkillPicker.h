#pragma once
// The autoplay player's hands on the level-up menu. When the panel is up it waits a moment,
// as a person reading the cards would, picks one card at random (engine::Random, so a run
// repeats under its --seed), walks the selection there with "right" steps and presses
// submit, all through the UI's event system. With nothing to learn it presses the panel's
// only button.
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game::autoplay {

class AutoplaySkillPicker : public engine::EngineSystem {
public:
    int readingFrames = 24;  // frames the open panel is looked at before the first step

    void BeginFrame() override;
    void OnSceneLoaded() override { Reset(); }

private:
    void Reset();

    bool choosing_ = false;
    bool submitted_ = false;
    int wait_ = 0;
    int steps_ = 0;  // navigation steps sent towards the chosen card
    engine::Ref<engine::SceneObject> target_;
};

}  // namespace game::autoplay
