/*
 * Checks when named timers fire and what ends them. Ticker's callbacks record a frame number and a
 * tag at each call, and the tests compare these after advancing the engine with Frames. Timers
 * belong to the component that made them: they go on while it is disabled or its object inactive,
 * and end by CancelInvoke, by firing once or by Destroy.
 */
#include "EngineTest.hpp"

#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"

namespace platform::engine::testing {
namespace {

class Ticker : public Component {
public:
    std::vector<std::uint64_t> fired;
    // The callback keeps this, so it must not run after the component is gone. Each call adds one
    // entry to both fired and tags, which keeps the two in step.
    std::function<void()> Note(std::string tag) {
        return [this, tag = std::move(tag)] {
            fired.push_back(engine().time().frameCount());
            tags.push_back(tag);
        };
    }
    std::vector<std::string> tags;
};

class TimerTest : public EngineTest {
protected:
    TimerTest() : ticker(scene().CreateRoot("ticker").AddComponent<Ticker>()) {}
    Ticker& ticker;
};

struct RepeatCase {
    float delay;
    float interval;
    double frameSeconds;
    int frames;
    std::vector<std::uint64_t> fired;
};

TEST_F(TimerTest, RepeatingTimersFireOnTheFramesTheirScheduleFallsOn) {
    // Later calls are counted from the schedule, not from the frame that fired: a delay of 0 fires
    // in frame 1, yet the next call is in frame 60, not 61. With delay 2, interval 10 and frames
    // of 0.25 s, the calls fall on 2 / 0.25 = 8 and 12 / 0.25 = 48. Frames of 0.5 s count as 1/3
    // s, so 2 s takes 6 frames and 12 s would need 36, more than the 30 run.
    const RepeatCase cases[] = {
        {0.0f, 1.0f, 1.0 / 60, 200, {1, 60, 120, 180}},
        {0.5f, 0.5f, 1.0 / 30, 61, {15, 30, 45, 60}},
        {0.0f, 0.0f, 0.1, 3, {1, 2, 3}}, // no interval: every frame
        {2.0f, 10.0f, 0.25, 50, {8, 48}},
        // Game time moves at most 1/3 s a frame.
        {2.0f, 10.0f, 0.5, 30, {6}},
        // A frame longer than the interval still fires once, and the schedule catches up.
        {0.0f, 0.1f, 0.25, 3, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + " then every " + std::to_string(c.interval));
        auto& t = scene().CreateRoot("t").AddComponent<Ticker>();
        const auto start = engine->time().frameCount();
        t.InvokeRepeating("Tick", c.delay, c.interval, t.Note("tick"));
        Frames(c.frames, c.frameSeconds);
        for (auto& frame : t.fired) {
            // Earlier cases have moved the frame count on, so the frames are made relative to this
            // case's start.
            frame -= start;
        }
        EXPECT_EQ(t.fired, c.fired);
        Destroy(t.gameObject());
    }
}

TEST_F(TimerTest, TimersOfOneNameStackAndCancelTogether) {
    ticker.InvokeRepeating("Tick", 0, 1, ticker.Note("a"));
    ticker.InvokeRepeating("Tick", 0, 1, ticker.Note("b"));
    ticker.Invoke("Other", 0, ticker.Note("other"));
    EXPECT_TRUE(ticker.IsInvoking("Tick"));
    Frames(1);
    EXPECT_EQ(ticker.tags, (std::vector<std::string>{"a", "b", "other"}));
    EXPECT_FALSE(ticker.IsInvoking("Other")); // a one-shot is done once it fired

    ticker.CancelInvoke("Tick");
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
    // Two seconds, long enough for both cancelled timers to have fired twice more.
    Frames(120);
    EXPECT_EQ(ticker.tags.size(), 3u);
}

TEST_F(TimerTest, TimersOutliveDeactivationAndEndWithDestroy) {
    ticker.InvokeRepeating("Tick", 0, 0.5f, ticker.Note("tick"));
    ticker.gameObject().SetActive(false);
    ticker.SetEnabled(false);
    Frames(60);
    EXPECT_EQ(ticker.tags.size(), 3u); // frames 1, 30 and 60
    // Holds the component's memory past Destroy, because ticker is still used below.
    const auto kept = ticker.Shared<Ticker>();
    Destroy(ticker.gameObject());
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
    Frames(60);
    EXPECT_EQ(ticker.tags.size(), 3u);
    EXPECT_EQ(engine->timers().pendingCount(), 0u);
}

TEST_F(TimerTest, ATimerMadeByACallFiresInALaterFrameAndACallMayCancelItself) {
    ticker.Invoke("first", 0, [this] {
        ticker.Note("first")();
        // Added while timers are being fired; it must wait for the next frame even with a delay of
        // 0.
        ticker.Invoke("second", 0, ticker.Note("second"));
    });
    ticker.InvokeRepeating("self", 0, 0, [this] {
        ticker.Note("self")();
        // Without this an interval of 0 would fire in each frame. The timer is removed while its
        // own callback is still running.
        ticker.CancelInvoke("self");
    });
    Frames(1);
    EXPECT_EQ(ticker.tags, (std::vector<std::string>{"first", "self"}));
    Frames(2);
    EXPECT_EQ(ticker.tags, (std::vector<std::string>{"first", "self", "second"}));
    EXPECT_EQ(ticker.fired.back(), 2u);

    platform::log::Capture log;
    // A detached object cannot hold timers: the call is refused with a log line.
    auto detached = GameObject::CreateDetached(*engine, "template");
    auto& idle = detached->AddComponent<Ticker>();
    idle.Invoke("never", 0, idle.Note("never"));
    EXPECT_FALSE(idle.IsInvoking("never"));
    EXPECT_TRUE(log.Contains("Invoke ignored"));
}

} // namespace
} // namespace platform::engine::testing
