#pragma once
// Starts the video player on its own object when the scene starts (a player whose clip is
// set where the scene is built).
#include "engine/core/Component.h"

namespace game {

class VideoStarter : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
