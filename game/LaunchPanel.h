#pragma once
// `--show PANEL`: opens one panel of the start scene by itself, once the scene has settled, so
// that a screenshot, a soak run or a person checking a layout reaches it without playing
// there. The panels: "options" (main menu), "treasure" (the shop's offers), and in a level
// "levelup", "pause", "death" and "chest" (its prize window). A level's opening hint is
// closed first. Nothing happens in a scene that has no such panel.
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace game {

class LaunchPanel : public engine::EngineSystem {
public:
    enum class Panel { Options, Treasure, LevelUp, Pause, Death, Chest };
    static constexpr int kSettleFrames = 30;  // frames in the scene before the panel opens

    static std::optional<Panel> Parse(std::string_view name);
    static constexpr std::string_view kNames = "options|treasure|levelup|pause|death|chest";

    Panel panel = Panel::Options;

    void BeginFrame() override;
    void OnSceneLoaded() override { frames_ = 0; }

private:
    bool Open();  // true once opened (or when the scene can never open it)

    int frames_ = 0;
    bool done_ = false;
};

}  // namespace game
