/*
 * Checks when routines start, resume and end. Runner's coroutines write a step with the frame
 * number at each point they reach, and the tests compare that list after advancing the engine with
 * Frames. A routine runs to its first wait inside StartRoutine; after that it moves on as frames
 * pass, until it finishes, throws, is stopped or loses its owner. Note that runner.Frames is one
 * of the routines, while plain Frames advances the engine.
 */
#include "EngineTest.hpp"

#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"

#include <stdexcept>

namespace platform::engine::testing {
namespace {

// Routines that note the frame of each step they reach.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    bool ready = false;

    Routine Seconds(float seconds) {
        Note("start");
        co_await WaitSeconds(seconds);
        Note("resumed");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            Note("frame");
        }
    }
    Routine Until() {
        // The lambda reads ready through this at each check, so a test can set the flag after the
        // routine was made.
        co_await WaitUntil([this] { return ready; });
        Note("ready");
    }
    // The handle is taken by value: a coroutine keeps its parameters in its own frame, so the
    // operation stays alive across the wait.
    Routine Await(AsyncHandle<int> op) {
        co_await op;
        Note(op != nullptr && op->Result() ? "result " + std::to_string(*op->Result()) : "no result");
    }
    Routine Outer(bool childFails) {
        Note("outer");
        // Awaiting a routine costs no frame of its own: inner starts in the frame of outer, and
        // outer goes on in the frame in which inner ends.
        co_await Inner(childFails);
        Note("outer again");
    }
    Routine Inner(bool fails) {
        Note("inner");
        co_await NextFrame();
        if (fails) {
            // Nothing in Outer catches this, so its last step is not reached either.
            throw std::runtime_error("inner broke");
        }
        Note("inner done");
    }
    Routine StopsItself() {
        Note("before");
        co_await NextFrame();
        // Stopping does not cut off the code that is running. The body goes on to its next
        // co_await, so "after stop" is still noted and "never" is not.
        StopAllRoutines();
        Note("after stop");
        co_await NextFrame();
        Note("never");
    }

private:
    void Note(const std::string& what) { steps.push_back(what + " @" + std::to_string(engine().time().frameCount())); }
};

class RoutineTest : public EngineTest {
protected:
    // The base fixture is built first, so the scene already exists here.
    RoutineTest() : runner(scene().CreateRoot("runner").AddComponent<Runner>()) {}
    Runner& runner;
};

struct WaitCase {
    float seconds;
    double frameSeconds;
    std::uint64_t resumedAt; // frames after the frame it started in
};

TEST_F(RoutineTest, WaitSecondsResumesInTheFirstFrameWhoseTimeReachesTheDeadline) {
    // Zero and negative waits still take one frame. With 0.05 s in frames of 0.02 s, two frames
    // reach 0.04 and the third reaches 0.06, so it resumes in frame 3; 0.3 s in frames of 0.25 s
    // ends in the second, at 0.5.
    const WaitCase cases[] = {{0.0f, 1.0 / 60, 1},  {-1.0f, 1.0 / 60, 1}, {1.0f, 1.0 / 60, 60},
                              {0.5f, 1.0 / 30, 15}, {0.05f, 0.02, 3},     {0.3f, 0.25, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s in frames of " + std::to_string(c.frameSeconds));
        runner.steps.clear();
        Frames(1, c.frameSeconds);
        const auto started = engine->time().frameCount();
        runner.StartRoutine(runner.Seconds(c.seconds));
        ASSERT_EQ(runner.steps.size(), 1u); // ran to its first wait at once
        // Stops one frame short of the expected one. Writing i + 1 on the left avoids subtracting
        // from an unsigned number.
        for (std::uint64_t i = 0; i + 1 < c.resumedAt; ++i) {
            Frames(1, c.frameSeconds);
        }
        EXPECT_EQ(runner.steps.size(), 1u);
        Frames(1, c.frameSeconds);
        EXPECT_EQ(runner.steps, (std::vector<std::string>{"start @" + std::to_string(started),
                                                          "resumed @" + std::to_string(started + c.resumedAt)}));
    }
}

TEST_F(RoutineTest, FramesPredicatesAndOperationsResumeInALaterFrame) {
    runner.StartRoutine(runner.Frames(2));
    runner.ready = true; // already true, still checked from the next frame on
    runner.StartRoutine(runner.Until());
    auto pending = MakeAsync<int>();
    auto done = MakeAsync<int>();
    done->Succeed(5);
    runner.StartRoutine(runner.Await(pending));
    runner.StartRoutine(runner.Await(done));
    runner.StartRoutine(runner.Await(nullptr));
    // Even the finished operation, the null handle and the predicate that is already true wait for
    // a frame.
    EXPECT_TRUE(runner.steps.empty());
    Frames(1);
    // Steps come in the order the routines were started; the one awaiting pending is absent.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"frame @1", "ready @1", "result 5 @1", "no result @1"}));
    pending->Succeed(9);
    Frames(2);
    // Two frames ran, yet the last entries are from frame 2, so frame 3 added nothing. The
    // parentheses matter: with braces this would be a vector of two iterators.
    EXPECT_EQ(std::vector(runner.steps.end() - 2, runner.steps.end()),
              (std::vector<std::string>{"frame @2", "result 9 @2"}));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInPlaceAndItsFailureEndsTheChain) {
    runner.StartRoutine(runner.Outer(false));
    Frames(2);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer @0", "inner @0", "inner done @1", "outer again @1"}));

    runner.steps.clear();
    platform::log::Capture log;
    const auto failing = runner.StartRoutine(runner.Outer(true));
    Frames(2);
    // The first half used frames 1 and 2, so this chain starts at 2 and breaks in frame 3.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer @2", "inner @2"}));
    EXPECT_FALSE(runner.IsRunning(failing));
    EXPECT_TRUE(log.Contains("inner broke"));
}

TEST_F(RoutineTest, RoutinesEndByHandleByStopAllAndWithTheirOwner) {
    const auto stopped = runner.StartRoutine(runner.Frames(10));
    const auto kept = runner.StartRoutine(runner.Frames(10));
    runner.StopRoutine(stopped);
    EXPECT_FALSE(runner.IsRunning(stopped));
    EXPECT_TRUE(runner.IsRunning(kept));
    Frames(1);
    EXPECT_EQ(runner.steps.size(), 1u);

    // Started in frame 1, it notes "before" there, stops everything in frame 2 and would note
    // "never" in frame 3.
    runner.StartRoutine(runner.StopsItself());
    Frames(3);
    EXPECT_FALSE(runner.IsRunning(kept)); // StopAllRoutines ended the other one too
    EXPECT_NE(std::find(runner.steps.begin(), runner.steps.end(), "after stop @2"), runner.steps.end());
    EXPECT_EQ(std::count_if(runner.steps.begin(), runner.steps.end(),
                            [](const std::string& step) { return step.starts_with("never"); }),
              0);

    // Deactivation ends them for good; an inactive object starts none.
    const auto running = runner.StartRoutine(runner.Frames(10));
    runner.gameObject().SetActive(false);
    EXPECT_FALSE(runner.IsRunning(running));
    platform::log::Capture log;
    // A refused start still returns a handle that can be asked about.
    EXPECT_FALSE(runner.IsRunning(runner.StartRoutine(runner.Frames(1))));
    EXPECT_TRUE(log.Contains("StartRoutine ignored"));
    runner.gameObject().SetActive(true);
    // Emptied after reactivation, so a routine that came back to life would show up in the next
    // two frames.
    runner.steps.clear();
    Frames(2);
    EXPECT_TRUE(runner.steps.empty());

    // Disabling the component alone does not end them.
    const auto throughDisable = runner.StartRoutine(runner.Frames(10));
    runner.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(runner.IsRunning(throughDisable));
    Destroy(runner.gameObject());
    EXPECT_FALSE(runner.IsRunning(throughDisable));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

} // namespace
} // namespace platform::engine::testing
