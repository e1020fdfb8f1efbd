#pragma once
// One animation: a length, looping or not, a sequence of sprite frames spread evenly over the
// length and/or procedural poses (bob, squash, swing) that move the drawn picture, and events
// that call a named operation of the object's components at set times.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::render {

struct AnimationEvent {
    float time = 0;          // seconds from the clip's start
    std::string function;    // the operation sent to every component of the object
};

struct ProceduralPose {
    enum class Kind { Bob, Squash, Swing, Grow };
    Kind kind = Kind::Bob;
    // Bob: world units of lift; squash: fraction of stretch (0.1 = 10 %); swing: degrees;
    // grow: fraction of growth on both axes at the cycle's peak (0.1 = 10 %), never below 1.
    float amplitude = 0.05f;
    float cycles = 1;        // full cycles per pass of the clip
    float phase = 0;         // 0..1 of a cycle
};

struct AnimationClip {
    std::string name;
    float length = 1;        // seconds
    bool loop = true;
    std::vector<Sprite> frames;
    std::vector<ProceduralPose> poses;
    std::vector<AnimationEvent> events;

    // The frame shown at `time` seconds into a pass (an empty sprite without frames).
    const Sprite& FrameAt(float time) const;
    // The sum of the poses at `time` seconds into a pass.
    SpritePose PoseAt(float time) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine::render
