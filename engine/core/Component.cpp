#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() {
    // One by one: a long list let go of at once would release it recursively.
    while (routines_) {
        std::shared_ptr<RoutineTask> next = std::move(routines_->nextOfOwner);
        routines_ = std::move(next);
    }
}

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
    // Cancelling may run code that starts new routines; take the list first.
    std::shared_ptr<RoutineTask> task = std::move(routines_);
    while (task) {
        engine.CancelTask(*task);
        std::shared_ptr<RoutineTask> next = std::move(task->nextOfOwner);
        task = std::move(next);
    }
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
    // Joins the end of the list, and the finished ones leave it on the way, so a component that
    // starts many short routines keeps only the live ones.
    std::shared_ptr<RoutineTask>* link = &routines_;
    while (RoutineTask* t = link->get()) {
        if (t->state == RoutineState::Finished || t->state == RoutineState::Cancelled) {
            std::shared_ptr<RoutineTask> next = std::move(t->nextOfOwner);
            *link = std::move(next);
        } else {
            link = &t->nextOfOwner;
        }
    }
    *link = task;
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
