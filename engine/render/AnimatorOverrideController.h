#pragma once
// A layer over a state machine that swaps named clips ("Idle", "Run") for others at run time,
// leaving states and transitions as they are. Characters and skins use it to share one machine.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/AnimatorController.h"

namespace engine::render {

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base) : base_(std::move(base)) {}

    const std::shared_ptr<const AnimatorController>& Base() const { return base_; }
    // Replaces the clip named `originalClipName` wherever a state uses it; null restores it.
    void Set(std::string_view originalClipName, ClipPtr replacement);
    ClipPtr Get(std::string_view originalClipName) const;  // the replacement, or null
    // What a state whose own clip is `original` plays.
    ClipPtr Resolve(const ClipPtr& original) const;
    int Version() const { return version_; }  // changes with every Set

private:
    std::shared_ptr<const AnimatorController> base_;
    std::vector<std::pair<std::string, ClipPtr>> overrides_;
    int version_ = 0;
};

}  // namespace engine::render
