/*
 * Works out what a clip shows at a given time: which frame of its sequence, and the combined
 * offset, rotation and scale of its poses. Nothing is stored between calls, so the caller keeps
 * the clock.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

const Sprite& AnimationClip::FrameAt(float time) const {
    static const Sprite kNone;
    if (frames.empty()) return kNone;
    const float len = std::max(length, 1e-4f);
    const int n = static_cast<int>(frames.size());
    // With 4 frames over 1 second, 0.5 gives frame 2; exactly 1 gives 4, clamped to 3, so a
    // finished clip holds its last frame.
    const int i = std::clamp(static_cast<int>(std::floor(time / len * static_cast<float>(n))), 0, n - 1);
    return frames[static_cast<size_t>(i)];
}

SpritePose AnimationClip::PoseAt(float time) const {
    SpritePose pose;
    if (poses.empty()) return pose;
    const float u = time / std::max(length, 1e-4f);
    for (const ProceduralPose& p : poses) {
        const float angle = 2 * math::Pi * (u * p.cycles + p.phase);
        switch (p.kind) {
            case ProceduralPose::Kind::Bob:
                // Up and back down, never below the resting height.
                pose.offset.y += p.amplitude * 0.5f * (1 - std::cos(angle));
                break;
            case ProceduralPose::Kind::Squash: {
                const float s = std::sin(angle) * p.amplitude;
                // One axis gains what the other loses: s = 0.1 scales by 1.1 and 0.9.
                pose.scale.x *= 1 + s;
                pose.scale.y *= 1 - s;
                break;
            }
            case ProceduralPose::Kind::Swing: pose.rotation += p.amplitude * std::sin(angle); break;
            case ProceduralPose::Kind::Grow: {
                const float g = 1 + p.amplitude * 0.5f * (1 - std::cos(angle));
                pose.scale.x *= g;
                pose.scale.y *= g;
                break;
            }
        }
    }
    return pose;
}

}  // namespace engine::render
