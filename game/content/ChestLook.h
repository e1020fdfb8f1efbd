#pragma once
// The reward chest: a wooden chest with gold bands and a glowing lock, its "Drop" (it lands
// with a bounce), "Idle" (a hopeful wobble) and "Open" clips, and the thud and chime it makes.
#include <memory>

#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace engine::audio {
class AudioClip;
}

namespace game::content {

engine::render::Sprite ChestClosedSprite();
engine::render::Sprite ChestOpenSprite();
// States "Idle" and "Open"; the trigger "Open" leads from the one to the other.
std::shared_ptr<const engine::render::AnimatorController> ChestAnimatorController();
const engine::audio::AudioClip* ChestFallClip();
const engine::audio::AudioClip* ChestOpenClip();

}  // namespace game::content
