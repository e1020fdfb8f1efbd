/*
 * Points a video player at the clip through a file URL and starts it; Awake settles which player
 * to use before Start needs it.
 */
#include "game/frontend/BackgroundVideo.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Files.h"
#include "engine/platform/VideoPlayer.h"

namespace game {

// kClipName begins with its own slash, so none is added here.
std::string BackgroundVideo::ClipUrl() { return "file://" + engine::files::StreamingAssetsDir().string() + kClipName; }

void BackgroundVideo::Awake() {
    if (!videoPlayer) videoPlayer = GetComponent<engine::VideoPlayer>();
}

void BackgroundVideo::Start() {
    engine::VideoPlayer* player = videoPlayer.Get();
    if (!player) {
        engine::Log::Error("[BackgroundVideo] The video player is missing; the menu shows no video.");
        return;
    }
    player->url = ClipUrl();
    player->Play();
}

}  // namespace game
