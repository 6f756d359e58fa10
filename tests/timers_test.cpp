// SPDX-License-Identifier: GPL-3.0-or-later
// Timer and clock rules of the screen model, on the virtual clock.

#include "support/probe_screen.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Pins down when screen timers fire, using a virtual clock so that every due time is exact to the
// millisecond. A test starts or stops timers inside a dispatch, moves the clock with advance, and
// compares what the probe screen wrote to the shared log. Because the fixture registers the probe
// before the test body runs, the screen can be loaded by name from the first dispatch on. Expected
// times follow from start time plus interval: 100 ms for "a" and "b", 20 ms for the watch "w".
class Timers : public ::testing::Test {
  protected:
    Timers() { registerProbe(h.ui(), log); }

    Screen& probe() { return h.ui().load("probe"); }
    void run(const std::function<void()>& f) { h.ui().dispatch(f); }
    // Keeps the log's order, which the tie test depends on, and drops other events such as
    // Form_Unload.
    std::vector<std::pair<std::string, Millis>> ticks() const {
        std::vector<std::pair<std::string, Millis>> out;
        for (const auto& e : log.events) {
            if (e.first.ends_with("_Timer")) {
                out.push_back(e);
            }
        }
        return out;
    }

    ModelHarness h;
    ProbeLog log;
};

using Ticks = std::vector<std::pair<std::string, Millis>>;

TEST_F(Timers, FirstTickComesOneIntervalAfterStartAndEachHandlerSeesItsOwnDueTime) {
    // Starting at 50 tells a due time (50 + 100 = 150) apart from a plain count of elapsed time.
    h.clock.set(50);
    run([&] { probe().startTimer("a"); });
    h.advance(99);
    EXPECT_TRUE(ticks().empty());
    h.advance(1 + 250); // one jump over three ticks
    // The jump ends at 400, yet the handlers must see 150, 250 and 350.
    EXPECT_EQ(ticks(), (Ticks{{"a_Timer", 150}, {"a_Timer", 250}, {"a_Timer", 350}}));
}

TEST_F(Timers, StartingARunningTimerKeepsItsCountdown) {
    run([&] { probe().startTimer("a"); });
    h.advance(60);
    // A restart that reset the countdown would move the tick from 100 to 160.
    run([&] { probe().startTimer("a"); });
    h.advance(40);
    EXPECT_EQ(ticks(), (Ticks{{"a_Timer", 100}}));
}

TEST_F(Timers, StopThenStartBeginsANewInterval) {
    run([&] { probe().startTimer("a"); });
    h.advance(60);
    run([&] {
        probe().stopTimer("a");
        probe().startTimer("a");
    });
    // The new interval runs from 60, so 159 is still one millisecond early.
    h.advance(99);
    EXPECT_TRUE(ticks().empty());
    h.advance(1);
    EXPECT_EQ(ticks(), (Ticks{{"a_Timer", 160}}));
}

TEST_F(Timers, TiesFireInTheOrderTheTimersWereStarted) {
    run([&] {
        // "b" goes first so that sorting by name cannot pass for start order.
        probe().startTimer("b");
        probe().startTimer("a");
    });
    h.advance(100);
    EXPECT_EQ(ticks(), (Ticks{{"b_Timer", 100}, {"a_Timer", 100}}));
}

TEST_F(Timers, AWatchRestsUntilSomethingHappensThenRunsOnItsOwnGrid) {
    run([&] { probe().startTimer("w"); });
    h.advance(20);
    h.advance(1000); // nothing ran and nothing changed: no tick, and nothing to wake for
    EXPECT_FALSE(h.ui().nextDeadline().has_value());
    h.advance(27);
    run([] {}); // an event at 1047: the next tick on the grid, 1060, looks again
    EXPECT_EQ(h.ui().nextDeadline(), 1060);
    h.advance(100);
    probe().setText("cap", "Jinak"); // a change made outside any handler, at 1147
    h.advance(100);
    // The dispatch wakes the watch for 1260, and the tick of "a" at 1347 wakes it again for 1360.
    run([&] { probe().startTimer("a"); }); // at 1247; "a" ticks at 1347, "w" after it at 1360
    h.advance(120);
    EXPECT_EQ(ticks(), (Ticks{{"w_Timer", 20},
                              {"w_Timer", 1060},
                              {"w_Timer", 1160},
                              {"w_Timer", 1260},
                              {"a_Timer", 1347},
                              {"w_Timer", 1360}}));
}

TEST_F(Timers, UnloadingAScreenStopsItsTimersAndRunsItsUnloadHandler) {
    run([&] { probe().startTimer("a"); });
    h.advance(100);
    run([&] { h.ui().unload("probe"); });
    h.advance(1000);
    EXPECT_EQ(ticks().size(), 1u);
    EXPECT_EQ(log.events.back().first, "Form_Unload");
    // No deadline may be left behind, or the loop would wake for a screen that is gone.
    EXPECT_FALSE(h.ui().nextDeadline().has_value());
}

TEST_F(Timers, EndingTheProgramStopsEverythingAndRunsNoUnloadHandler) {
    run([&] {
        probe().startTimer("a");
        h.ui().end();
    });
    h.advance(1000);
    EXPECT_TRUE(h.ended());
    EXPECT_TRUE(ticks().empty());
    for (const auto& e : log.events) {
        EXPECT_NE(e.first, "Form_Unload");
    }
    // The clock still stood at 0 when the program ended, and nothing may be traced after that.
    EXPECT_EQ(h.trace.lines.back(), "0 end");
}

TEST_F(Timers, TheRealLoopFiresALateTimerOnlyOnce) {
    h.ui().setCoalescing(true);
    run([&] { probe().startTimer("a"); });
    h.advance(350);
    EXPECT_EQ(ticks(), (Ticks{{"a_Timer", 100}}));
    // The next interval counts from the time reached, 350 + 100; the ticks missed at 200 and 300
    // are dropped.
    EXPECT_EQ(h.ui().nextDeadline(), 450);
}

TEST_F(Timers, TimersOfAHiddenOrDisabledScreenKeepRunning) {
    run([&] {
        h.ui().show("probe");
        probe().startTimer("a");
        h.ui().disable("probe");
        h.ui().hide("probe");
    });
    h.advance(200);
    EXPECT_EQ(ticks().size(), 2u);
}

} // namespace
} // namespace velmora::testing
