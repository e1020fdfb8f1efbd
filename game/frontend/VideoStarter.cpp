/*
 * Starts the video player found on the same object; without one, nothing happens.
 */
#include "game/frontend/VideoStarter.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/VideoPlayer.h"

namespace game {

void VideoStarter::Start() {
    if (auto* player = GetComponent<engine::VideoPlayer>()) player->Play();
}

}  // namespace game
