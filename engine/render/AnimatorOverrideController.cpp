/*
 * Keeps name-to-clip pairs in a small list searched in order; Resolve falls back to the state's
 * own clip when Get finds no pair.
 */
#include "engine/render/AnimatorOverrideController.h"

#include <algorithm>

namespace engine::render {

void AnimatorOverrideController::Set(std::string_view originalClipName, ClipPtr replacement) {
    // Counts up even when a null finds nothing to remove, so an equal version means no Set in
    // between.
    ++version_;
    auto it = std::find_if(overrides_.begin(), overrides_.end(), [&](const auto& o) { return o.first == originalClipName; });
    if (!replacement) {
        if (it != overrides_.end()) overrides_.erase(it);
        return;
    }
    if (it != overrides_.end()) it->second = std::move(replacement);
    else overrides_.emplace_back(std::string(originalClipName), std::move(replacement));
}

ClipPtr AnimatorOverrideController::Get(std::string_view originalClipName) const {
    for (const auto& [name, clip] : overrides_)
        if (name == originalClipName) return clip;
    return nullptr;
}

// Looks up once, not in a chain: with Idle replaced by A and A by B, Idle plays A.
ClipPtr AnimatorOverrideController::Resolve(const ClipPtr& original) const {
    if (!original) return original;
    ClipPtr replacement = Get(original->name);
    return replacement ? replacement : original;
}

}  // namespace engine::render
