/*
 * Supports coroutine routines with frame memory, the hand-over between a routine and a child it
 * awaits, and the conditions a routine waits on. A task's current handle follows the innermost
 * routine: ChildAwaiter moves it down to the child and FinalAwaiter moves it back to the parent.
 * Wait and its siblings only describe a condition; awaiting one stores it in the task. Freed
 * memory goes to lists by size, which ReserveRoutines can fill ahead.
 */
#include "engine/core/Routine.h"

#include <array>
#include <exception>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Free blocks by size class of 64 bytes, up to 4 KB; larger frames use the heap directly. The
// frame loop is single-threaded, so the lists need no lock.
constexpr std::size_t kBlockStep = 64;
constexpr std::size_t kBlockClasses = 64;

// The link is stored in the free block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kBlockClasses>& FreeBlocks() {
    static std::array<FreeBlock*, kBlockClasses> lists{};
    return lists;
}
// Rounds up: 64 bytes is class 1, 65 is class 2, and 200 is class 4, a block of 256.
std::size_t BlockClass(std::size_t size) { return (size + kBlockStep - 1) / kBlockStep; }
long gBlocksFromHeap = 0;
}  // namespace

long detail::RoutineBlocksFromHeap() { return gBlocksFromHeap; }

void* detail::AllocateRoutineMemory(std::size_t size) {
    const std::size_t c = BlockClass(size);
    // Class 63 is the last with a list, so requests above 4032 bytes go to the heap and are not
    // counted.
    if (c >= kBlockClasses) return ::operator new(size);
    FreeBlock*& head = FreeBlocks()[c];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    ++gBlocksFromHeap;
    // Allocates the full class size, not the requested one, so a later request of the same class
    // fits.
    return ::operator new(c * kBlockStep);
}

void detail::FreeRoutineMemory(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    // size must fall in the same class as at allocation, or the block would join a list of the
    // wrong size.
    const std::size_t c = BlockClass(size);
    if (c >= kBlockClasses) {
        ::operator delete(memory);
        return;
    }
    // The block is kept for reuse rather than returned to the heap.
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = FreeBlocks()[c];
    FreeBlocks()[c] = block;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Set before the parent resumes, so the task no longer points at the finished child.
        // Returning the handle transfers control without deepening the stack.
        if (p.task) p.task->current = p.parent;
        return p.parent;
    }
    // A routine without a parent hands control back to whoever resumed it.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw an exception; routines must not throw");
    std::terminate();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    // The child shares the parent's task, so a wait inside the child is recorded on that same
    // task.
    child.promise().task = task;
    child.promise().parent = parent;
    if (task) task->current = child;
    return child;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->wait = std::move(wait);
    // Records the frame in which the wait began.
    task->wait.setOnFrame = Time::frameCount();
}

RoutineTask::~RoutineTask() {
    // Destroying the frame also ends a routine that is still suspended and runs the destructors of
    // its live locals.
    if (root) root.destroy();
}

void ReserveRoutines(int count, const std::function<Routine()>& make) {
    if (count <= 0) return;
    // All alive at once, so each takes a block of its own; freeing them fills the lists.
    std::vector<Routine> frames;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    frames.reserve(static_cast<std::size_t>(count));
    tasks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Made as StartRoutine makes a task, so the block is the same size.
        tasks.push_back(std::allocate_shared<RoutineTask>(detail::RoutineAllocator<RoutineTask>{}));
        // Without make, only task blocks are reserved, not coroutine frames.
        if (make) frames.push_back(make());
    }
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
    // The deadline is fixed when Wait is called, not when it is awaited: at time 100, Wait(2.5)
    // ends at 102.5. Doubles keep short waits accurate late in a long run.
    return Make(RoutineWait::Kind::GameTime, Time::timeAsDouble() + static_cast<double>(seconds));
}
detail::WaitAwaiter WaitRealtime(float seconds) {
    // Uses the unscaled clock, so the time scale does not stretch or shorten the wait.
    return Make(RoutineWait::Kind::RealTime, Time::unscaledTimeAsDouble() + static_cast<double>(seconds));
}
detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter EndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }
// The predicate is kept for the length of the wait, so whatever it captures by reference must live
// that long.
detail::WaitAwaiter Until(std::function<bool()> predicate) {
    detail::WaitAwaiter a = Make(RoutineWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
