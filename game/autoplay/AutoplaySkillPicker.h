#pragma once
// The autoplay player's hands on the level-up menu. When the panel is up it waits a moment,
// as a person reading the cards would, picks a card by its title (a firepower-first taste
// of a player who wants to survive the swarm; among cards it has no opinion on, one at random
// from engine::Random, so a run repeats under its --seed), walks the selection there with
// "right" steps and presses submit, all through the UI's event system. With nothing to learn
// it presses the panel's only button.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game::autoplay {

class AutoplaySkillPicker : public engine::EngineSystem {
public:
    int readingFrames = 24;  // frames the open panel is looked at before the first step

    // Card titles in order of preference; titles not listed rank below all of them.
    static std::span<const std::string_view> PreferredTitles();

    void BeginFrame() override;
    void OnSceneLoaded() override { Reset(); }

private:
    void Reset();

    bool choosing_ = false;
    bool submitted_ = false;
    int wait_ = 0;
    int steps_ = 0;  // navigation steps sent towards the chosen card
    int sinceSubmit_ = 0;  // frames since the chosen card was pressed
    engine::Ref<engine::SceneObject> target_;
    int offer_ = 0;  // the menu's offer the target was chosen from
    std::vector<engine::SceneObject*> cards_, top_;  // the look at the menu's storage, kept between looks
};

}  // namespace game::autoplay
