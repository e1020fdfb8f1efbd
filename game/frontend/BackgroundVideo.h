#pragma once
// Plays the menus' background clip, "MainScene001.mp4" in the streaming assets, on the video
// player beside it. Without a player it logs an error and the menu goes on without a video.
#include "engine/core/Component.h"
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class VideoPlayer;
}

namespace game {

class BackgroundVideo : public engine::Component {
public:
    static constexpr const char* kClipName = "/MainScene001.mp4";  // under the streaming assets

    engine::Ref<engine::VideoPlayer> videoPlayer;  // the one on this object when left empty

    // "file://" and the clip's path.
    static std::string ClipUrl();

    void Awake() override;
    void Start() override;
};

}  // namespace game
