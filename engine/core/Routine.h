#pragma once
// Timed routines on C++20 coroutines. A routine is a member coroutine of a Component
// returning Routine; StartRoutine runs it at once up to its first wait. It belongs to its
// component and ends when the component's object is destroyed or deactivated.
//
//   Routine Blink() {
//       for (int i = 0; i < 3; ++i) { Flash(); co_await Wait(0.1f); }
//   }
//   StartRoutine(Blink());
//
// Waits: Wait(seconds of game time), WaitRealtime(real seconds), NextFrame(), EndOfFrame(),
// Until(predicate), and co_await of another Routine (runs it to its end first).
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

namespace detail {
// Routine frames and tasks are made and freed many times a second (a freeze per bite, a fade
// per shot). Their memory is kept by size class and reused instead of going back to the heap,
// so a steady fight allocates none.
void* AllocateRoutineMemory(std::size_t size);
void FreeRoutineMemory(void* memory, std::size_t size) noexcept;
// Blocks the lists have taken from the heap so far (they never give one back while running).
long RoutineBlocksFromHeap();

template <typename T>
struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <typename U>
    RoutineAllocator(const RoutineAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateRoutineMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeRoutineMemory(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const RoutineAllocator<U>&) const noexcept { return true; }
};
}  // namespace detail

enum class RoutineState { Running, Waiting, Finished, Cancelled };

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;

        static void* operator new(std::size_t size) { return detail::AllocateRoutineMemory(size); }
        static void operator delete(void* memory, std::size_t size) noexcept { detail::FreeRoutineMemory(memory, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child: the parent continues when the child ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    ChildAwaiter operator co_await() & noexcept { return {handle_}; }
    ChildAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;   // for GameTime / RealTime
    long setOnFrame = 0;  // a wait never ends in the frame it started, except EndOfFrame
    std::function<bool()> predicate;
};

struct RoutineTask {
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle current;  // innermost running coroutine
    RoutineWait wait;
    RoutineState state = RoutineState::Running;
    bool executing = false;
    // The owner's next routine: a component keeps its routines as a list through their tasks,
    // so starting one never grows a container.
    std::shared_ptr<RoutineTask> nextOfOwner;
    ~RoutineTask();
};

// Handle to a started routine, for StopRoutine and state queries. Empty when default-made.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> t) : task_(std::move(t)) {}
    RoutineState State() const { return task_ ? task_->state : RoutineState::Finished; }
    bool IsRunning() const {
        auto s = State();
        return s == RoutineState::Running || s == RoutineState::Waiting;
    }
    explicit operator bool() const { return static_cast<bool>(task_); }
    const std::shared_ptr<RoutineTask>& Task() const { return task_; }

private:
    std::shared_ptr<RoutineTask> task_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Room ahead for `count` routines like the one `make` returns (a member coroutine called as
// it will be started, e.g. [this] { return SpawnOne(); }): that many are made, never run, and
// freed together with as many tasks, so their memory waits in the free lists and a later
// burst of that many running at once takes nothing from the heap. For a scene's set-up, where
// it knows its crowd; a list that already holds enough gets nothing more.
void ReserveRoutines(int count, const std::function<Routine()>& make);

detail::WaitAwaiter Wait(float seconds);          // seconds of game time
detail::WaitAwaiter WaitRealtime(float seconds);  // real seconds, also while paused
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
detail::WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace engine
