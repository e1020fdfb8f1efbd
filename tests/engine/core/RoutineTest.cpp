// Routines under game time, real time and time scale 0; cancellation with the owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::RoutineState;

// Drives coroutines through the frame loop and checks when they resume, when they are cancelled
// and where their memory comes from. Runner holds small routine bodies that write to one shared
// log, so the order of its entries shows how the routines interleave. A test starts them through
// StartRoutine, steps the world by frames or seconds, then reads the log and the state of the
// handles. The event tests at the end need no world and cover changes to the subscriber list while
// an event is being raised.
class Runner : public Component {
public:
    Routine Waits(float seconds, bool realtime) {
        log.push_back("begin");
        if (realtime) co_await engine::WaitRealtime(seconds);
        else co_await engine::Wait(seconds);
        log.push_back("end");
    }
    Routine Child() {
        log.push_back("child begin");
        co_await engine::Wait(0.1f);
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent end");
    }
    // Logs before each wait, so the first entry is written during StartRoutine itself and the
    // other two on the frames after it.
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(engine::Time::frameCount()));
            co_await engine::NextFrame();
        }
    }
    Routine AtEndOfFrame() {
        co_await engine::EndOfFrame();
        log.push_back("end of frame");
    }
    Routine WaitsForFlag() {
        co_await engine::Until([this] { return flag; });
        log.push_back("flag seen");
    }
    // Stopping does not unwind the body at once: it runs on to the next co_await and is not
    // resumed from there, so "never" stays out of the log.
    Routine StopsItself() {
        log.push_back("a");
        StopAllRoutines();
        co_await engine::Wait(0.01f);
        log.push_back("never");
    }
    // A frame bigger than any other routine's here, so its memory has a size class to itself.
    Routine Bulky() {
        // Read again after the wait, so the array has to live in the coroutine's frame across the
        // suspension. That is what makes the frame large.
        std::array<char, 1500> held{};
        held[0] = 'b';
        log.push_back("bulky begins");
        co_await engine::Wait(1);
        log.push_back(std::string(1, held[0]));
    }
    std::vector<std::string> log;
    bool flag = false;
};

class RoutineTest : public testing_support::TestWorld {
protected:
    Runner* runner = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        runner = Create()->AddComponent<Runner>();
    }
    using Log = std::vector<std::string>;
};

TEST_F(RoutineTest, GameTimeWaitsStallAtTimeScaleZeroButRealTimeWaitsGoOn) {
    auto game = runner->StartRoutine(runner->Waits(0.5f, false));
    EXPECT_EQ(runner->log, (Log{"begin"})) << "runs at once up to its first wait";
    EXPECT_EQ(game.State(), RoutineState::Waiting);
    engine::Time::SetTimeScale(0);
    auto real = runner->StartRoutine(runner->Waits(0.5f, true));
    StepSeconds(0, 0.1f);
    // Ten steps of 0.1 s pass the 0.5 s real-time wait, while at scale 0 game time stands still.
    // The single "end" in the shared log is therefore the real-time routine's.
    StepFrames(10, 0.1f);  // one real second
    EXPECT_EQ(runner->log, (Log{"begin", "begin", "end"}));
    EXPECT_EQ(real.State(), RoutineState::Finished);
    EXPECT_EQ(game.State(), RoutineState::Waiting);
    engine::Time::SetTimeScale(1);
    StepFrames(4, 0.1f);
    EXPECT_EQ(game.State(), RoutineState::Waiting) << "0.4 s of game time is not enough";
    StepFrames(1, 0.1f);
    EXPECT_EQ(game.State(), RoutineState::Finished);
}

TEST_F(RoutineTest, WaitsAreExactAtAFixedFrameStep) {
    // 1.0 s at 60 frames per second ends on frame 60, not 61, despite float steps.
    runner->StartRoutine(runner->Waits(1.0f, false));
    StepFrames(59);
    EXPECT_EQ(runner->log.size(), 1u);
    StepFrames(1);
    EXPECT_EQ(runner->log.size(), 2u);
}

// Routines resume after Update in the frame loop: one started from Update must still wait
// for a later frame, or a short wait (or a NextFrame) would end before a frame has passed.
class StartsFromUpdate : public Component {
public:
    bool shortWait = true;
    // -1 stands for "not yet". Update also uses it as a guard, so the routine is started on the
    // first Update only.
    long startedOn = -1, endedOn = -1;
    void Update() override {
        if (startedOn >= 0) return;
        startedOn = engine::Time::frameCount();
        StartRoutine(Body());
    }
    Routine Body() {
        if (shortWait) co_await engine::Wait(0.001f);
        else co_await engine::NextFrame();
        endedOn = engine::Time::frameCount();
    }
};

TEST_F(RoutineTest, AWaitStartedInsideUpdateDoesNotEndInTheSameFrame) {
    for (bool shortWait : {true, false}) {
        auto* c = Create()->AddComponent<StartsFromUpdate>();
        // Set before the first step, because Update starts the body and the body picks its kind of
        // wait from this flag.
        c->shortWait = shortWait;
        StepFrames(1);
        ASSERT_GE(c->startedOn, 0);
        EXPECT_EQ(c->endedOn, -1) << (shortWait ? "Wait" : "NextFrame") << " ended in its own frame";
        StepFrames(1);
        EXPECT_EQ(c->endedOn, c->startedOn + 1) << (shortWait ? "Wait" : "NextFrame");
    }
}

TEST_F(RoutineTest, ReservedRoutinesStartWithoutTakingMemoryFromTheHeap) {
    constexpr int kBurst = 6;
    // Makes the routine without starting it. ReserveRoutines needs such a maker to learn the
    // frame's size, and the empty log shows that no body ran.
    const auto bulky = [this] { return runner->Bulky(); };
    engine::ReserveRoutines(kBurst, bulky);
    EXPECT_TRUE(runner->log.empty()) << "the routines made for room never run";
    // The baseline is taken after the first reservation, so only blocks added later count against
    // it.
    const long fromHeap = engine::detail::RoutineBlocksFromHeap();
    engine::ReserveRoutines(kBurst, bulky);
    EXPECT_EQ(engine::detail::RoutineBlocksFromHeap(), fromHeap) << "the lists already held enough";

    std::vector<engine::RoutineHandle> running;
    for (int i = 0; i < kBurst; ++i) running.push_back(runner->StartRoutine(runner->Bulky()));
    EXPECT_EQ(engine::detail::RoutineBlocksFromHeap(), fromHeap) << "the burst ran on the reserved blocks";
    // The six earlier routines are still in their one-second wait and hold all six reserved
    // blocks, so the seventh has to go to the heap.
    running.push_back(runner->StartRoutine(runner->Bulky()));
    EXPECT_GT(engine::detail::RoutineBlocksFromHeap(), fromHeap) << "one more than reserved needs a new frame";

    StepSeconds(1.1f);
    for (const engine::RoutineHandle& h : running) EXPECT_EQ(h.State(), RoutineState::Finished);
    EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "b"), kBurst + 1) << "each kept its own frame";
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->log, (Log{"parent begin", "child begin"}));
    // Passes the child's 0.1 s wait. The parent has no wait of its own, so it finishes as soon as
    // the child does.
    StepSeconds(0.2f);
    EXPECT_EQ(runner->log, (Log{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndUntil) {
    // Moves the frame count to 1, which is why the first entry reads "frame 1". In the next step
    // Frames resumes before the end of the frame, so "frame 2" comes ahead of "end of frame".
    StepFrames(1);
    runner->StartRoutine(runner->Frames());
    runner->StartRoutine(runner->AtEndOfFrame());
    runner->StartRoutine(runner->WaitsForFlag());
    StepFrames(3);
    EXPECT_EQ(runner->log, (Log{"frame 1", "frame 2", "end of frame", "frame 3"}));
    runner->flag = true;
    StepFrames(1);
    EXPECT_EQ(runner->log.back(), "flag seen");
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectDestroyedOrDeactivated) {
    auto a = runner->StartRoutine(runner->Waits(1, false));
    runner->Object().SetActive(false);
    EXPECT_EQ(a.State(), RoutineState::Cancelled);
    EXPECT_EQ(runner->StartRoutine(runner->Waits(1, false)).State(), RoutineState::Cancelled)
        << "an inactive object cannot start routines";
    runner->Object().SetActive(true);
    runner->log.clear();

    auto b = runner->StartRoutine(runner->Waits(1, false));
    runner->SetEnabled(false);
    EXPECT_EQ(b.State(), RoutineState::Waiting) << "disabling only the component keeps routines";
    // The runner goes with its object, so from here on only the handle may be used; it still
    // answers after the routine's owner is gone.
    engine().Destroy(&runner->Object());
    StepFrames(1);
    EXPECT_EQ(b.State(), RoutineState::Cancelled);
    StepSeconds(2);  // a resumed routine would touch its freed owner (the sanitizer would tell)
}

TEST_F(RoutineTest, StopRoutineFromInsideTakesEffectAtTheNextWait) {
    auto h = runner->StartRoutine(runner->StopsItself());
    StepFrames(5);
    EXPECT_EQ(runner->log, (Log{"a"}));
    EXPECT_EQ(h.State(), RoutineState::Cancelled);
    auto w = runner->StartRoutine(runner->Waits(1, false));
    // Stopped from outside while it waits, the routine reads as cancelled at once, with no step in
    // between.
    runner->StopRoutine(w);
    EXPECT_EQ(w.State(), RoutineState::Cancelled);
}

TEST(EventTest, ReentrantSubscribeAndUnsubscribeDuringInvoke) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it only when
    // raised. By then it holds the real token.
    engine::EventToken second = 0;
    engine::EventToken first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);                                         // removes a later handler
        event.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });  // next raise
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    // The first handler removes the second before its turn and adds a third, which must wait for
    // the next raise. Only "first 1" is logged.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    // Without this, the second raise would run the first handler again and subscribe yet another
    // "added" handler.
    event.Unsubscribe(first);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "added 2"}));

    {
        // The connection ends its subscription when the block closes, so the raise with 3 reaches
        // the handler and the raise with 4 does not.
        engine::Connection c = event.Connect([&](int) { calls.push_back("scoped"); });
        event.Invoke(3);
    }
    event.Invoke(4);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "scoped"), 1);

    // A handler that unsubscribes itself is not called again, even within nested raises.
    engine::Event<> self;
    int count = 0;
    engine::EventToken t = 0;
    t = self.Subscribe([&] {
        ++count;
        // Has to come before the nested raise, or the handler would call itself without end.
        self.Unsubscribe(t);
        self.Invoke();
    });
    self.Invoke();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(self.HasSubscribers());
}

}  // namespace
