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
    machine_ = controller_ ? &controller_->Resolved() : nullptr;
    values_ = machine_ ? machine_->defaultValues : 0;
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
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    return i < AnimatorController::kMostParameters ? i : -1;
}

void Animator::SetValue(int parameter, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << parameter;
    values_ = on ? values_ | bit : values_ & ~bit;
}

void Animator::SetBool(std::string_view name, bool value) { SetBool(FindParameter(name), value); }

void Animator::SetBool(int parameterId, bool value) {
    if (parameterId >= 0 && controller_ && parameterId < static_cast<int>(controller_->parameters.size()) &&
        controller_->parameters[static_cast<size_t>(parameterId)].type == AnimatorParameterType::Bool)
        SetValue(parameterId, value);
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindParameter(name);
    return i >= 0 && Value(i);
}

void Animator::SetTrigger(std::string_view name) {
    const int i = FindParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) SetValue(i, true);
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = FindParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) SetValue(i, false);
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

SpritePose Animator::CurrentPose() const { return clip_ ? clip_->PoseAt(clipTime_) : SpritePose{}; }

void Animator::Start() { Apply(); }

void Animator::OnReuse() {
    // Back to the default state with default parameters, as when the controller was set.
    if (!controller_) return;
    values_ = machine_ ? machine_->defaultValues : 0;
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
    // Events may replace the clip (Play, overrides): keep this one alive while walking it. A
    // clip without events cannot, and most clips have none: no reference count per frame.
    const ClipPtr keep = clip_->events.empty() ? nullptr : clip_;
    const AnimationClip& clip = *clip_;
    const unsigned serial = serial_;
    const float len = std::max(clip.length, kShortestClip);
    if (!clip.loop) {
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
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd) {
    if (clip.events.empty()) return true;
    const unsigned serial = serial_;
    // Events are few per clip; walking them in time order needs no sorted copy.
    float last = -1;
    for (;;) {
        const AnimationEvent* next = nullptr;
        for (const AnimationEvent& e : clip.events) {
            const bool inside = e.time >= from && (e.time < to || (includeEnd && e.time <= to));
            if (!inside || e.time <= last) continue;
            if (!next || e.time < next->time) next = &e;
        }
        if (!next) return true;
        last = next->time;
        // Several events at one time all fire, in description order.
        for (const AnimationEvent& e : clip.events) {
            if (e.time != last) continue;
            Object().SendMessage(e.function);
            if (serial != serial_ || !controller_) return false;
        }
    }
}

bool Animator::Passes(const ResolvedTransitions::Transition& t) const {
    if (t.exitTime >= 0 && NormalizedTime() + 1e-5f < t.exitTime && !(ended_ && t.exitTime >= 1)) return false;
    const ResolvedTransitions::Condition* c = machine_->conditions.data() + t.firstCondition;
    for (int i = 0; i < t.conditionCount; ++i, ++c)
        if (c->trigger ? !Value(c->parameter) : Value(c->parameter) != c->value) return false;
    return true;
}

bool Animator::TakeTransition() {
    if (!machine_ || state_ < 0) return false;
    const ResolvedTransitions::Transition* taken = nullptr;
    for (const auto& t : machine_->any) {
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (Passes(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        const int end = machine_->ownFirst[static_cast<size_t>(state_) + 1];
        for (int i = machine_->ownFirst[static_cast<size_t>(state_)]; i < end; ++i)
            if (Passes(machine_->own[static_cast<size_t>(i)])) {
                taken = &machine_->own[static_cast<size_t>(i)];
                break;
            }
    }
    if (!taken) return false;
    const ResolvedTransitions::Condition* c = machine_->conditions.data() + taken->firstCondition;
    for (int i = 0; i < taken->conditionCount; ++i, ++c)
        if (c->trigger) SetValue(c->parameter, false);
    Enter(taken->to, 0);
    return true;
}

void Animator::PrefetchUpdate() const {
    // The tick reads nearly every field, which run over three more lines past the one the walk
    // asks for; and the renderer, for the frame picture.
    const char* self = reinterpret_cast<const char*>(this);
    for (size_t line = 64; line < sizeof(Animator); line += 64) __builtin_prefetch(self + line);
    if (rendererHint_) __builtin_prefetch(rendererHint_);
}

void Animator::Apply() {
    if (!rendererLookedUp_) {
        SpriteRenderer* found = GetComponent<SpriteRenderer>();
        renderer_ = found;
        rendererHint_ = found;
        rendererLookedUp_ = true;
    }
    SpriteRenderer* r = renderer_.Get();
    if (!r || !clip_) return;
    // A frame shows for several frames: hand the renderer a new picture only when it changes.
    if (!clip_->frames.empty())
        if (const Sprite& frame = clip_->FrameAt(clipTime_); !(r->GetSprite() == frame)) r->SetSprite(frame);
    // The pose moves every frame but matters only where the picture is placed: the renderer
    // asks for it then.
    if (r->PoseSource() != this) r->FollowPose(this);
}

void Animator::OnDestroy() {
    // The renderer keeps the last pose it showed.
    if (SpriteRenderer* r = renderer_.Get(); r && r->PoseSource() == this) r->SetPose(CurrentPose());
}

}  // namespace engine::render
