#pragma once
// "IntroComic": the four-page comic before the first story run, then the story map.
#include "engine/core/Engine.h"

namespace game::scenes {

void BuildIntroComicScene(engine::Engine& engine);

}  // namespace game::scenes
