#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw an exception; routines must not throw");
    std::terminate();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().parent = parent;
    if (task) task->current = child;
    return child;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->wait = std::move(wait);
    task->wait.setOnFrame = Time::frameCount();
}

RoutineTask::~RoutineTask() {
    if (root) root.destroy();
}

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind, double until = 0) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.until = until;
    return a;
}
}  // namespace

detail::WaitAwaiter Wait(float seconds) {
    return Make(RoutineWait::Kind::GameTime, Time::timeAsDouble() + static_cast<double>(seconds));
}
detail::WaitAwaiter WaitRealtime(float seconds) {
    return Make(RoutineWait::Kind::RealTime, Time::unscaledTimeAsDouble() + static_cast<double>(seconds));
}
detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter EndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter Until(std::function<bool()> predicate) {
    detail::WaitAwaiter a = Make(RoutineWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
