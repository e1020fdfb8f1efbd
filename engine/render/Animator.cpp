#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::render {
namespace {
// A pass shorter than this would loop without end inside one frame.
constexpr float kShortestClip = 1e-3f;
// Enough passes for the longest frame of a very short clip; beyond it the time is skipped.
constexpr int kMostPassesPerFrame = 64;
const std::string kNoState;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    overrides_.reset();
    overridesVersion_ = -1;
    Build();
    rendererLookedUp_ = false;
    state_ = -1;
    clip_.reset();
    if (controller_ && !controller_->states.empty()) {
        int first = controller_->StateIndex(controller_->defaultState);
        Enter(first < 0 ? 0 : first, 0);
    }
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    if (!overrides) {
        overrides_.reset();
        RefreshClip();
        return;
    }
    if (overrides->Base() != controller_) {
        SetController(overrides->Base());
    }
    overrides_ = std::move(overrides);
    overridesVersion_ = -1;
    RefreshClip();
}

void Animator::Build() {
    parameters_.clear();
    transitions_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) parameters_.push_back({p.name, p.type, p.defaultValue});
    // Any-state transitions first, then the rest, each group in description order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            const bool any = t.from.empty() || t.from == AnimatorTransition::kAnyState;
            if (any != (pass == 0)) continue;
            Transition r;
            r.from = any ? -1 : controller_->StateIndex(t.from);
            r.to = controller_->StateIndex(t.to);
            if ((!any && r.from < 0) || r.to < 0) {
                Log::Warning("Animator: a transition names a missing state (" + t.from + " -> " + t.to + ")");
                continue;
            }
            for (const AnimatorCondition& c : t.conditions) {
                int p = controller_->ParameterIndex(c.parameter);
                if (p < 0) {
                    Log::Warning("Animator: a transition names a missing parameter '" + c.parameter + "'");
                    r.from = -2;  // never taken
                }
                r.conditions.push_back({p, c.value});
            }
            if (r.from == -2) continue;
            r.exitTime = t.exitTime ? *t.exitTime : (t.conditions.empty() ? 1.0f : -1.0f);
            r.canTransitionToSelf = t.canTransitionToSelf;
            transitions_.push_back(std::move(r));
        }
    }
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    ++serial_;
    ended_ = false;
    RefreshClip();
    const float len = clip_ ? std::max(clip_->length, kShortestClip) : 1.0f;
    normalizedTime = std::max(normalizedTime, 0.0f);
    if (clip_ && clip_->loop) {
        passes_ = static_cast<int>(std::floor(normalizedTime));
        clipTime_ = (normalizedTime - static_cast<float>(passes_)) * len;
    } else {
        passes_ = 0;
        clipTime_ = std::min(normalizedTime, 1.0f) * len;
    }
}

void Animator::RefreshClip() {
    if (!controller_ || state_ < 0) {
        clip_.reset();
        return;
    }
    const ClipPtr& own = controller_->states[static_cast<size_t>(state_)].clip;
    clip_ = overrides_ ? overrides_->Resolve(own) : own;
    overridesVersion_ = overrides_ ? overrides_->Version() : -1;
}

int Animator::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = FindParameter(name);
    if (i >= 0 && parameters_[static_cast<size_t>(i)].type == AnimatorParameterType::Bool)
        parameters_[static_cast<size_t>(i)].value = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name);
    return i >= 0 && parameters_[static_cast<size_t>(i)].value;
}

void Animator::SetTrigger(std::string_view name) {
    int i = FindParameter(name);
    if (i >= 0 && parameters_[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
        parameters_[static_cast<size_t>(i)].value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = FindParameter(name);
    if (i >= 0 && parameters_[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
        parameters_[static_cast<size_t>(i)].value = false;
}

bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int s = controller_ ? controller_->StateIndex(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator on " + Object().Name() + ": no state named " + std::string(stateName));
        return;
    }
    Enter(s, normalizedTime);
    Apply();
}

bool Animator::IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }

const std::string& Animator::CurrentStateName() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states[static_cast<size_t>(state_)].name;
}

float Animator::NormalizedTime() const {
    const float len = clip_ ? std::max(clip_->length, kShortestClip) : 1.0f;
    return static_cast<float>(passes_) + clipTime_ / len;
}

void Animator::Start() { Apply(); }

void Animator::OnReuse() {
    // Back to the default state with default parameters, as when the controller was set.
    if (!controller_) return;
    for (size_t i = 0; i < parameters_.size() && i < controller_->parameters.size(); ++i)
        parameters_[i].value = controller_->parameters[i].defaultValue;
    state_ = -1;
    clip_.reset();
    if (!controller_->states.empty()) {
        const int first = controller_->StateIndex(controller_->defaultState);
        Enter(first < 0 ? 0 : first, 0);
    }
}

void Animator::Update() {
    if (!controller_) return;
    Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    if (overrides_ && overrides_->Version() != overridesVersion_) RefreshClip();
    const float dt = seconds * speed_ * controller_->states[static_cast<size_t>(state_)].speed;
    if (dt <= 0) return;  // paused: nothing moves, nothing fires, nothing transitions
    Run(dt);
    TakeTransition();
    Apply();
}

void Animator::Run(float dt) {
    if (!clip_) {
        clipTime_ += dt;
        return;
    }
    // Events may replace the clip (Play, overrides): keep this one alive while walking it.
    const ClipPtr clip = clip_;
    const unsigned serial = serial_;
    const float len = std::max(clip->length, kShortestClip);
    if (!clip->loop) {
        if (ended_) return;
        if (clipTime_ > len) clipTime_ = len;  // a shorter clip swapped in
        const float from = clipTime_, to = clipTime_ + dt;
        if (to >= len) {
            clipTime_ = len;
            ended_ = true;
            FireEvents(clip, from, len, true);
        } else {
            clipTime_ = to;
            FireEvents(clip, from, to, false);
        }
        return;
    }
    if (clipTime_ >= len) clipTime_ = std::fmod(clipTime_, len);
    float remaining = dt;
    for (int pass = 0; remaining > 0 && pass < kMostPassesPerFrame; ++pass) {
        const float from = clipTime_;
        const float step = std::min(remaining, len - from);
        const bool wraps = from + step >= len;
        remaining -= step;
        if (wraps) {
            clipTime_ = 0;
            ++passes_;
        } else {
            clipTime_ = from + step;
        }
        if (!FireEvents(clip, from, wraps ? len : clipTime_, wraps) || serial != serial_) return;
    }
}

// Fires the events with from <= time < to (or <= to at a clip's end). Returns false when an
// event moved the animator to another state, so the rest of the old pass is dropped.
bool Animator::FireEvents(const ClipPtr& clip, float from, float to, bool includeEnd) {
    if (clip->events.empty()) return true;
    const unsigned serial = serial_;
    // Events are few per clip; walking them in time order needs no sorted copy.
    float last = -1;
    for (;;) {
        const AnimationEvent* next = nullptr;
        for (const AnimationEvent& e : clip->events) {
            const bool inside = e.time >= from && (e.time < to || (includeEnd && e.time <= to));
            if (!inside || e.time <= last) continue;
            if (!next || e.time < next->time) next = &e;
        }
        if (!next) return true;
        last = next->time;
        // Several events at one time all fire, in description order.
        for (const AnimationEvent& e : clip->events) {
            if (e.time != last) continue;
            Object().SendMessage(e.function);
            if (serial != serial_ || !controller_) return false;
        }
    }
}

bool Animator::TakeTransition() {
    for (const Transition& t : transitions_) {
        if (t.from >= 0 && t.from != state_) continue;
        if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
        if (t.exitTime >= 0 && NormalizedTime() + 1e-5f < t.exitTime && !(ended_ && t.exitTime >= 1)) continue;
        bool ok = true;
        for (const Condition& c : t.conditions) {
            const ParameterValue& p = parameters_[static_cast<size_t>(c.parameter)];
            if (p.type == AnimatorParameterType::Trigger ? !p.value : p.value != c.value) {
                ok = false;
                break;
            }
        }
        if (!ok) continue;
        for (const Condition& c : t.conditions) {
            ParameterValue& p = parameters_[static_cast<size_t>(c.parameter)];
            if (p.type == AnimatorParameterType::Trigger) p.value = false;
        }
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Apply() {
    if (!rendererLookedUp_) {
        renderer_ = GetComponent<SpriteRenderer>();
        rendererLookedUp_ = true;
    }
    SpriteRenderer* r = renderer_.Get();
    if (!r || !clip_) return;
    if (!clip_->frames.empty()) r->SetSprite(clip_->FrameAt(clipTime_));
    r->SetPose(clip_->PoseAt(clipTime_));
}

}  // namespace engine::render
