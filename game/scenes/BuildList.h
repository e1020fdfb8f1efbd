#pragma once
// The scenes of the game in build-index order. The stats store's currentWave holds a build
// index, so the order is part of the game's rules: 7 ("Level2") is the water level and 12
// ("Level7") the snow level.
#include <array>
#include <string_view>

#include "engine/core/SceneManager.h"

namespace game::scenes {

inline constexpr std::array<std::string_view, 19> kBuildList = {
    "MainMenu", "IntroComic", "CharacterSelection", "QuickGame", "Arena", "StoryMap",
    "Level1",   "Level2",     "Level3",             "Level4",    "Level5", "Level6",
    "Level7",   "Level8",     "Level9",             "Level10",   "Level11", "Level12", "Level13"};

inline constexpr int kFirstLevelBuildIndex = 6;  // "Level1"
inline constexpr int kStoryLevelCount = static_cast<int>(kBuildList.size()) - kFirstLevelBuildIndex;

void RegisterBuildList(engine::SceneManager& scenes);

}  // namespace game::scenes
