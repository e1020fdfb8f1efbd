#pragma once
// Plays an AnimatorController on its object: keeps the current state, advances it in game time
// (frozen at time scale 0, or in real time when `unscaledTime`), takes transitions, shows the
// clip's frame and pose on the object's SpriteRenderer, and fires the clip's events.
//
// Each frame: advance the state (events whose time was passed fire, in time order, once per
// pass of the clip, also when one long frame skips over them or a loop wraps), then take at
// most one transition: "Any" transitions first, then the current state's, in description
// order. A transition's triggers are used up when it is taken. A disabled animator freezes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"

namespace engine::render {

class SpriteRenderer;

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    // Starts the machine over in its default state. Null leaves the animator without a machine.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    bool HasController() const { return controller_ != nullptr; }
    // Plays the override's base machine with its clips swapped; the current state and time are
    // kept when the base is the machine already playing.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    const std::shared_ptr<AnimatorOverrideController>& OverrideController() const { return overrides_; }

    // Parameters. Names the machine does not declare are ignored (and read false).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    // For a parameter set every frame: its index, resolved once (-1: not declared, and
    // SetBool(-1, ...) does nothing). An index holds while the machine does.
    int ParameterId(std::string_view name) const { return FindParameter(name); }
    void SetBool(int parameterId, bool value);

    // Jumps to a state at a normalized time (0 = its start); a missing state logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0);
    bool IsInState(std::string_view stateName) const;
    const std::string& CurrentStateName() const;
    // Passes of the current state's clip so far (1.5 = one and a half).
    float NormalizedTime() const;
    const AnimationClip* CurrentClip() const { return clip_.get(); }
    // The pose of the current clip at its current time (at rest without one), for a caller
    // that shows it on something other than a sprite (a UI element's scale).
    SpritePose CurrentPose() const;

    float Speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s > 0 ? s : 0; }
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }

    // Moves the machine on by `seconds` of its own time (Update calls it with the frame time).
    void Advance(float seconds);

    void Start() override;
    void OnReuse() override;
    void OnDestroy() override;
    void Update() override;
    // The pose goes to the sprite renderer: asked for ahead of the tick.
    void PrefetchUpdate() const override;

private:
    void Enter(int state, float normalizedTime);
    void RefreshClip();
    void Run(float seconds);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd);
    bool TakeTransition();
    bool Passes(const ResolvedTransitions::Transition& t) const;
    void Apply();
    int FindParameter(std::string_view name) const;
    bool Value(int parameter) const { return (values_ >> parameter) & 1; }
    void SetValue(int parameter, bool on);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    int overridesVersion_ = -1;
    // Per frame an animator reads its controller's shared transitions and its own parameter
    // bits: nothing of the machine is copied per animator.
    const ResolvedTransitions* machine_ = nullptr;
    std::uint64_t values_ = 0;  // parameter i in bit i
    int state_ = -1;
    ClipPtr clip_;
    float clipTime_ = 0;   // seconds into the current pass
    int passes_ = 0;       // completed passes of a looping clip
    bool ended_ = false;   // a non-looping clip reached its end
    unsigned serial_ = 0;  // changes on every state entry, so events can tell they were overtaken
    float speed_ = 1;
    bool unscaledTime_ = false;
    Ref<SpriteRenderer> renderer_;
    const void* rendererHint_ = nullptr;  // where renderer_ was, only to prefetch
    bool rendererLookedUp_ = false;
};

}  // namespace engine::render
