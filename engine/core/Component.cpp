#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awaitingConstruction_) RefreshState();
}

void Component::RefreshState() {
    if (!object_ || destroyed_) return;
    Engine& engine = object_->GetEngine();
    const bool objectActive = object_->ActiveInHierarchy();
    if (!awoken_ && objectActive) {
        awoken_ = true;
        Awake();
        if (destroyed_ || !object_->ActiveInHierarchy()) return;  // Awake may deactivate or destroy
    }
    const bool shouldBeActive = enabled_ && object_->ActiveInHierarchy() && !object_->IsDestroyRequested();
    if (shouldBeActive && !activeNow_) {
        activeNow_ = true;
        engine.SetFrameCallbacks(this, true);
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            engine.QueueStart(this);
        }
        OnEnable();
    } else if (!shouldBeActive && activeNow_) {
        activeNow_ = false;
        engine.SetFrameCallbacks(this, false);
        OnDisable();
    }
}

void Component::CancelRoutines() {
    if (!object_) return;
    Engine& engine = object_->GetEngine();
    // Cancelling may run code that starts new routines; take the list first, and give its
    // storage back afterwards so the next routine does not allocate a new one.
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    tasks.swap(routines_);
    for (auto& t : tasks) engine.CancelTask(*t);
    tasks.clear();
    if (routines_.empty()) routines_.swap(tasks);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    auto task = std::allocate_shared<RoutineTask>(detail::RoutineAllocator<RoutineTask>{});
    task->owner = this;
    task->root = routine.Release();
    task->current = task->root;
    task->root.promise().task = task.get();
    if (!object_ || destroyed_ || !object_->ActiveInHierarchy()) {
        // An inactive object cannot run routines, like the engines this mirrors.
        task->state = RoutineState::Cancelled;
        return RoutineHandle(task);
    }
    // Prune finished entries so a component that starts many short routines stays small.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineTask>& t) {
        return t->state == RoutineState::Finished || t->state == RoutineState::Cancelled;
    });
    // Room for a few at the first: an enemy's freezes and death overlap, and a new object's
    // list would otherwise grow one by one in the middle of a fight.
    if (routines_.capacity() == 0) routines_.reserve(4);
    routines_.push_back(task);
    object_->GetEngine().StartTask(task);
    return RoutineHandle(task);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (!handle || !object_) return;
    object_->GetEngine().CancelTask(*handle.Task());
}

void Component::StopAllRoutines() { CancelRoutines(); }

void Component::Invoke(std::string_view operation, float delaySeconds) {
    if (object_) object_->GetEngine().AddTimer(this, operation, delaySeconds, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
    if (object_) object_->GetEngine().AddTimer(this, operation, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke() {
    if (object_) object_->GetEngine().CancelTimers(this, {}, true);
}

void Component::CancelInvoke(std::string_view operation) {
    if (object_) object_->GetEngine().CancelTimers(this, operation, false);
}

bool Component::IsInvoking(std::string_view operation) const {
    return object_ && object_->GetEngine().HasTimer(this, operation);
}

}  // namespace engine
